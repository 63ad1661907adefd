#pragma once

#include "characters/catalogue/ICharactersService.h"
#include "characters/icons/CharacterShardBindable.h"
#include "characters/tags/views/TagBindable.h"

namespace Duskmere {

/// The base of every card that shows a character, or an empty place for one.
class ContactListCharacterBaseBindable : public BindableObject {
public:
    /// Has no name on an empty card.
    Property<Duskmere::CharacterId> CharacterId{this, "CharacterId"};
    Property<RarityType> Rarity{this, "Rarity"};
    Property<Duskmere::PlanetId> PlanetId{this, "PlanetId"};
    Property<std::string> CharacterName{this, "CharacterName"};
    Property<int> Level{this, "Level"};
    /// One entry for each rank.
    ListProperty<bool> RankStars{this, "RankStars"};
    /// The shards that unlock the character.
    Property<std::shared_ptr<CharacterShardBindable>> Shard{this, "Shard"};
    Property<std::shared_ptr<TagBindable>> MainTag{this, "MainTag"};
    Property<bool> ShowTag{this, "ShowTag"};
    Property<bool> ShowLevel{this, "ShowLevel", true};
    Property<bool> ShowShards{this, "ShowShards"};
    Property<std::string> ShardsProgress{this, "ShardsProgress"};
    Property<float> UnlockProgress{this, "UnlockProgress"};
    Property<bool> IsEmptyCard{this, "IsEmptyCard", true};
    /// Set by the screen that lists the card.
    CommandProperty OnCharacterPressed{this, "OnCharacterPressed"};

    Handle<ICharactersService> CharactersService;

    static void Describe(TypeBuilder<ContactListCharacterBaseBindable>& type);

    void UpdateCharacter(const Duskmere::CharacterId& characterId);
    virtual void RemoveCharacter();

protected:
    explicit ContactListCharacterBaseBindable(Handle<ICharactersService> charactersService);
    ContactListCharacterBaseBindable(const Duskmere::CharacterId& characterId,
                                     Handle<ICharactersService> charactersService);

private:
    void RefreshConfiguration(const CharacterBaseConfiguration& configuration);
    void RefreshRank();
};

} // namespace Duskmere
