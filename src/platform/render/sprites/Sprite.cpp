/*
 * Turns the contents of an SVG or PNG file into a sprite, reading only what is needed to place it:
 * the size, the pivot, the border and, for an SVG, the frames. The contents move undecoded into
 * one `Picture`, which a sheet and its frames all share, each with its own region of it. Regions
 * are in picture pixels from the top left, so view boxes are converted before a sprite is built.
 * Malformed input ends in a `FormatError`.
 */
#include "platform/render/sprites/Sprite.h"

#include "platform/core/Errors.h"
#include "platform/core/Text.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>

namespace Platform {
namespace {

// Units and commas are stripped first, so "0,0 24px 24px" gives 0, 0, 24, 24. A missing attribute
// reads as empty text and fails the count, which is how a required attribute is enforced.
std::vector<float> NumbersOf(pugi::xml_attribute attribute, std::size_t count) {
    std::vector<float> numbers;
    for (const std::string& piece : Split(ReplaceAll(ReplaceAll(attribute.value(), "px", ""), ",", " "), ' ')) {
        if (!piece.empty()) {
            numbers.push_back(Parse<float>(piece));
        }
    }
    if (numbers.size() != count) {
        throw FormatError(fmt::format("Expected {} numbers in {}=\"{}\"", count, attribute.name(), attribute.value()));
    }
    return numbers;
}

Rect ViewBoxOf(pugi::xml_node element) {
    const auto box = NumbersOf(element.attribute("viewBox"), 4);
    return {box[0], box[1], box[2], box[3]};
}

// Width and height count only as a pair; with either one missing, the size of the view box serves
// as the size in pixels.
Vector2 SizeOf(pugi::xml_node root) {
    if (root.attribute("width") && root.attribute("height")) {
        return {NumbersOf(root.attribute("width"), 1)[0], NumbersOf(root.attribute("height"), 1)[0]};
    }
    return ViewBoxOf(root).Size();
}

/// A place in the drawing's coordinates, as pixels from the picture's top left.
Rect InPixels(const Rect& area, pugi::xml_node root, Vector2 size) {
    // Without a view box, one drawing unit is one pixel.
    if (!root.attribute("viewBox")) {
        return area;
    }
    const Rect shown = ViewBoxOf(root);
    // For a 200 by 100 picture with viewBox "10 0 100 50" the scale is 2, so an area from (30, 0)
    // to (50, 20) becomes (40, 0) to (80, 40).
    const Vector2 scale = size / shown.Size();
    return Rect::Between((area.Min() - shown.Min()) * scale, (area.Max() - shown.Min()) * scale);
}

std::shared_ptr<Sprite> SpriteOf(pugi::xml_node element, const std::shared_ptr<const Picture>& picture,
                                 const Rect& region) {
    // Must come before the pivot, which is divided by both sides of the region.
    if (region.IsEmpty()) {
        throw FormatError("A picture needs a width and a height");
    }
    Vector2 pivot(0.5F);
    if (const auto attribute = element.attribute("data-pivot")) {
        const auto point = NumbersOf(attribute, 2);
        // The attribute counts from the region's top left with y down, in picture pixels. In a 40
        // by 20 region, "10 5" becomes (0.25, 0.75).
        pivot = {point[0] / region.Width, 1 - point[1] / region.Height};
    }
    Insets border;
    if (const auto attribute = element.attribute("data-border")) {
        const auto sides = NumbersOf(attribute, 4);
        border = {sides[0], sides[1], sides[2], sides[3]};
    }
    return std::make_shared<Sprite>(picture, region, pivot, border);
}

float BigEndianAt(std::string_view bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(offset, 4)) {
        // The cast keeps bytes from 0x80 up from being sign-extended over the higher ones. The
        // bytes 0, 0, 1, 44 give 300.
        value = value << 8 | static_cast<unsigned char>(byte);
    }
    return static_cast<float>(value);
}

} // namespace

Sprite::Sprite(std::shared_ptr<const Picture> picture, const Rect& region, Vector2 pivot, const Insets& border)
    : _picture(std::move(picture)), _region(region), _pivot(pivot), _border(border) {}

std::shared_ptr<Sprite> Sprite::FromSvg(std::string contents) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(contents.data(), contents.size());
    const pugi::xml_node root = document.child("svg");
    if (!parsed || !root) {
        throw FormatError(fmt::format("Not an SVG picture: {}", parsed ? "no <svg> element" : parsed.description()));
    }
    const Vector2 size = SizeOf(root);
    // The parser works on its own copy of the text, so `root` stays valid after the contents are
    // moved away.
    const auto picture = std::make_shared<const Picture>(Picture::Format::Svg, std::move(contents), size);
    auto sprite = SpriteOf(root, picture, Rect::Between({}, size));
    // Document order becomes the index that `FrameAt` takes.
    for (const pugi::xml_node view : root.children("view")) {
        sprite->_frames.emplace_back(view.attribute("id").value(),
                                     SpriteOf(view, picture, InPixels(ViewBoxOf(view), root, size)));
    }
    return sprite;
}

std::shared_ptr<Sprite> Sprite::FromPng(std::string contents) {
    constexpr std::size_t WidthOffset = 16;
    constexpr std::size_t HeightOffset = 20;
    // The height ends at byte 24, so anything shorter cannot be read.
    if (!contents.starts_with("\x89PNG") || contents.size() < HeightOffset + 4) {
        throw FormatError("Not a PNG picture");
    }
    const Vector2 size{BigEndianAt(contents, WidthOffset), BigEndianAt(contents, HeightOffset)};
    // An empty node has no attributes, which leaves the pivot at the centre and the border at its
    // default.
    return SpriteOf({}, std::make_shared<const Picture>(Picture::Format::Png, std::move(contents), size),
                    Rect::Between({}, size));
}

std::shared_ptr<Sprite> Sprite::FindFrame(std::string_view name) const {
    const auto found = std::ranges::find_if(_frames, [&](const auto& frame) { return frame.first == name; });
    return found == _frames.end() ? nullptr : found->second;
}

const Sprite* Sprite::FrameAt(int index) const {
    if (index >= 0 && index < std::ssize(_frames)) {
        return _frames[index].second.get();
    }
    // Reached with index 0 only when there are no frames.
    return index == 0 ? this : nullptr;
}

} // namespace Platform
