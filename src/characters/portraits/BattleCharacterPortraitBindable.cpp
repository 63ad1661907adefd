/*
 * Builds a fighter's portrait on top of the shared card: the base fills in what the characters
 * service knows, and this class then lays the battle's own level and the first tag over it. The
 * definition is kept beside the properties and is not described for binding. Updating and removing
 * can alternate on one portrait.
 */
#include "characters/portraits/BattleCharacterPortraitBindable.h"

#include "platform/reflection/TypeBuilder.h"

namespace Duskmere {

BattleCharacterPortraitBindable::BattleCharacterPortraitBindable(Handle<ICharactersService> charactersService,
                                                                 Handle<ITagsService> tagsService)
    : ContactListCharacterBaseBindable(std::move(charactersService)), _tagsService(std::move(tagsService)) {}

BattleCharacterPortraitBindable::BattleCharacterPortraitBindable(const BattleCharacterDefinition& definition,
                                                                 Handle<ICharactersService> charactersService,
                                                                 Handle<ITagsService> tagsService)
    : BattleCharacterPortraitBindable(std::move(charactersService), std::move(tagsService)) {
    // Calls this class's overload, which takes a definition and hides the base's.
    UpdateCharacter(definition);
}

void BattleCharacterPortraitBindable::Describe(TypeBuilder<BattleCharacterPortraitBindable>& type) {
    type.Base<ContactListCharacterBaseBindable>();
}

void BattleCharacterPortraitBindable::UpdateCharacter(const BattleCharacterDefinition& definition) {
    const std::vector<TagId>& tags = CharactersService->GetConfiguration(definition.CharacterId).Tags;
    // Checked before anything is assigned, so a character without tags leaves the portrait as it
    // was.
    if (tags.empty()) {
        throw InvalidOperationError(
            fmt::format("The character {} has no tag for its portrait", definition.CharacterId));
    }
    ContactListCharacterBaseBindable::UpdateCharacter(definition.CharacterId);
    CharacterDefinition = definition;
    ShowTag = true;
    ShowLevel = true;
    MainTag = std::make_shared<TagBindable>(_tagsService->GetTagData(tags.front()));
    // Must follow the base update, which sets the level from the characters service. A fighter
    // defined at level 12 shows 12, even if the service says 5.
    Level = definition.Level;
}

void BattleCharacterPortraitBindable::RemoveCharacter() {
    ContactListCharacterBaseBindable::RemoveCharacter();
    CharacterDefinition.reset();
}

} // namespace Duskmere
