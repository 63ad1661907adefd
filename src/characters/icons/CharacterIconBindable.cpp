/*
 * Builds a character's reward icon with an amount, and the command that opens the shard
 * description on a long touch. All values are fixed at construction.
 */
#include "characters/icons/CharacterIconBindable.h"

#include "characters/icons/ShardsDescriptionPopupViewModel.h"
#include "foundation/game/utils/GlobalStrings.h"
#include "platform/reflection/TypeBuilder.h"

namespace Duskmere {

CharacterIconBindable::CharacterIconBindable(const Duskmere::CharacterId& characterId, int amount, bool showAmount,
                                             bool showBackground, Handle<ICharactersService> charactersService,
                                             Handle<IScreensNavigationService> navigation, bool allowLongPress,
                                             bool allowPress)
    : RewardIconWithAmountBindableBase(showBackground, amount, showAmount) {
    CharacterId = characterId;
    // The characters service is needed just for this lookup and is not kept.
    Rarity = charactersService->GetConfiguration(characterId).Rarity;
    // These two flags are published for the view to honour; the long touch command below is
    // created whatever their values.
    AllowLongPress = allowLongPress;
    AllowPress = allowPress;
    // Id and amount are captured by value, so the popup shows the amount given at construction,
    // even if the displayed one changes later.
    OnLongTouch = MakeCommand(this, [navigation, characterId, amount] {
        navigation->PushPopup(GlobalStrings::Popups::ShardsDescriptionPopup, true, ScreenEnterAnimationType::None,
                              std::make_shared<ShardsDescriptionPopupViewModelData>(characterId, amount));
    });
}

void CharacterIconBindable::Describe(TypeBuilder<CharacterIconBindable>& type) {
    using Self = CharacterIconBindable;
    type.Base<RewardIconWithAmountBindableBase>();
    type.Properties<&Self::CharacterId, &Self::Rarity, &Self::OnLongTouch, &Self::AllowLongPress, &Self::AllowPress>();
}

} // namespace Duskmere
