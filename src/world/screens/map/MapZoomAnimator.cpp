/*
 * Moves, scales and fades the layers of the city map with tweens that all last _animationDuration.
 * Each zoom first blocks touch on the three layers, then starts its tweens together, and lets a
 * delayed call of the same length open the right layers again. ZoomToBorough and ZoomToMap swap
 * which layers are visible, while ZoomToArea flies on from the borough and leaves a step in
 * _onNextEnable for the way back. A button starts the borough zoom through
 * TriggerZoomToBoroughOnClick, and a bound trigger starts the area zoom through
 * ZoomToAreaAnimationBinder.
 */
#include "world/screens/map/MapZoomAnimator.h"

#include "databinding/commands/ICommand.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/widgets/controls/Button.h"

namespace Duskmere {

namespace {

constexpr Vector3 BoroughScale{7, 7, 1};
constexpr Vector3 AreaScale{50, 50, 1};
constexpr Ease ZoomEase = Ease::InOutSine;

void SetTouch(CanvasGroup& layer, bool allowed) {
    layer.SetBlocksRaycasts(allowed);
    layer.SetInteractable(allowed);
}

Vector2 LocalPositionOf(const RectTransform& rect) {
    return rect.GetNode().LocalPosition();
}

Vector2 LocalScaleOf(const RectTransform& rect) {
    return rect.GetNode().LocalScale();
}

} // namespace

void MapZoomAnimator::Describe(TypeBuilder<MapZoomAnimator>& type) {
    using Self = MapZoomAnimator;
    type.Base<Component>();
    type.Fields<&Self::_animationDuration, &Self::_cityRootScroll, &Self::_cityRootPosition,
                &Self::_cityRootCanvasGroup, &Self::_boroughsRootElement, &Self::_insideBoroughUiRootElement>();
    type.Methods<&Self::ZoomToMap>();
    type.Inject<&Self::_tweener>();
}

void MapZoomAnimator::OnStart() {
    // ZoomToMap returns to these values, so they have to be read before a zoom changes them.
    _originalCityScale = _cityRootScroll->GetNode().LocalScale();
    _originalCitySize = _cityRootScroll->SizeDelta();
}

void MapZoomAnimator::OnEnable() {
    // The field is emptied before the step runs, so the way back plays once. An enable with no
    // area zoom before it finds null and does nothing.
    if (const auto zoomOut = std::exchange(_onNextEnable, nullptr)) {
        zoomOut();
    }
}

void MapZoomAnimator::ZoomToBorough(const RectTransform& borough) {
    BlockTouch();
    FadeLayers(/*inBorough=*/true);
    // The size delta leaves out the borough's own scale, so it is multiplied in: 400 by 300 at
    // scale 0.5 gives 200 by 150.
    Resize(borough.SizeDelta() * LocalScaleOf(borough));
    Scale(BoroughScale);
    Move(_cityRootScroll, Vector2(0));
    // Shifting the content by the opposite of the borough's position brings the borough to the
    // middle: for a borough at (120, -40) the target is (-120, 40).
    Move(_cityRootPosition, -LocalPositionOf(borough));
    AfterAnimation([this] { AllowTouchInBorough(); });
}

void MapZoomAnimator::ZoomToMap() {
    BlockTouch();
    FadeLayers(/*inBorough=*/false);
    Resize(_originalCitySize);
    Scale(_originalCityScale);
    Move(_cityRootPosition, Vector2(0));
    // The borough layers stay closed to touch, as they have just been faded out.
    AfterAnimation([this] { SetTouch(*_cityRootCanvasGroup, true); });
}

void MapZoomAnimator::ZoomToArea(const RectTransform& area, const RectTransform& borough,
                                 std::shared_ptr<ICommand> onAnimationFinish) {
    BlockTouch();
    const Vector2 boroughPosition = LocalPositionOf(borough);
    // Scale and scroll position are captured here, before the tweens below change them, so the way
    // back ends at the view the borough had.
    _onNextEnable = [this, boroughPosition, scale = _cityRootScroll->GetNode().LocalScale(),
                     scrollPosition = _cityRootScroll->AnchoredPosition()] {
        Scale(scale);
        Move(_cityRootPosition, -boroughPosition);
        Move(_cityRootScroll, scrollPosition);
    };

    Scale(AreaScale);
    // The area's position is in the borough's units, so it is scaled before the borough's own is
    // added. An area at (10, 20) in a borough at (100, 50) with scale 0.5 gives (-105, -60).
    Move(_cityRootPosition, -(area.AnchoredPosition() * LocalScaleOf(borough)) - boroughPosition);
    Move(_cityRootScroll, Vector2(0));
    AfterAnimation([this, onAnimationFinish] {
        // Touch is given back before the command runs, since the command may lead to another
        // screen. A null command is allowed and just ends the zoom.
        AllowTouchInBorough();
        if (onAnimationFinish) {
            onAnimationFinish->Execute();
        }
    });
}

void MapZoomAnimator::BlockTouch() {
    SetTouch(*_cityRootCanvasGroup, false);
    SetTouch(*_boroughsRootElement, false);
    SetTouch(*_insideBoroughUiRootElement, false);
}

void MapZoomAnimator::AllowTouchInBorough() {
    SetTouch(*_boroughsRootElement, true);
    SetTouch(*_insideBoroughUiRootElement, true);
}

void MapZoomAnimator::FadeLayers(bool inBorough) {
    Fade(_cityRootCanvasGroup, inBorough ? 0 : 1);
    Fade(_boroughsRootElement, inBorough ? 1 : 0);
    Fade(_insideBoroughUiRootElement, inBorough ? 1 : 0);
}

void MapZoomAnimator::Fade(const Handle<CanvasGroup>& layer, float alpha) {
    // Starts from the present alpha and not from a fixed 0 or 1, so a half-faded layer does not
    // jump.
    _tweener->Value(layer->GetNode(), layer->Alpha(), alpha, _animationDuration,
                    [layer](float value) { layer->SetAlpha(value); });
}

void MapZoomAnimator::Resize(Vector2 size) {
    _tweener->Value(GetNode(), _cityRootScroll->SizeDelta(), size, _animationDuration,
                    [this](Vector2 value) { _cityRootScroll->SetSizeDelta(value); });
}

void MapZoomAnimator::Scale(Vector3 scale) {
    // A magnified move looks faster, so the scale lags behind it on the way in, and leads it on the way out.
    Node& scroll = _cityRootScroll->GetNode();
    // The direction is judged by x alone: 7 to 50 is a way in, 50 to 7 a way out. Equal scales
    // count as out.
    const Ease ease = scale.x > scroll.LocalScale().x ? Ease::InCubic : Ease::OutCubic;
    _tweener->Scale(scroll, scale, _animationDuration).WithEase(ease);
}

void MapZoomAnimator::Move(const Handle<RectTransform>& rect, Vector2 anchoredPosition) {
    _tweener->MoveAnchored(rect->GetNode(), anchoredPosition, _animationDuration).WithEase(ZoomEase);
}

void MapZoomAnimator::AfterAnimation(std::function<void()> step) {
    // Waits for a fixed time and not for the tweens themselves, so a tween longer than
    // _animationDuration would still be running when the step comes.
    _tweener->DelayedCall(GetNode(), _animationDuration, std::move(step));
}

void TriggerZoomToBoroughOnClick::Describe(TypeBuilder<TriggerZoomToBoroughOnClick>& type) {
    using Self = TriggerZoomToBoroughOnClick;
    type.Base<Component>();
    type.Fields<&Self::_mapZoomAnimator, &Self::_uiRectToZoom>();
}

void TriggerZoomToBoroughOnClick::OnStart() {
    const auto zoom = [this] { _mapZoomAnimator->ZoomToBorough(*_uiRectToZoom); };
    // The button is used without a check, so this component needs one on its own node.
    Hold(GetNode().GetComponent<Button>()->Clicked.Subscribe(this, zoom));
}

void ZoomToAreaAnimationBinder::Describe(TypeBuilder<ZoomToAreaAnimationBinder>& type) {
    using Self = ZoomToAreaAnimationBinder;
    type.Base<Binder>();
    type.Fields<&Self::_animationTriggerPath, &Self::_onAnimationFinishPath, &Self::_mapZoomAnimator,
                &Self::_areaUiRect, &Self::_boroughUiRect>();
    type.Properties<&Self::SetTriggerValue, &Self::SetOnAnimationFinish>();
}

void ZoomToAreaAnimationBinder::CreateBindings() {
    // The target names are those of SetTriggerValue and SetOnAnimationFinish without the prefix.
    Bind(_animationTriggerPath, "TriggerValue", BindOptions::Borrowed());
    Bind(_onAnimationFinishPath, "OnAnimationFinish", BindOptions::Borrowed());
}

void ZoomToAreaAnimationBinder::SetTriggerValue(const std::shared_ptr<AnimatorTrigger>& trigger) {
    // Drops the old subscription first, so that after a rebind, even to null, the former trigger
    // no longer starts a zoom.
    _triggerSet.Reset();
    if (trigger) {
        _triggerSet = trigger->SetEvent.Subscribe(this, [this] { Zoom(); });
    }
}

} // namespace Duskmere
