#pragma once

#include "characters/catalogue/ICharactersService.h"
#include "characters/rewards/RewardIconBindableBase.h"
#include "ui/navigation/IScreensNavigationService.h"

namespace Duskmere {

/// The icon of a character's shards or bond experience.
class CharacterIconBindable final : public RewardIconWithAmountBindableBase {
public:
    Property<Duskmere::CharacterId> CharacterId{this, "CharacterId"};
    Property<RarityType> Rarity{this, "Rarity"};
    /// Describes the character's shards. The two flags only tell the view which touch is to run it.
    CommandProperty OnLongTouch{this, "OnLongTouch"};
    Property<bool> AllowLongPress{this, "AllowLongPress"};
    Property<bool> AllowPress{this, "AllowPress"};

    CharacterIconBindable(const Duskmere::CharacterId& characterId, int amount, bool showAmount, bool showBackground,
                          Handle<ICharactersService> charactersService, Handle<IScreensNavigationService> navigation,
                          bool allowLongPress, bool allowPress);
    static void Describe(TypeBuilder<CharacterIconBindable>& type);
};

} // namespace Duskmere
