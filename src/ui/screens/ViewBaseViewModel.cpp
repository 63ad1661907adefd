/*
 * Runs a screen's life from its entrance to its exit. `Enter` activates the node and starts a
 * rehearsal; the entrance plays once both the rehearsal and the start are over, whichever comes
 * last. A clip's end, or the lack of an animation, leads to the two `Handle...Finished` methods,
 * which pass the news on through stored callbacks. The flags settle what happens when a start, a
 * re-enable or an exit falls in between.
 */
#include "ui/screens/ViewBaseViewModel.h"

#include "platform/animation/animator/Animator.h"
#include "platform/animation/animator/AnimatorController.h"
#include "platform/container/Container.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/render/Rehearsal.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Node.h"
#include "ui/screens/ViewModelBase.h"

namespace Duskmere {

void ViewBaseViewModel::Describe(TypeBuilder<ViewBaseViewModel>& type) {
    using Self = ViewBaseViewModel;
    type.Base<BindableSceneBehaviour>();
    type.Properties<&Self::FadeInTrigger, &Self::FadeOutTrigger, &Self::BounceInTrigger, &Self::BounceOutTrigger,
                    &Self::MoveDownAndFadeOutTrigger, &Self::ActivateForegroundBlocker, &Self::CanvasGroupAlpha>();
    type.Methods<&Self::HandleEnterAnimationFinished, &Self::HandleExitAnimationFinished>();
}

void ViewBaseViewModel::Enter(ScreenEnterAnimationType type, OnEnterAnimationFinishedDelegate callback) {
    GetNode().SetActive(true);
    _screenEnterAnimType = type;
    _onEnterAnimationFinishedCallback = callback;
    RunUntilDestroyed(EnterOnceRehearsed());
}

Task<> ViewBaseViewModel::EnterOnceRehearsed() {
    // Made in this frame, the screen is drawn off the screen from the next, unless something else is rehearsed in this.
    co_await Rehearse(GetNode().GetContainer().TryResolve<Renderer>(), {&GetNode()}, 1, /*waitsAFrame=*/true);
    // From here on `OnStart` and `OnEnable` may play the entrance themselves.
    _isRehearsed = true;
    // A screen that was closed meanwhile only leaves.
    if (_isLeaving) {
        co_return;
    }
    if (_screenEnterAnimType != ScreenEnterAnimationType::None) {
        // The callback is copied, not taken, so it is still stored for
        // `HandleEnterAnimationFinished` to run when the screen starts.
        PlayEnterAnimation();
    } else if (const auto callback = _onEnterAnimationFinishedCallback) {
        callback();
    }
    // Catches up on a start that came during the rehearsal. The callback above may have begun an
    // exit, so `_isLeaving` is checked again.
    if (std::exchange(_hasStartedUnseen, false) && !_isLeaving) {
        PlayEnterAnimation();
    }
}

void ViewBaseViewModel::Exit(ScreenExitAnimationType type, OnExitAnimationFinishedDelegate callback) {
    // Stored before the switch, because the `None` case runs it at once.
    _onExitAnimationFinishedCallback = std::move(callback);
    // An animated exit ends only when its clip calls back. A screen that cannot play one would
    // wait for ever, so it takes the `None` path.
    const bool canAnimate = HasStarted() && IsActiveAndEnabled() && CanAnimate();
    switch (canAnimate ? type : ScreenExitAnimationType::None) {
    case ScreenExitAnimationType::None: return HandleExitAnimationFinished();
    case ScreenExitAnimationType::FadeOut: return DoFadeOut();
    case ScreenExitAnimationType::BounceOut: return DoBounceOut();
    case ScreenExitAnimationType::MoveDownAndFadeOut: return DoMoveDownAndFadeOut();
    }
}

// `_hasEntered` is set first, so that a later enable does not replay the entrance. If
// `OnViewReady` starts an animated exit, that drops the enter callback, and the last line then
// keeps the blocker up.
void ViewBaseViewModel::HandleEnterAnimationFinished() {
    _hasEntered = true;
    if (const auto content = GetNode().GetComponentInChildren<ViewModelBase>()) {
        content->OnViewReady();
    }
    if (const auto callback = std::exchange(_onEnterAnimationFinishedCallback, nullptr)) {
        callback();
    }
    ActivateForegroundBlocker = _isLeaving;
}

void ViewBaseViewModel::HandleExitAnimationFinished() {
    // Emptied before it runs: a second call does nothing, and the local copy outlives the screen
    // that the callback may destroy.
    if (const auto callback = std::exchange(_onExitAnimationFinishedCallback, nullptr)) {
        callback();
    }
}

void ViewBaseViewModel::OnEnable() {
    // An entrance that was cut short by another screen starts over, or its blocker would stay up.
    if (IsStarted() && !_hasEntered && _isRehearsed) {
        PlayEnterAnimation();
    }
}

void ViewBaseViewModel::OnStart() {
    ActivateForegroundBlocker = true;
    if (!_isRehearsed) {
        _hasStartedUnseen = true;
    } else if (!_isLeaving) {
        PlayEnterAnimation();
    }
}

bool ViewBaseViewModel::CanAnimate() const {
    const auto animator = GetNode().GetComponent<Animator>();
    return animator && animator->Controller() && !animator->Controller()->IsStill();
}

void ViewBaseViewModel::PlayEnterAnimation() {
    switch (CanAnimate() ? _screenEnterAnimType : ScreenEnterAnimationType::None) {
    case ScreenEnterAnimationType::None: return HandleEnterAnimationFinished();
    case ScreenEnterAnimationType::FadeIn: return DoFadeIn();
    case ScreenEnterAnimationType::BounceIn: return DoBounceIn();
    }
}

void ViewBaseViewModel::DoFadeIn() {
    _canvasGroupAlpha = 0;
    FadeInTrigger->SetTrigger();
}

void ViewBaseViewModel::TriggerExitAnimation(AnimatorTrigger& trigger) {
    _isLeaving = true;
    // An entrance cut short by the exit must not report that it finished.
    _onEnterAnimationFinishedCallback = nullptr;
    trigger.SetTrigger();
    ActivateForegroundBlocker = true;
}

} // namespace Duskmere
