#pragma once

#include "platform/widgets/layout/LayoutGroup.h"

namespace Platform {

/// Rows of cells, from the top. With `columns` the cells share the width; with a `cellSize` as many fit as can; with
/// neither, each child is as wide as its content and they wrap like words. Without a height, a row takes its tallest.
class GridLayoutGroup final : public LayoutGroup {
public:
    static void Describe(TypeBuilder<GridLayoutGroup>& type);

    std::optional<float> ContentWidth() const override;
    std::optional<float> ContentHeight(float width) const override;
    void Arrange(const Rect& rect) const override;

private:
    struct Row;

    /// The room that that many children leave between them.
    float Gaps(std::size_t count) const { return count > 1 ? Spacing() * static_cast<float>(count - 1) : 0; }
    float CellWidth(const RectTransform& child, float room) const;
    std::vector<Row> Rows(float room) const;
    float HeightOf(const std::vector<Row>& rows) const;

    int _columns = 0;
    Vector2 _cellSize{0};
};

} // namespace Platform
