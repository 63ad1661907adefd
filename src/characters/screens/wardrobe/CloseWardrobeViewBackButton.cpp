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

bool ShowMissingClothes(IScreensNavigationService& navigation, const IClothesService& clothes) {
    const auto missing = clothes.GetMissingClothes(CharacterConstants::MAIN_CHARACTER_ID);
    if (missing.empty()) {
        return false;
    }
    navigation.PushPopup(GlobalStrings::Popups::WardrobeMissingClothesPopup, /*onTop=*/false,
                         ScreenEnterAnimationType::None,
                         std::make_shared<WardrobeMissingClothesPopupScreenModelData>(missing));
    return true;
}

void CloseWardrobeViewBackButton::OnButtonPressed() {
    if (!ShowMissingClothes(*_screensNavigationService, *_clothesService)) {
        CloseViewBackButton::OnButtonPressed();
    }
}

} // namespace Duskmere
