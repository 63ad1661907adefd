/*
 * Enters the view models, bindables and binders of the wardrobe and the character sheet in the
 * type registry, grouped by screen and by kind, with nothing created or run here.
 */
#include "characters/screens/CharacterScreenTypes.h"

#include "characters/clothes/views/ClothesBinders.h"
#include "characters/clothes/views/ClothesPopupViewModels.h"
#include "characters/levelup/views/LevelUpCharacterPopupViewModel.h"
#include "characters/levelup/views/LevelUpItemIconBinder.h"
#include "characters/screens/sheet/BondLevelUpPopupViewModel.h"
#include "characters/screens/sheet/CharacterViewModel.h"
#include "characters/screens/wardrobe/CloseWardrobeViewBackButton.h"
#include "characters/screens/wardrobe/WardrobeViewModel.h"
#include "characters/skills/views/SkillDescriptionPopupViewModel.h"
#include "characters/stats/views/CharacterStatsViewModel.h"
#include "characters/stats/views/StatBinders.h"
#include "characters/tags/views/TagFilterListPopupViewModel.h"
#include "platform/reflection/TypeRegistry.h"

namespace Duskmere {

void RegisterCharacterScreenTypes(TypeRegistry& types) {
    // The wardrobe's own block runs to the clothes binders: first its view model with its back
    // button and popups, then the entries of the target panel, the clothes items and the binders.
    types.Add<WardrobeViewModel, CloseWardrobeViewBackButton, TagFilterListPopupViewModel,
              ClothesDescriptionPopupViewModel, WardrobeMissingClothesPopupViewModel>();
    types.Add<DescriptionTargetPanelBindable, CategoriesTargetPanelBindable, SpecialTextTargetPanelBindable,
              ClothesTagTargetPanelBindable, StatTargetPanelBindable>();
    types.Add<ClothesItemBindable, SelectableClothesItemBindable, ClothesCategoryButtonBindable, ClothesIconBindable>();
    types.Add<ClothesCategoryIconBinder, ClothesCategoryNameBinder, ClothesIconBinder>();

    // From here on come the types of the sheet: view models first, then the bindables that they
    // hand out, then the binders for stats and level up items.
    types.Add<CharacterViewModel, CharacterStatsViewModel, LevelUpCharacterPopupViewModel,
              SkillDescriptionPopupViewModel, BondLevelUpPopupViewModel>();
    types.Add<GeneralCharacterTabBindable, CharacterLevelUpItemBindable, StatBindable, StatIconBindable,
              SkillBindable>();
    types.Add<StatIconBinder, StatDescriptionBinder, StatRichTextSpriteBinder, LevelUpItemIconBinder>();
}

} // namespace Duskmere
