#pragma once

#include "platform/render/drawing/PartFrames.h"
#include "platform/scene/Component.h"
#include "platform/widgets/layout/Anchors.h"

#include <optional>
#include <span>

namespace Platform {

struct Appearance;
struct CameraView;
class Canvas;
class LayoutElement;
class LayoutGroup;
class Widget;

enum class RectEdge { Left, Right, Top, Bottom };

/// A node's rectangle on a canvas, y up. Asset files give it by `anchor`, `size`, `at` and `margin` on the node itself;
/// code and clips use anchors, pivot, anchored position and size delta, which take over from those once they are set.
/// It keeps the node's local position in step, and follows when something else moves the node.
class RectTransform final : public Component {
public:
    static void Describe(TypeBuilder<RectTransform>& type);

    /// The node's own, which is added when it has none.
    static RectTransform& Of(Node& node);

    Vector2 AnchorMin() const;
    void SetAnchorMin(Vector2 anchor);
    Vector2 AnchorMax() const;
    void SetAnchorMax(Vector2 anchor);
    void SetAnchorsAlong(Axis axis, float min, float max);
    Vector2 Pivot() const;
    void SetPivot(Vector2 pivot);

    /// From the anchors to the pivot; in a layout group, from the place that the group gives it.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    /// How much bigger it is than the space between its anchors.
    Vector2 SizeDelta() const;
    void SetSizeDelta(Vector2 delta);
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 offset);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 offset);
    void SetOffsets(Vector2 min, Vector2 max);

    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);

    /// Around the pivot, in the node's own space. Whatever is waiting to be laid out is laid out first.
    Rect GetRect() const;
    Vector2 Size() const { return GetRect().Size(); }
    /// World space on a canvas is canvas units from the centre of the screen.
    Vector3 WorldCenter() const;
    /// In pixels.
    Rect ScreenBounds() const;
    Vector2 ScreenToLocal(Vector2 screenPoint) const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;

    /// The node's own while that is active; otherwise null.
    static RectTransform* ActiveOn(const Node& node);
    /// Null for a root.
    RectTransform* Parent() const;
    /// The outermost canvas above it; null when there is none.
    Canvas* RootCanvas() const;

    /// Lays out now whatever in its tree is waiting to be.
    void UpdateLayout() const;
    void InvalidateLayout();

    // For layout groups and the canvas, which run after `UpdateLayout` or as a part of it.

    /// The size that it would like, without its margins.
    float PreferredWidth() const;
    float PreferredHeight(float width) const;
    /// The size that it was given along that axis, if any.
    std::optional<float> FixedSize(Axis axis) const;
    /// Keeps a size within the limits of its layout element.
    float Limit(Axis axis, float size) const;
    float Grow() const;
    const AnchorPreset& Preset() const { return _anchor; }
    const Edges& Margin() const { return _margin; }
    /// The active children that count towards its content.
    std::vector<RectTransform*> LayoutChildren() const;
    /// Puts it on that part of its parent's rectangle.
    void PlaceAt(const Rect& area);
    Rect LaidOutRect() const { return Rect::Around(Pivot(), _laidOutSize); }
    std::span<Widget* const> Widgets() const { return _widgets; }
    /// What its widgets ask for, taken together.
    Appearance GetAppearance() const;
    std::optional<float> ClipRadius() const;
    /// For the canvas: the frames that drew it.
    PartFrames& DrawnFrames() const { return _drawnFrames; }

private:
    friend class Widget;

    void OnEnable() override;
    void OnStart() override { UpdateLayout(); }
    void OnDisable() override;
    void OnChildrenChanged() override { InvalidateLayout(); }
    void OnParentChanged() override;
    StartOrder GetStartOrder() const override { return StartOrder::Early; }

    void Attach(Widget& widget);
    void Detach(Widget& widget);
    void FindLayoutWidgets();
    void JoinCanvas();

    std::optional<float> AuthoredSize(Axis axis) const;
    Grip GripOn(Axis axis) const;
    Vector2 AnchorSpan() const { return AnchorMax() - AnchorMin(); }
    Vector2 StoredPosition() const;
    Vector2 StoredSizeDelta() const;
    bool FitsContent(Axis axis) const;
    bool IgnoresLayout() const;
    bool IsInLayout() const;
    std::optional<Vector2> NaturalSize() const;
    float ContentWidth() const;
    float ContentHeight(float width) const;
    float MeasureHeight(float width) const;
    float WidthIn(float room) const;
    float HeightIn(float room, float width) const;
    Vector2 SizeIn(Vector2 room) const;
    Rect ParentRect() const;
    Vector2 AnchorPointIn(const Rect& parent) const;

    RectTransform& Top() const;
    CameraView ScreenView() const;
    void PlaceIn(const Rect& parent);
    void Place(Vector2 anchorPoint, Vector2 size);
    void MoveNode();
    Vector2 CurrentAnchorPoint() const;
    bool WasMoved() const;
    void LayOutChildren();
    void SetShape(std::optional<Vector2>& member, Vector2 value);

    AnchorPreset _anchor;
    Vector2 _size{0};
    float _width = 0;
    float _height = 0;
    Vector2 _at{0};
    Edges _margin;

    std::optional<Vector2> _anchorMin;
    std::optional<Vector2> _anchorMax;
    std::optional<Vector2> _pivot;
    std::optional<Vector2> _anchoredPosition;
    std::optional<Vector2> _sizeDelta;

    /// Where it last put the node, which tells when something else has moved that.
    Vector2 _placedAt{0};
    Vector2 _anchorPoint{0};
    Vector2 _laidOutSize{0};
    Rect _childrenLaidOutIn;
    bool _isDirty = true;
    mutable std::optional<float> _contentWidth;
    /// A width, and the content's height at that width.
    mutable std::optional<Vector2> _contentHeight;
    mutable PartFrames _drawnFrames;

    std::vector<Widget*> _widgets;
    LayoutGroup* _group = nullptr;
    LayoutElement* _element = nullptr;
    std::array<bool, 2> _isFitted{};
};

} // namespace Platform
