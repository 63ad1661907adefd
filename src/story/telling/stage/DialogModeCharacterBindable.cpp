/*
 * Tracks where one character stands in a dialogue and asks the view to move it. Join and Leave
 * bring it on and off the stage, while Hide and OnCharacterTalks switch it between on screen and
 * out of focus. All of them go through Move, which stores a completion command and then fires the
 * trigger. The state changes only when the view executes that command.
 */
#include "story/telling/stage/DialogModeCharacterBindable.h"

namespace Duskmere {

void Describe(TypeBuilder<DialogModeCharacterBindable::CharacterState>& type) {
    using enum DialogModeCharacterBindable::CharacterState;
    type.Values<OffScreen, OnScreen, NotFocus>();
}

void Describe(TypeBuilder<DialogModeCharacterBindable::Transition>& type) {
    using Transition = DialogModeCharacterBindable::Transition;
    type.Values<Transition::Join, Transition::Leave>();
}

void Describe(TypeBuilder<DialogModeCharacterBindable::Direction>& type) {
    using enum DialogModeCharacterBindable::Direction;
    type.Values<Left, Right, Auto>();
}

DialogModeCharacterBindable::DialogModeCharacterBindable(Handle<IClothesService> clothesService,
                                                         Handle<IEventBus> eventBus, const CharacterId& characterId,
                                                         CharacterState state)
    : CharacterBindable(std::move(clothesService), std::move(eventBus), characterId) {
    State = state;
}

void DialogModeCharacterBindable::Describe(TypeBuilder<DialogModeCharacterBindable>& type) {
    using Self = DialogModeCharacterBindable;
    type.Base<CharacterBindable>();
    type.Properties<&Self::State, &Self::TransitionTrigger, &Self::OnTransitionFinished,
                    &Self::ForceTeleportTransition>();
}

CharacterTransitionType DialogModeCharacterBindable::GetTransitionType(Transition transition, Direction direction) {
    using Type = CharacterTransitionType;
    switch (transition) {
    // Auto counts as left here and as right below, so such a character enters from the left wing
    // and leaves by the right one.
    case Transition::Join: return direction == Direction::Right ? Type::RIGHT_TO_CENTER : Type::LEFT_TO_CENTER;
    case Transition::Leave: return direction == Direction::Left ? Type::CENTER_TO_LEFT : Type::CENTER_TO_RIGHT;
    }
    throw NotSupportedError(Format("Transition type {0} is not supported", NameOf(transition)));
}

void DialogModeCharacterBindable::OnCharacterTalks() {
    // Only a character that was hidden by a change of focus comes back by talking. One who is off
    // screen needs a Join, and one on screen is already in place.
    if (State == CharacterState::NotFocus) {
        Move(CharacterTransitionType::FADE_IN, CharacterState::OnScreen, nullptr);
    }
}

void DialogModeCharacterBindable::Hide(std::function<void()> onHideFinished) {
    if (State == CharacterState::OnScreen) {
        // NotFocus, unlike OffScreen, lets the character return as soon as it talks again.
        Move(CharacterTransitionType::FADE_OUT, CharacterState::NotFocus, std::move(onHideFinished));
    } else if (onHideFinished) {
        // There is nothing to move, but the caller may be waiting, so the callback runs at once.
        onHideFinished();
    }
}

void DialogModeCharacterBindable::TriggerTransition(Transition transition, Direction direction,
                                                    bool forceTeleportTransition,
                                                    std::function<void()> onTransitionFinished) {
    const CharacterTransitionType type = GetTransitionType(transition, direction);
    // The view reads this flag when the trigger fires, so it has to be set before Move.
    ForceTeleportTransition = forceTeleportTransition;
    Move(type, transition == Transition::Join ? CharacterState::OnScreen : CharacterState::OffScreen,
         std::move(onTransitionFinished));
}

void DialogModeCharacterBindable::Move(const CharacterTransitionType& type, CharacterState stateAfter,
                                       std::function<void()> onFinished) {
    // The command must be in place before the trigger fires, because a fade or a teleport reports
    // its end from inside SetTrigger.
    OnTransitionFinished = MakeCommand(this, [this, stateAfter, onFinished] {
        // The state is updated before the callback, so that a Hide or a new transition started
        // from there sees where the character now stands.
        State = stateAfter;
        if (onFinished) {
            onFinished();
        }
    });
    TransitionTrigger->SetTrigger(type);
}

} // namespace Duskmere
