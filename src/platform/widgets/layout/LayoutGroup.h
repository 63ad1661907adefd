#pragma once

#include "platform/widgets/Widget.h"
#include "platform/widgets/layout/Anchors.h"

namespace Platform {

/// Arranges the active children of its node.
class LayoutGroup : public Widget {
public:
    static void Describe(TypeBuilder<LayoutGroup>& type);

    const Edges& Padding() const { return _padding; }
    void SetPadding(Edges padding) { SetAndLayOut(_padding, padding); }
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { SetAndLayOut(_spacing, spacing); }
    /// Where the children go when they leave room.
    const AnchorPreset& Align() const { return _align; }
    void SetAlign(AnchorPreset align) { SetAndLayOut(_align, align); }

    /// Places the children in the node's rectangle.
    virtual void Arrange(const Rect& rect) const = 0;

private:
    Edges _padding;
    float _spacing = 0;
    AnchorPreset _align;
};

/// A row, from the left. Children are as wide as their content, and narrower when the row is full.
class HorizontalLayoutGroup final : public LayoutGroup {
public:
    std::optional<float> ContentWidth() const override;
    std::optional<float> ContentHeight(float width) const override;
    void Arrange(const Rect& rect) const override;

private:
    std::vector<float> Widths(const std::vector<RectTransform*>& children, float room) const;
};

/// A column, from the top. Children are as high as their content, and fill the width unless they have one.
class VerticalLayoutGroup final : public LayoutGroup {
public:
    std::optional<float> ContentWidth() const override;
    std::optional<float> ContentHeight(float width) const override;
    void Arrange(const Rect& rect) const override;
};

} // namespace Platform
