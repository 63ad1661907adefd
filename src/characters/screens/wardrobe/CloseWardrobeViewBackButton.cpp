/*
 * Lets the back button leave the wardrobe only when the main character has no clothes missing, and
 * otherwise opens a popup about them.
 */
#include "characters/screens/wardrobe/CloseWardrobeViewBackButton.h"

#include "characters/clothes/IClothesService.h"
#include "characters/clothes/views/ClothesPopupViewModels.h"
#include "foundation/game/utils/GlobalStrings.h"
#include "platform/reflection/TypeBuilder.h"

namespace Duskmere {

void CloseWardrobeViewBackButton::Describe(TypeBuilder<CloseWardrobeViewBackButton>& type) {
    type.Base<CloseViewBackButton>();
    type.Inject<&CloseWardrobeViewBackButton::_clothesService>();
}

void CloseWardrobeViewBackButton::OnButtonPressed() {
    const auto missing = _clothesService->GetMissingClothes(CharacterConstants::MAIN_CHARACTER_ID);
    if (missing.empty()) {
        CloseViewBackButton::OnButtonPressed();
        return;
    }
    // The base class is not called on this path, so the press does not close the view. The popup
    // is handed the missing clothes just found and need not look them up.
    _screensNavigationService->PushPopup(GlobalStrings::Popups::WardrobeMissingClothesPopup, /*onTop=*/false,
                                         ScreenEnterAnimationType::None,
                                         std::make_shared<WardrobeMissingClothesPopupScreenModelData>(missing));
}

} // namespace Duskmere
