#pragma once

#include "characters/model/CharacterBindable.h"
#include "story/telling/stage/GenericTrigger.h"

namespace Duskmere {

/// One character on the story stage. Its state changes only when its view reports that a transition has finished.
class DialogModeCharacterBindable final : public CharacterBindable {
public:
    /// `NotFocus` has joined, and waits out of sight while another speaks.
    enum class CharacterState { OffScreen, OnScreen, NotFocus };
    enum class Transition { Join, Leave };
    enum class Direction { Left, Right, Auto };

    Property<CharacterState> State{this, "State"};
    ObjectProperty<DialogModeCharacterTransitionTrigger> TransitionTrigger{this, "TransitionTrigger"};
    CommandProperty OnTransitionFinished{this, "OnTransitionFinished"};
    Property<bool> ForceTeleportTransition{this, "ForceTeleportTransition"};

    DialogModeCharacterBindable(Handle<IClothesService> clothesService, Handle<IEventBus> eventBus,
                                const CharacterId& characterId, CharacterState state);

    static void Describe(TypeBuilder<DialogModeCharacterBindable>& type);
    static CharacterTransitionType GetTransitionType(Transition transition, Direction direction);

    /// Brings it back, if it was waiting out of sight.
    void OnCharacterTalks();
    /// The callback runs at once unless it is on screen.
    void Hide(std::function<void()> onHideFinished);
    void TriggerTransition(Transition transition, Direction direction, bool forceTeleportTransition,
                           std::function<void()> onTransitionFinished);

private:
    void Move(const CharacterTransitionType& type, CharacterState stateAfter, std::function<void()> onFinished);
};

void Describe(TypeBuilder<DialogModeCharacterBindable::CharacterState>& type);
void Describe(TypeBuilder<DialogModeCharacterBindable::Transition>& type);
void Describe(TypeBuilder<DialogModeCharacterBindable::Direction>& type);

} // namespace Duskmere
