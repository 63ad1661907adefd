/*
 * Writes a character's shards as a fraction into a label whenever a character id arrives. The
 * service gives both numbers, and they are read at that moment.
 */
#include "characters/icons/ShardRewardCounterBinder.h"

#include "platform/reflection/TypeBuilder.h"

namespace Duskmere {

void ShardRewardCounterBinder::Describe(TypeBuilder<ShardRewardCounterBinder>& type) {
    using Self = ShardRewardCounterBinder;
    type.Base<Binder>();
    type.Fields<&Self::_characterIdPath>();
    type.Properties<&Self::SetCharacterId>();
    type.Inject<&Self::_charactersService>();
}

void ShardRewardCounterBinder::CreateBindings() {
    _label = Require<Label>("ShardRewardCounterBinder requires a RichTextLabel component");
    Bind(_characterIdPath, "CharacterId");
}

void ShardRewardCounterBinder::SetCharacterId(const std::optional<std::string>& name) {
    // Without an id the label keeps the text it had.
    if (!name || name->empty()) {
        return;
    }
    const CharacterId id(*name);
    // With 12 shards, a character that takes 40 to unlock shows "12/40"; once owned, with 20
    // needed for the next rank, it shows "12/20".
    const int needed = _charactersService->IsCharacterOwned(id) ? _charactersService->GetShardsNeededToRankUp(id)
                                                                : _charactersService->GetShardsNeededToUnlock(id);
    _label->SetText(fmt::format("{0}/{1}", _charactersService->GetShards(id), needed));
}

} // namespace Duskmere
