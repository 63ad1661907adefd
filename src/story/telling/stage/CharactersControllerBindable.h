#pragma once

#include "story/telling/stage/CharacterPose.h"
#include "story/telling/stage/DialogModeCharacterBindable.h"

namespace Platform {
class Tweener;
}

namespace Duskmere {

class Character;

/// The characters on the story stage. At most one stands at the centre: whoever spoke or moved last.
class CharactersControllerBindable final : public BindableObject, public IDisposable {
public:
    using Transition = DialogModeCharacterBindable::Transition;
    using Direction = DialogModeCharacterBindable::Direction;
    using Actor = std::shared_ptr<DialogModeCharacterBindable>;

    Property<std::string> SpeakerName{this, "SpeakerName"};
    DictionaryProperty<StringId, Actor> CharactersDict{this, "CharactersDict"};
    /// The dictionary's values, in no particular order.
    ListProperty<Actor> Characters{this, "Characters"};

    CharactersControllerBindable(Handle<IClothesService> clothesService, Handle<IEventBus> eventBus,
                                 Handle<Tweener> tweener);

    static void Describe(TypeBuilder<CharactersControllerBindable>& type);

    /// The heroine's lines and thoughts leave the stage as it is.
    void ProcessSpeaker(const Character& character);
    void ProcessCharacterTransition(const Character& character, Transition transition, Direction direction,
                                    bool forceTeleportTransition, std::function<void()> onTransitionFinished);
    /// One who is not on stage gets no pose.
    void TriggerAnimation(const Character& character, CharacterPose pose);
    /// Adds those who are missing, off screen.
    void SpawnCharacters(const std::vector<CharacterId>& ids);
    void HideCurrentCharacter(std::function<void()> onHideFinished);
    void Dispose() override;

private:
    void FocusOn(const CharacterId& id);

    Handle<IClothesService> _clothesService;
    Handle<IEventBus> _eventBus;
    Handle<Tweener> _tweener;
    std::shared_ptr<Object> _mirror;
    Handle<DialogModeCharacterBindable> _activeCharacter;
};

} // namespace Duskmere
