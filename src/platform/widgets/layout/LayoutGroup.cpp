/*
 * Lines up children in a row or a column. Sizes travel between the helpers as lists that run
 * parallel to the children, by index, so both must keep the same order and length. A row settles
 * its widths first and asks for heights at those widths; a column derives each child's width from
 * its own, then the heights, and lets growing children share what is left. Measuring and arranging
 * use the same helpers, and nothing is kept from one pass to the next.
 */
#include "platform/widgets/layout/LayoutGroup.h"

#include "platform/widgets/DescribeValue.h"
#include "platform/widgets/RectTransform.h"

#include <numeric>

namespace Platform {
namespace {

using Children = std::vector<RectTransform*>;

float Sum(const std::vector<float>& sizes) {
    return std::accumulate(sizes.begin(), sizes.end(), 0.0F);
}

// A fixed size along the axis cancels growth, so such a child counts as rigid in both `LengthFor`
// and `ShareOut`.
float GrowthOf(const RectTransform& child, Axis axis) {
    return child.FixedSize(axis) ? 0 : child.Grow();
}

/// What a child keeps free along the line: its margins and one spacing. One with nothing to show keeps nothing.
float Clearance(const RectTransform& child, Axis axis, float size, float spacing) {
    // A growing child counts even at size 0, since the callers ask for this before `ShareOut` has
    // given it any room.
    return size > 0 || child.Grow() > 0 ? child.Margin().Sum()[axis] + spacing : 0;
}

/// The part of a line that is not taken by its children.
float Clearances(const Children& children, Axis axis, const std::vector<float>& sizes, float spacing) {
    float total = 0;
    for (std::size_t index = 0; index < children.size(); ++index) {
        total += Clearance(*children[index], axis, sizes[index], spacing);
    }
    // Each child that counts added a spacing, one more than there are gaps: three without margins
    // at spacing 10 add 30 and leave 20. With none counted, subtracting would go below zero.
    return total == 0 ? 0 : total - spacing;
}

/// The length at which each child, growing or not, gets at least its size.
float LengthFor(const Children& children, Axis axis, const std::vector<float>& sizes, float spacing) {
    // Growing children of 100 with grow 1 and 120 with grow 2 need 100 and 60 per unit of growth.
    // The larger wins, so they ask for 300 together, and the second then gets 200, more than its
    // 120.
    float rigid = 0;
    float growth = 0;
    float share = 0;
    for (std::size_t index = 0; index < children.size(); ++index) {
        if (const float grow = GrowthOf(*children[index], axis); grow > 0) {
            growth += grow;
            share = std::max(share, sizes[index] / grow);
        } else {
            rigid += sizes[index];
        }
    }
    return rigid + share * growth + Clearances(children, axis, sizes, spacing);
}

/// Gives the growing children what the others leave of the room.
void ShareOut(const Children& children, Axis axis, float room, std::vector<float>& sizes) {
    // With a room of 300, a rigid child of 60 and growths of 1 and 2, the growing ones get 80 and
    // 160. Their earlier sizes are replaced, not added to. What a child gives up to its maximum is
    // not passed on to the others.
    float growth = 0;
    for (std::size_t index = 0; index < children.size(); ++index) {
        const float grow = GrowthOf(*children[index], axis);
        growth += grow;
        room -= grow > 0 ? 0 : sizes[index];
    }
    for (std::size_t index = 0; index < children.size(); ++index) {
        if (const float grow = GrowthOf(*children[index], axis); grow > 0) {
            sizes[index] = children[index]->Limit(axis, std::max(room, 0.0F) * grow / growth);
        }
    }
}

/// Narrows the children that have no width of their own, in proportion, until the row fits.
void Squeeze(const Children& children, float room, std::vector<float>& widths) {
    // Widths of 100 fixed, 200 and 100 in a room of 340 are 60 too wide. The soft 300 is scaled by
    // 0.8 to 160 and 80, and the fixed child keeps its 100. Without an excess `soft` stays 0 and
    // nothing changes. There is one pass, so a child held at its minimum is not made up for by the
    // rest.
    const float excess = Sum(widths) - room;
    float soft = 0;
    for (std::size_t index = 0; excess > 0 && index < children.size(); ++index) {
        soft += children[index]->FixedSize(Horizontal) ? 0 : widths[index];
    }
    for (std::size_t index = 0; soft > 0 && index < children.size(); ++index) {
        if (!children[index]->FixedSize(Horizontal)) {
            widths[index] = children[index]->Limit(Horizontal, widths[index] * std::max(1 - excess / soft, 0.0F));
        }
    }
}

std::vector<float> PreferredWidths(const Children& children) {
    std::vector<float> widths(children.size());
    std::ranges::transform(children, widths.begin(), &RectTransform::PreferredWidth);
    return widths;
}

// A fixed width is kept, even beyond the column, unless the child stretches. With no grip or a
// stretching one it fills the room; held at a side or the middle it takes its preferred width, up
// to the room. In a column of 200 with margins of 10 on both sides, a child preferring 120 gets
// 180 or 120 accordingly.
float WidthInColumn(const RectTransform& child, float columnWidth) {
    const float room = std::max(columnWidth - child.Margin().Sum().x, 0.0F);
    const Grip grip = child.Preset().Grips[Horizontal];
    if (grip != Grip::Stretch && child.FixedSize(Horizontal)) {
        return child.PreferredWidth();
    }
    const bool fills = grip == Grip::Stretch || grip == Grip::Unset;
    return fills ? child.Limit(Horizontal, room) : std::min(child.PreferredWidth(), room);
}

std::vector<float> HeightsInColumn(const Children& children, float columnWidth) {
    std::vector<float> heights(children.size());
    std::ranges::transform(children, heights.begin(), [&](const RectTransform* child) {
        return child->PreferredHeight(WidthInColumn(*child, columnWidth));
    });
    return heights;
}

// A child that stretches, or prefers no height, takes the room within its limits. A fixed height
// may exceed the room; any other preferred height is cut to it.
float HeightInRow(const RectTransform& child, float width, float room) {
    const float preferred = child.Preset().Grips[Vertical] == Grip::Stretch ? 0 : child.PreferredHeight(width);
    if (preferred > 0) {
        return child.FixedSize(Vertical) ? preferred : child.Limit(Vertical, std::min(preferred, room));
    }
    return child.Limit(Vertical, room);
}

} // namespace

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type) {
    using Self = LayoutGroup;
    type.Base<Widget>();
    DescribeValueAndField<&Self::Padding, &Self::SetPadding>(type, "padding");
    DescribeValueAndField<&Self::Spacing, &Self::SetSpacing>(type, "spacing");
    DescribeValueAndField<&Self::Align, &Self::SetAlign>(type, "align");
}

std::optional<float> HorizontalLayoutGroup::ContentWidth() const {
    const Children children = GetRectTransform().LayoutChildren();
    return LengthFor(children, Horizontal, PreferredWidths(children), Spacing()) + Padding().Sum().x;
}

std::optional<float> HorizontalLayoutGroup::ContentHeight(float width) const {
    const Children children = GetRectTransform().LayoutChildren();
    // Widths come first because a child's height can depend on the width it ends up with, as with
    // wrapped text.
    const std::vector<float> widths = Widths(children, width - Padding().Sum().x);
    float tallest = 0;
    for (std::size_t index = 0; index < children.size(); ++index) {
        const RectTransform& child = *children[index];
        tallest = std::max(tallest, child.PreferredHeight(widths[index]) + child.Margin().Sum().y);
    }
    return tallest + Padding().Sum().y;
}

void HorizontalLayoutGroup::Arrange(const Rect& rect) const {
    const Children children = GetRectTransform().LayoutChildren();
    const Rect inner = rect.Inside(Padding());
    const std::vector<float> widths = Widths(children, inner.Width);
    // Negative when the row cannot shrink enough. An overflow of 60 then starts 30 left of the
    // inner edge when centred, and 60 left when aligned right.
    const float spare = inner.Width - Sum(widths) - Clearances(children, Horizontal, widths, Spacing());
    float left = inner.X + spare * Align().Fraction(Horizontal, 0);
    for (std::size_t index = 0; index < children.size(); ++index) {
        RectTransform& child = *children[index];
        const Edges& margin = child.Margin();
        const float room = std::max(inner.Height - margin.Sum().y, 0.0F);
        const float height = HeightInRow(child, widths[index], room);
        // The child's own anchor wins over the group's alignment, and with neither it is centred.
        const float rise = (room - height) * child.Preset().Fraction(Vertical, Align().Fraction(Vertical));
        child.PlaceAt({left + margin.Left, inner.Y + margin.Bottom + rise, widths[index], height});
        // `Clearance` holds both margins, so `left` stays at the outer edge and the left margin is
        // added only when placing. A child with neither width nor growth takes no spacing either.
        left += widths[index] + Clearance(child, Horizontal, widths[index], Spacing());
    }
}

// Margins and spacing leave the room first, so that both steps below compare bare widths. Sharing
// comes before squeezing because a growing child's minimum may push the row over its room again.
std::vector<float> HorizontalLayoutGroup::Widths(const Children& children, float room) const {
    std::vector<float> widths = PreferredWidths(children);
    room -= Clearances(children, Horizontal, widths, Spacing());
    ShareOut(children, Horizontal, room, widths);
    Squeeze(children, room, widths);
    return widths;
}

// Children lie above each other, so the widest with its margins decides and spacing plays no part.
std::optional<float> VerticalLayoutGroup::ContentWidth() const {
    float widest = 0;
    for (const RectTransform* child : GetRectTransform().LayoutChildren()) {
        widest = std::max(widest, child->PreferredWidth() + child->Margin().Sum().x);
    }
    return widest + Padding().Sum().x;
}

std::optional<float> VerticalLayoutGroup::ContentHeight(float width) const {
    const Children children = GetRectTransform().LayoutChildren();
    const std::vector<float> heights = HeightsInColumn(children, width - Padding().Sum().x);
    return LengthFor(children, Vertical, heights, Spacing()) + Padding().Sum().y;
}

void VerticalLayoutGroup::Arrange(const Rect& rect) const {
    const Children children = GetRectTransform().LayoutChildren();
    const Rect inner = rect.Inside(Padding());
    const float columnWidth = rect.Width - Padding().Sum().x;
    std::vector<float> heights = HeightsInColumn(children, columnWidth);
    const float room = inner.Height - Clearances(children, Vertical, heights, Spacing());
    ShareOut(children, Vertical, room, heights);
    // By default the column starts at the top; with 60 to spare, bottom alignment lowers it by 60.
    // Heights are not squeezed, so a column that is too tall runs out below when aligned to the
    // top.
    float top = inner.Max().y - (room - Sum(heights)) * (1 - Align().Fraction(Vertical, 1));
    for (std::size_t index = 0; index < children.size(); ++index) {
        RectTransform& child = *children[index];
        const Edges& margin = child.Margin();
        const float width = WidthInColumn(child, columnWidth);
        const float indent =
            (columnWidth - margin.Sum().x - width) * child.Preset().Fraction(Horizontal, Align().Fraction(Horizontal));
        // `PlaceAt` takes the lower left corner: a top of 500, a top margin of 5 and a height of
        // 40 give y = 455.
        child.PlaceAt({inner.X + margin.Left + indent, top - margin.Top - heights[index], width, heights[index]});
        top -= heights[index] + Clearance(child, Vertical, heights[index], Spacing());
    }
}

} // namespace Platform
