#pragma once

#include "platform/assets/Asset.h"
#include "platform/core/Rect.h"
#include "platform/render/sprites/Picture.h"

#include <memory>

namespace Platform {

/// A picture that can be drawn, or one frame of a sheet. A sheet is a sprite with frames; it also serves as the
/// inline sprites of a text. Sizes are in the picture's own pixels.
class Sprite final : public Asset {
public:
    /// How many of a sprite's pixels make one world unit.
    static constexpr float PixelsPerUnit = 100;

    /// Both throw `FormatError`.
    static std::shared_ptr<Sprite> FromSvg(std::string contents);
    static std::shared_ptr<Sprite> FromPng(std::string contents);

    Sprite(std::shared_ptr<const Picture> picture, const Rect& region, Vector2 pivot = Vector2(0.5F),
           const Insets& border = {});

    const std::shared_ptr<const Picture>& Source() const { return _picture; }
    /// Where it lies in its picture, counted from the top left.
    const Rect& Region() const { return _region; }
    Vector2 Size() const { return _region.Size(); }
    /// The point that sits on a renderer's node, from 0 to 1, y up.
    Vector2 Pivot() const { return _pivot; }
    const Insets& Border() const { return _border; }
    /// In world units, around the pivot.
    Rect Bounds() const { return Rect::Around(_pivot, Size() / PixelsPerUnit); }

    /// Empty when the sheet has no such frame.
    std::shared_ptr<Sprite> FindFrame(std::string_view name) const;
    /// A sprite without frames is its own frame 0.
    const Sprite* FrameAt(int index) const;

private:
    std::shared_ptr<const Picture> _picture;
    Rect _region;
    Vector2 _pivot;
    Insets _border;
    std::vector<std::pair<std::string, std::shared_ptr<Sprite>>> _frames;
};

} // namespace Platform
