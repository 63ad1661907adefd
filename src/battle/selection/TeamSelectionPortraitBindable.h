/*
 * Joins a portrait, which holds the character, with flags and commands for the view. SetEvents
 * gives the place its behaviour, while SetCharacter and RemoveCharacter change who is in it.
 */
#pragma once

#include "characters/portraits/BattleCharacterPortraitBindable.h"

namespace Duskmere {

/// A place in the fighting team, or a contact who could take one.
class TeamSelectionPortraitBindable final : public BindableObject {
public:
    using Action = std::function<void()>;

    Property<std::shared_ptr<BattleCharacterPortraitBindable>> CharacterBindable{this, "CharacterBindable"};
    // Set by SetCharacter and RemoveCharacter alongside the portrait. Changing the portrait
    // directly would leave this flag behind.
    Property<bool> HasCharacter{this, "HasCharacter"};
    /// The heroine's place, which cannot be changed.
    Property<bool> IsRequired{this, "IsRequired"};
    Property<bool> ShowRemove{this, "ShowRemove"};
    CommandProperty OnTapped{this, "OnTapped"};
    CommandProperty OnRemoveTapped{this, "OnRemoveTapped"};

    TeamSelectionPortraitBindable(Handle<ICharactersService> charactersService, Handle<ITagsService> tagsService);
    static void Describe(TypeBuilder<TeamSelectionPortraitBindable>& type);

    void SetEvents(bool required, bool showRemove, Action tapped, Action removed);
    void SetCharacter(const BattleCharacterDefinition& definition);
    // Holds no value while the place is empty. The reference points into the portrait, so copy the
    // definition if it must outlast a change there.
    const std::optional<BattleCharacterDefinition>& GetCharacter() const {
        return CharacterBindable->CharacterDefinition;
    }
    bool Shows(const CharacterId& characterId) const;
    void RemoveCharacter();
    void ToggleRemove(bool allowRemove) { ShowRemove = allowRemove; }

private:
    std::shared_ptr<ICommand> UnlessRequired(Action action);
    void CharacterTapped();
};

} // namespace Duskmere
