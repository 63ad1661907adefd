#pragma once

#include "databinding/bindables/AnimatorTrigger.h"
#include "databinding/binders/Binder.h"
#include "platform/animation/tweens/Tweener.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/RectTransform.h"
#include "ui/Namespaces.h"

namespace Duskmere {

/// Flies the city map in to a borough and on to an area, and back. Nothing on the map can be touched on the way.
class MapZoomAnimator final : public Component {
public:
    static void Describe(TypeBuilder<MapZoomAnimator>& type);

    void ZoomToBorough(const RectTransform& borough);
    void ZoomToMap();
    /// When the map is next shown, it eases back to the borough.
    void ZoomToArea(const RectTransform& area, const RectTransform& borough,
                    std::shared_ptr<ICommand> onAnimationFinish);

private:
    void OnStart() override;
    void OnEnable() override;

    void BlockTouch();
    void AllowTouchInBorough();
    void FadeLayers(bool inBorough);
    void Fade(const Handle<CanvasGroup>& layer, float alpha);
    void Resize(Vector2 size);
    void Scale(Vector3 scale);
    void Move(const Handle<RectTransform>& rect, Vector2 anchoredPosition);
    void AfterAnimation(std::function<void()> step);

    float _animationDuration = 1;
    /// Is scaled, about the middle of the screen.
    Handle<RectTransform> _cityRootScroll;
    /// Inside the former; is moved to bring the target to that middle.
    Handle<RectTransform> _cityRootPosition;
    Handle<CanvasGroup> _cityRootCanvasGroup;
    Handle<CanvasGroup> _boroughsRootElement;
    Handle<CanvasGroup> _insideBoroughUiRootElement;
    Vector3 _originalCityScale{1};
    Vector2 _originalCitySize{0};
    std::function<void()> _onNextEnable;
    Injected<Tweener> _tweener;
};

/// Makes the button on its node zoom the map to a borough.
class TriggerZoomToBoroughOnClick final : public Component {
public:
    static void Describe(TypeBuilder<TriggerZoomToBoroughOnClick>& type);

private:
    void OnStart() override;

    Handle<MapZoomAnimator> _mapZoomAnimator;
    Handle<RectTransform> _uiRectToZoom;
};

/// Zooms the map to an area when a bound trigger is set, and then runs a bound command.
class ZoomToAreaAnimationBinder final : public Binder {
public:
    static void Describe(TypeBuilder<ZoomToAreaAnimationBinder>& type);

private:
    void CreateBindings() override;
    void SetTriggerValue(const std::shared_ptr<AnimatorTrigger>& trigger);
    void SetOnAnimationFinish(std::shared_ptr<ICommand> command) { _onAnimationFinish = std::move(command); }
    void Zoom() { _mapZoomAnimator->ZoomToArea(*_areaUiRect, *_boroughUiRect, _onAnimationFinish); }

    std::string _animationTriggerPath;
    std::string _onAnimationFinishPath;
    Handle<MapZoomAnimator> _mapZoomAnimator;
    Handle<RectTransform> _areaUiRect;
    Handle<RectTransform> _boroughUiRect;
    std::shared_ptr<ICommand> _onAnimationFinish;
    Subscription _triggerSet;
};

} // namespace Duskmere
