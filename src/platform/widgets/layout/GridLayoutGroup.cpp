/*
 * Breaks the children into rows and places them from the top down. Measuring the height and
 * arranging both build the rows afresh through the same function, so they agree on the breaks when
 * given the same width. Nothing is cached between calls.
 */
#include "platform/widgets/layout/GridLayoutGroup.h"

#include "platform/reflection/TypeBuilder.h"
#include "platform/widgets/RectTransform.h"

namespace Platform {
namespace {

/// Keeps rounding from wrapping a row that fits exactly.
constexpr float Slack = 0.01F;

} // namespace

// `Width` counts the spacing between the cells but not the padding.
struct GridLayoutGroup::Row {
    std::vector<std::pair<RectTransform*, float>> CellsAndWidths;
    float Width = 0;
    float Height = 0;
};

void GridLayoutGroup::Describe(TypeBuilder<GridLayoutGroup>& type) {
    type.Base<LayoutGroup>();
    type.Fields<&GridLayoutGroup::_columns, &GridLayoutGroup::_cellSize>();
}

// With three columns, spacing 10 and children 40, 60 and 50 wide, the widest sets all cells: 180
// plus two gaps is 200. Without columns or a cell size they would lie in one row of 170. Padding
// comes on top. The column count sets the gaps even when there are fewer children.
std::optional<float> GridLayoutGroup::ContentWidth() const {
    const std::vector<RectTransform*> children = GetRectTransform().LayoutChildren();
    float widest = 0;
    float total = 0;
    for (const RectTransform* child : children) {
        const float width = _cellSize.x > 0 ? _cellSize.x : child->PreferredWidth();
        widest = std::max(widest, width);
        total += width;
    }
    const float cells = _columns > 0 ? widest * static_cast<float>(_columns) : total;
    return cells + Gaps(_columns > 0 ? _columns : children.size()) + Padding().Sum().x;
}

std::optional<float> GridLayoutGroup::ContentHeight(float width) const {
    return HeightOf(Rows(width - Padding().Sum().x)) + Padding().Sum().y;
}

void GridLayoutGroup::Arrange(const Rect& rect) const {
    const Rect inner = rect.Inside(Padding());
    const std::vector<Row> rows = Rows(rect.Width - Padding().Sum().x);
    // An unset alignment counts as the top. With 100 units to spare, the rows start 50 lower when
    // centred and 100 lower at the bottom.
    float top = inner.Max().y - (inner.Height - HeightOf(rows)) * (1 - Align().Fraction(Vertical, 1));
    for (const Row& row : rows) {
        float left = inner.X + (inner.Width - row.Width) * Align().Fraction(Horizontal, 0);
        for (const auto& [cell, width] : row.CellsAndWidths) {
            // Every cell gets the full height of its row, whatever its child prefers.
            cell->PlaceAt({left, top - row.Height, width, row.Height});
            left += width + Spacing();
        }
        top -= row.Height + Spacing();
    }
}

// A cell width wins over the columns. Otherwise three columns in a room of 320 with spacing 10 are
// 100 wide each. Gaps larger than the room would make that negative, hence the floor at zero.
float GridLayoutGroup::CellWidth(const RectTransform& child, float room) const {
    if (_cellSize.x > 0) {
        return _cellSize.x;
    }
    const float width =
        _columns > 0 ? (room - Gaps(_columns)) / static_cast<float>(_columns) : std::min(child.PreferredWidth(), room);
    return std::max(width, 0.0F);
}

std::vector<GridLayoutGroup::Row> GridLayoutGroup::Rows(float room) const {
    std::vector<Row> rows;
    const auto hasRoomFor = [&](const Row& row, float width) {
        return _columns > 0 ? std::ssize(row.CellsAndWidths) < _columns : row.Width + Spacing() + width <= room + Slack;
    };
    for (RectTransform* child : GetRectTransform().LayoutChildren()) {
        const float width = CellWidth(*child, room);
        // The first cell of a row is taken without a test, so one wider than the room gets a row
        // to itself instead of being dropped.
        if (rows.empty() || !hasRoomFor(rows.back(), width)) {
            // Starts one spacing below zero because each cell adds a spacing before its width:
            // with spacing 10, cells of 40 and 60 take it from -10 to 40 to 110.
            rows.push_back({.Width = -Spacing()});
        }
        Row& row = rows.back();
        row.CellsAndWidths.emplace_back(child, width);
        row.Width += Spacing() + width;
        row.Height = _cellSize.y > 0 ? _cellSize.y : std::max(row.Height, child->PreferredHeight(width));
    }
    return rows;
}

float GridLayoutGroup::HeightOf(const std::vector<Row>& rows) const {
    float height = Gaps(rows.size());
    for (const Row& row : rows) {
        height += row.Height;
    }
    return height;
}

} // namespace Platform
