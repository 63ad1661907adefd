/*
 * Reads anchors and edges from their written form and turns a grip into a point between 0 and 1.
 * Text that matches no known form throws a `FormatError` instead of falling back to a default.
 */
#include "platform/widgets/layout/Anchors.h"

#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/reflection/TypeBuilder.h"

namespace Platform {

AnchorPreset AnchorPreset::Parse(std::string_view text) {
    using enum Grip;
    // Each pair is horizontal, then vertical, in the order of `Axis`. As `End` is the top, "top"
    // is `{Middle, End}`, which gives the fractions 0.5 and 1.
    static constexpr std::pair<std::string_view, std::array<Grip, 2>> Presets[] = {
        {"none", {Unset, Unset}},
        {"top-left", {Start, End}},
        {"top", {Middle, End}},
        {"top-right", {End, End}},
        {"left", {Start, Middle}},
        {"center", {Middle, Middle}},
        {"right", {End, Middle}},
        {"bottom-left", {Start, Start}},
        {"bottom", {Middle, Start}},
        {"bottom-right", {End, Start}},
        {"stretch", {Stretch, Stretch}},
        {"top-stretch", {Stretch, End}},
        {"middle-stretch", {Stretch, Middle}},
        {"bottom-stretch", {Stretch, Start}},
        {"left-stretch", {Start, Stretch}},
        {"center-stretch", {Middle, Stretch}},
        {"right-stretch", {End, Stretch}},
    };
    for (const auto& [name, grips] : Presets) {
        if (EqualsIgnoringCase(name, text)) {
            return {grips};
        }
    }
    throw FormatError(Format("'{0}' is no anchor: write one like center, top, top-left, stretch or top-stretch", text));
}

// `Stretch` shares the default with `Middle` and gives 0.5; only `Unset` hands back the caller's
// value.
float AnchorPreset::Fraction(Axis axis, float unset) const {
    switch (Grips[axis]) {
    case Grip::Unset: return unset;
    case Grip::Start: return 0;
    case Grip::End: return 1;
    default: return 0.5F;
    }
}

void Edges::Describe(TypeBuilder<Edges>& type) {
    type.Fields<&Edges::Left, &Edges::Top, &Edges::Right, &Edges::Bottom>();
}

Edges Edges::Parse(std::string_view text) {
    std::vector<float> sides;
    // Commas and spaces both separate, and empty pieces are skipped, so "4, 8" is two numbers.
    for (const std::string& piece : Split(ReplaceAll(text, ",", " "), ' ')) {
        if (!piece.empty()) {
            sides.push_back(Platform::Parse<float>(piece));
        }
    }
    const std::size_t count = sides.size();
    if (count != 1 && count != 2 && count != 4) {
        throw FormatError(Format("'{0}' should be one number, x,y or left,top,right,bottom", text));
    }
    // The remainder repeats short forms: "8,4" becomes left 8, top 4, right 8, bottom 4. The check
    // above also rules out a count of zero here.
    return {{sides[0], sides[1 % count], sides[2 % count], sides[3 % count]}};
}

} // namespace Platform
