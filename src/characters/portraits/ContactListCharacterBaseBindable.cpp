/*
 * Fills a card from the characters service and empties it again. An update looks up the
 * configuration first, then copies it and derives the level, rank and shards from further queries,
 * and marks the card as filled last. Emptying only flips the flag and clears the id, so name,
 * rarity, level and the rest keep their last values until the next update.
 */
#include "characters/portraits/ContactListCharacterBaseBindable.h"

#include "platform/reflection/TypeBuilder.h"

namespace Duskmere {

ContactListCharacterBaseBindable::ContactListCharacterBaseBindable(Handle<ICharactersService> charactersService)
    : CharactersService(std::move(charactersService)) {}

ContactListCharacterBaseBindable::ContactListCharacterBaseBindable(const Duskmere::CharacterId& characterId,
                                                                   Handle<ICharactersService> charactersService)
    : CharactersService(std::move(charactersService)) {
    UpdateCharacter(characterId);
}

void ContactListCharacterBaseBindable::Describe(TypeBuilder<ContactListCharacterBaseBindable>& type) {
    using Self = ContactListCharacterBaseBindable;
    type.Base<BindableObject>();
    type.Properties<&Self::CharacterId, &Self::Rarity, &Self::PlanetId, &Self::CharacterName, &Self::Level,
                    &Self::RankStars, &Self::Shard, &Self::MainTag, &Self::ShowTag, &Self::ShowLevel, &Self::ShowShards,
                    &Self::ShardsProgress, &Self::UnlockProgress, &Self::IsEmptyCard, &Self::OnCharacterPressed>();
}

void ContactListCharacterBaseBindable::UpdateCharacter(const Duskmere::CharacterId& characterId) {
    // Looked up before the first assignment, so an id that makes this throw leaves the card
    // unchanged.
    const CharacterBaseConfiguration& configuration = CharactersService->GetConfiguration(characterId);
    CharacterId = characterId;
    RefreshConfiguration(configuration);
    Level = CharactersService->GetLevel(characterId);
    // Reads the id from the property, not from a parameter, so it has to come after the assignment
    // above.
    RefreshRank();
    Shard = CharacterShardBindable::FromCharacterConfiguration(
        configuration, std::to_string(CharactersService->GetShardsNeededToUnlock(characterId)));
    IsEmptyCard = false;
}

void ContactListCharacterBaseBindable::RemoveCharacter() {
    IsEmptyCard = true;
    CharacterId = Duskmere::CharacterId();
}

void ContactListCharacterBaseBindable::RefreshConfiguration(const CharacterBaseConfiguration& configuration) {
    Rarity = configuration.Rarity;
    PlanetId = configuration.PlanetId;
    CharacterName = configuration.Name;
}

void ContactListCharacterBaseBindable::RefreshRank() {
    // A negative rank would become a huge size for the vector below, so it counts as none. Rank 3
    // gives three entries, all true.
    const int rank = std::max(0, CharactersService->GetRank(CharacterId));
    RankStars = std::make_shared<ObservableList<bool>>(std::vector<bool>(rank, true));
}

} // namespace Duskmere
