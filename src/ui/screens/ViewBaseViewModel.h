#pragma once

#include "databinding/Bindables.h"
#include "ui/screens/ScreenAnimations.h"

namespace Duskmere {

/// The root of every screen. It plays the enter and exit animations, keeps touches out meanwhile, and tells the stack
/// when they are over.
class ViewBaseViewModel final : public BindableSceneBehaviour {
public:
    TriggerProperty FadeInTrigger{this, "FadeInTrigger"};
    TriggerProperty FadeOutTrigger{this, "FadeOutTrigger"};
    TriggerProperty BounceInTrigger{this, "BounceInTrigger"};
    TriggerProperty BounceOutTrigger{this, "BounceOutTrigger"};
    TriggerProperty MoveDownAndFadeOutTrigger{this, "MoveDownAndFadeOutTrigger"};
    Property<bool> ActivateForegroundBlocker{this, "ActivateForegroundBlocker"};

    static void Describe(TypeBuilder<ViewBaseViewModel>& type);

    float CanvasGroupAlpha() const { return _canvasGroupAlpha; }
    /// False for a screen that was created but never shown.
    bool HasStarted() const { return IsCreated(); }
    bool HasEntered() const { return _hasEntered; }
    bool IsLeaving() const { return _isLeaving; }

    /// Shows the screen, once it is rehearsed: what was on show stays until the screen can show whole. Without an
    /// animation the callback runs then, and again when the screen starts.
    void Enter(ScreenEnterAnimationType type, OnEnterAnimationFinishedDelegate callback);
    /// The callback runs at once without an animation, or for a screen that is not showing.
    void Exit(ScreenExitAnimationType type, OnExitAnimationFinishedDelegate callback);

    // The clips call these at their ends.
    void HandleEnterAnimationFinished();
    void HandleExitAnimationFinished();

private:
    void OnEnable() override;
    void OnStart() override;

    Task<> EnterOnceRehearsed();
    /// False where the animations could not be read: their clips are what tell the frame that they are over, so it
    /// comes and goes without them.
    bool CanAnimate() const;
    void PlayEnterAnimation();
    void DoFadeIn();
    void DoBounceIn() { BounceInTrigger->SetTrigger(); }
    void DoFadeOut() { TriggerExitAnimation(*FadeOutTrigger); }
    void DoBounceOut() { TriggerExitAnimation(*BounceOutTrigger); }
    void DoMoveDownAndFadeOut() { TriggerExitAnimation(*MoveDownAndFadeOutTrigger); }
    void TriggerExitAnimation(AnimatorTrigger& trigger);

    OnEnterAnimationFinishedDelegate _onEnterAnimationFinishedCallback;
    OnExitAnimationFinishedDelegate _onExitAnimationFinishedCallback;
    ScreenEnterAnimationType _screenEnterAnimType = ScreenEnterAnimationType::None;
    float _canvasGroupAlpha = 1;
    bool _isRehearsed = false;
    /// It started while it was being rehearsed, and has yet to do what a start does.
    bool _hasStartedUnseen = false;
    bool _hasEntered = false;
    bool _isLeaving = false;
};

} // namespace Duskmere
