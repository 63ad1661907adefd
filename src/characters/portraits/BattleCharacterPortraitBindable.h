#pragma once

#include "characters/portraits/ContactListCharacterBaseBindable.h"
#include "ui/scenes/BattleRecords.h"

namespace Duskmere {

/// A fighter's portrait, with its level and its first tag.
class BattleCharacterPortraitBindable final : public ContactListCharacterBaseBindable {
public:
    /// Absent on an empty portrait.
    std::optional<BattleCharacterDefinition> CharacterDefinition;

    BattleCharacterPortraitBindable(Handle<ICharactersService> charactersService, Handle<ITagsService> tagsService);
    BattleCharacterPortraitBindable(const BattleCharacterDefinition& definition,
                                    Handle<ICharactersService> charactersService, Handle<ITagsService> tagsService);
    static void Describe(TypeBuilder<BattleCharacterPortraitBindable>& type);

    /// Throws for a character without tags.
    void UpdateCharacter(const BattleCharacterDefinition& definition);
    void RemoveCharacter() override;

private:
    Handle<ITagsService> _tagsService;
};

} // namespace Duskmere
