/*
 * Pairs a popup's input with its view model. Whoever opens the popup supplies a character id and
 * an amount, and `OnStart` turns them into the one bindable that the view shows.
 */
#pragma once

#include "characters/catalogue/ICharactersService.h"
#include "characters/icons/CharacterShardBindable.h"
#include "ui/screens/ViewModelBase.h"

namespace Duskmere {

struct ShardsDescriptionPopupViewModelData final : IScreenData {
    ShardsDescriptionPopupViewModelData(Duskmere::CharacterId characterId, int amount)
        : CharacterId(std::move(characterId)), Amount(amount) {}

    Duskmere::CharacterId CharacterId;
    int Amount;
};

/// The popup that says whose shards these are and what they are for.
class ShardsDescriptionPopupViewModel final : public ViewModelBase {
public:
    // `OnStart` assigns it, so it has no shards to show before then.
    Property<std::shared_ptr<CharacterShardBindable>> Shard{this, "Shard"};

    static void Describe(TypeBuilder<ShardsDescriptionPopupViewModel>& type);

private:
    void OnStart() override;

    Injected<ICharactersService> _charactersService;
};

} // namespace Duskmere
