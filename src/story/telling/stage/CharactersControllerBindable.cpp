/*
 * Directs who is on the story stage. The dictionary owns the actors by character id, and a list
 * mirrors its values for the views. Speaking or moving puts the focus on one actor and hides the
 * others; a transition also spawns an actor who is missing. The active character is remembered so
 * that it can be hidden later, for example to make room for the shop.
 */
#include "story/telling/stage/CharactersControllerBindable.h"

#include "databinding/sync/DictionarySyncController.h"
#include "platform/animation/tweens/Tweener.h"
#include "platform/tasks/MainLoop.h"
#include "story/telling/stage/Character.h"

namespace Duskmere {

CharactersControllerBindable::CharactersControllerBindable(Handle<IClothesService> clothesService,
                                                           Handle<IEventBus> eventBus, Handle<Tweener> tweener)
    : _clothesService(std::move(clothesService)), _eventBus(std::move(eventBus)), _tweener(std::move(tweener)) {
    // The comparison gives the same answer for any pair, so it defines no real order for the list.
    const auto mirror = std::make_shared<DictionarySyncController<StringId, Actor, Actor>>(
        CharactersDict.Get(), Characters.Get(), [](const Actor&, const Actor&) { return -1; });
    mirror->BeginSync();
    // The field keeps the sync controller alive after the constructor returns.
    _mirror = mirror;
}

void CharactersControllerBindable::Describe(TypeBuilder<CharactersControllerBindable>& type) {
    using Self = CharactersControllerBindable;
    type.Base<BindableObject>();
    type.Properties<&Self::SpeakerName, &Self::CharactersDict, &Self::Characters>();
}

void CharactersControllerBindable::ProcessSpeaker(const Character& character) {
    // The name changes for every speaker, including those two who leave the focus alone below.
    SpeakerName = character.NameText;
    const CharacterId& id = character.CharacterId;
    if (id != CharacterConstants::MAIN_CHARACTER_ID && id != CharacterConstants::INNER_THOUGH_ID) {
        FocusOn(id);
    }
}

void CharactersControllerBindable::ProcessCharacterTransition(const Character& character, Transition transition,
                                                              Direction direction, bool forceTeleportTransition,
                                                              std::function<void()> onTransitionFinished) {
    // The move may run after this method has returned, so it captures a copy of the id and not the
    // character.
    const CharacterId id = character.CharacterId;
    const auto move = [=, self = Handle(this)] {
        // A delayed move can outlive this controller, and is then dropped without calling
        // onTransitionFinished.
        if (self) {
            self->_activeCharacter = self->CharactersDict->At(id);
            self->_activeCharacter->TriggerTransition(transition, direction, forceTeleportTransition,
                                                      onTransitionFinished);
        }
    };
    // This comes before the spawn, so for a newcomer it only hides the others. For an actor who is
    // out of focus it first brings them back to the centre, and the requested transition follows.
    FocusOn(id);
    if (CharactersDict->ContainsKey(id)) {
        move();
    } else {
        // The newcomer's view needs a frame before it hears a transition.
        SpawnCharacters({id});
        _tweener->DelayedCall(2 * MainLoop::Current().DeltaTime(), move);
    }
}

void CharactersControllerBindable::TriggerAnimation(const Character& character, CharacterPose pose) {
    const Actor* actor = CharactersDict->TryGetValue(character.CharacterId);
    if (actor && pose != CharacterPose::none) {
        (*actor)->TriggerAnimation(NameOf(pose));
    }
}

void CharactersControllerBindable::SpawnCharacters(const std::vector<CharacterId>& ids) {
    for (const CharacterId& id : ids) {
        // An id that occurs twice in the list is added once, since the second pass already finds
        // it. Actors already present keep their state.
        if (!CharactersDict->ContainsKey(id)) {
            CharactersDict->Add(
                id, std::make_shared<DialogModeCharacterBindable>(
                        _clothesService, _eventBus, id, DialogModeCharacterBindable::CharacterState::OffScreen));
        }
    }
}

void CharactersControllerBindable::HideCurrentCharacter(std::function<void()> onHideFinished) {
    if (_activeCharacter) {
        _activeCharacter->Hide(std::move(onHideFinished));
    } else if (onHideFinished) {
        // With no active character the callback still runs, and does so before this method
        // returns, so a caller can rely on it to continue.
        onHideFinished();
    }
}

void CharactersControllerBindable::Dispose() {
    for (const Actor& actor : CharactersDict->Values()) {
        actor->Dispose();
    }
}

// If no actor has this id, all of them are hidden and the remembered active character stays the
// same.
void CharactersControllerBindable::FocusOn(const CharacterId& id) {
    for (const Actor& actor : CharactersDict->Values()) {
        if (actor->GetCharacterId() == id) {
            _activeCharacter = actor;
            actor->OnCharacterTalks();
        } else {
            actor->Hide(nullptr);
        }
    }
}

} // namespace Duskmere
