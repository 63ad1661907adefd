/*
 * Turns transition types sent by a character's view model into movement of this node. The bound
 * trigger is subscribed to, each type becomes either a timed walk or an instant jump, and both end
 * by executing the bound callback command. That command is how the view model learns that it may
 * change its state, so every path has to report once.
 */
#include "story/telling/stage/CharacterDialogTransitionBinder.h"

#include "databinding/commands/ICommand.h"
#include "databinding/contexts/ContextLookup.h"
#include "platform/animation/tweens/Tweener.h"
#include "platform/reflection/TypeBuilder.h"

namespace Duskmere {

void CharacterDialogTransitionBinder::Describe(TypeBuilder<CharacterDialogTransitionBinder>& type) {
    using Self = CharacterDialogTransitionBinder;
    type.Base<Component>();
    type.Fields<&Self::_leftPosition, &Self::_centerPosition, &Self::_rightPosition, &Self::_transitionTime,
                &Self::_transitionTriggerPath, &Self::_onTransitionFinishedCallbackPath>();
    type.Properties<&Self::SetTransitionTrigger, &Self::_onTransitionFinishedCallback,
                    &Self::_forceTeleportTransition>();
    type.Inject<&Self::_tweener>();
}

void CharacterDialogTransitionBinder::OnCreate() {
    _bindings = {std::make_shared<Binding>(_transitionTriggerPath, this, "TransitionTrigger",
                                           Binding::BindingMode::OneWay, Binding::ConversionMode::None),
                 std::make_shared<Binding>(_onTransitionFinishedCallbackPath, this, "OnTransitionFinishedCallback"),
                 std::make_shared<Binding>("ForceTeleportTransition", this, "ForceTeleportTransition")};
    BindingUtility::AddBinding(_bindings, GetNode(), _dataContext);
}

void CharacterDialogTransitionBinder::OnDestroy() {
    // The subscription's closure holds a bare pointer to this component, so it must be dropped
    // before the component goes.
    SetTransitionTrigger(nullptr);
    BindingUtility::RemoveBinding(_bindings, _dataContext);
}

void CharacterDialogTransitionBinder::SetTransitionTrigger(
    const std::shared_ptr<DialogModeCharacterTransitionTrigger>& trigger) {
    // The old subscription ends first, even for a null trigger, so only the latest trigger can
    // move the node.
    _transitions.Reset();
    if (trigger) {
        _transitions = trigger->SetTransition.Subscribe(this, [this](const auto& type) { OnTransition(type); });
    }
}

void CharacterDialogTransitionBinder::OnTransition(const CharacterTransitionType& type) {
    if (type == CharacterTransitionType::LEFT_TO_CENTER) {
        Walk(_leftPosition, _centerPosition);
    } else if (type == CharacterTransitionType::RIGHT_TO_CENTER) {
        Walk(_rightPosition, _centerPosition);
    } else if (type == CharacterTransitionType::CENTER_TO_LEFT) {
        Walk(_centerPosition, _leftPosition);
    } else if (type == CharacterTransitionType::CENTER_TO_RIGHT) {
        Walk(_centerPosition, _rightPosition);
    } else if (type == CharacterTransitionType::FADE_OUT) {
        // Three times the left position is well past the wing: with the default of -3 the
        // character lands at x = -9. There is no tween, so the end is reported before this call
        // returns.
        JumpTo(3.0F * _leftPosition);
    } else if (type == CharacterTransitionType::FADE_IN) {
        JumpTo(_centerPosition);
    } else {
        throw NotSupportedError("Transition type " + type.Name() + " not supported");
    }
}

void CharacterDialogTransitionBinder::Walk(Vector3 from, Vector3 to) {
    // A forced teleport skips the start position and the tween, but still reports its arrival.
    if (_forceTeleportTransition) {
        JumpTo(to);
        return;
    }
    GetNode().SetPosition(from);
    // An arrival at the centre slows down to a stop, and an exit gathers speed. Joining from the
    // left with the defaults goes from x = -3 to 0 in 0.2 seconds.
    _tweener->Move(GetNode(), to, _transitionTime).WithEase(to == _centerPosition ? Ease::OutCubic : Ease::InQuad);
    // The report is a separate delayed call, so it must use the same duration as the tween.
    _tweener->DelayedCall(GetNode(), _transitionTime, [this] { ReportFinished(); });
}

void CharacterDialogTransitionBinder::JumpTo(Vector3 position) {
    GetNode().SetPosition(position);
    ReportFinished();
}

void CharacterDialogTransitionBinder::ReportFinished() {
    // Executing the command can start another transition, which replaces the bound command. The
    // local copy keeps the running one alive until it returns.
    if (const auto command = _onTransitionFinishedCallback) {
        command->Execute();
    }
}

} // namespace Duskmere
