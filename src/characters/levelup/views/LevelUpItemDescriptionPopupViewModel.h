#pragma once

#include "characters/levelup/views/LevelUpItemBindables.h"
#include "characters/portraits/BattleCharacterPortraitBindable.h"
#include "ui/screens/ViewModelBase.h"

namespace Duskmere {

struct LevelUpItemDescriptionPopupViewModelData final : IScreenData {
    LevelUpItemDescriptionPopupViewModelData(Duskmere::LevelUpItemId levelUpItemId, int amount)
        : LevelUpItemId(std::move(levelUpItemId)), Amount(amount) {}

    Duskmere::LevelUpItemId LevelUpItemId;
    int Amount;
};

/// The popup that describes a level-up item, and shows which of the player's characters need it for their next level.
class LevelUpItemDescriptionPopupViewModel final : public ViewModelBase {
public:
    Property<std::shared_ptr<LevelUpItemBindable>> LevelUpItem{this, "LevelUpItem"};
    ListProperty<std::shared_ptr<BattleCharacterPortraitBindable>> Contacts{this, "Contacts"};

    static void Describe(TypeBuilder<LevelUpItemDescriptionPopupViewModel>& type);

private:
    void OnStart() override;
    bool NeedsItem(const CharacterId& characterId) const;

    Injected<ILevelUpItemsService> _levelUpItemsService;
    Injected<ICharactersService> _charactersService;
    Injected<ITagsService> _tagsService;
};

} // namespace Duskmere
