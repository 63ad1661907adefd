#pragma once

#include "platform/animation/tweens/Tweener.h"
#include "platform/container/Injected.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/Component.h"
#include "platform/scene/WiredEvent.h"
#include "ui/Namespaces.h"

namespace Duskmere {

/// Turns pages that lie side by side, at a sideways swipe anywhere on the screen.
class HorizontalTabsScroller final : public Component {
public:
    static void Describe(TypeBuilder<HorizontalTabsScroller>& type);

private:
    void OnStart() override;
    void OnUpdate() override;
    void UpdateSize();
    void OnSwipe(Vector2 delta);
    void AnimateTo(int index);
    void ReportIndex() const;

    Handle<Node> _content;
    Handle<Node> _view;
    float _horizontalScrollAnimationTime = 0.3F;
    /// Each call gets the page's index as its argument.
    WiredEvent _onIndexChangedByTouch;
    Injected<InputSystem> _input;
    Injected<Tweener> _tweener;

    float _horizontalSize = 0;
    int _numChildren = -1;
    int _index = 0;
    TweenId _slide = TweenId::None;
};

} // namespace Duskmere
