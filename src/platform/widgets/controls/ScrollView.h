#pragma once

#include "platform/core/Signal.h"
#include "platform/input/Pointer.h"
#include "platform/widgets/Widget.h"

namespace Platform {

class Scrollbar;

/// A window on content that is bigger than it, moved by dragging and by the wheel. The content glides on after a fling
/// and springs back from beyond its ends; it may be scaled.
class ScrollView final : public Widget, public IDragHandler, public IScrollHandler {
public:
    static void Describe(TypeBuilder<ScrollView>& type);

    /// Its `content`, or else its first child.
    RectTransform& Content() const;
    /// The content's parent.
    RectTransform& Viewport() const;

    /// From 0 at the left and the bottom to 1 at the right and the top.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    void ScrollToTop();
    void ScrollToBottom();
    void StopMovement() { _velocity = {}; }
    bool IsMoving() const { return _velocity != Vector2(0); }

    std::optional<float> ClipRadius() const override { return _radius; }
    bool TakesTouch(Vector2) const override { return true; }
    bool AcceptsDrag(Vector2 direction) const override;
    bool CatchesPress() const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool ScrollsVertically() const override { return _vertical; }
    void OnScroll(Vector2 notches) override;

    /// The normalized position, whenever the content has moved or its range has changed.
    Signal<Vector2> ValueChanged;

private:
    /// The least and the greatest anchored position at which the content leaves no gap.
    struct Range {
        Vector2 Min{0};
        Vector2 Max{0};

        bool operator==(const Range&) const = default;
    };

    void OnStart() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    bool HasContent() const;
    Range ScrollRange() const;
    void MoveTo(Vector2 position);
    void MoveWithinRange(Vector2 position);
    void Glide(float seconds);
    void Report();
    void ShowOnScrollbar();

    Handle<Node> _content;
    bool _horizontal = false;
    bool _vertical = true;
    bool _inertia = true;
    bool _elastic = true;
    float _radius = 0;
    Handle<Scrollbar> _scrollbar;

    Vector2 _velocity{0};
    bool _isDragged = false;
    /// From the finger to the content's position.
    Vector2 _grip{0};
    Vector2 _lastFramePosition{0};
    Vector2 _reportedPosition{0};
    Range _reportedRange;
    bool _isUpdatingScrollbar = false;
};

} // namespace Platform
