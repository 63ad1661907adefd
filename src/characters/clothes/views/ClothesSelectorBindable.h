#pragma once

#include "characters/clothes/views/ClothesItemBindables.h"

namespace Duskmere {

/// The pieces of one category in the wardrobe. Tapping one puts it on or takes it off.
class ClothesSelectorBindable final : public BindableObject {
public:
    ListProperty<std::shared_ptr<SelectableClothesItemBindable>> Clothes{this, "Clothes"};

    ClothesSelectorBindable(Handle<IClothesService> clothesService, Handle<IEventBus> eventBus,
                            Handle<IScreensNavigationService> navigationService, Handle<ITagsService> tagsService,
                            CharacterId characterId, const std::vector<ClothesData>& clothesDataInfo);
    static void Describe(TypeBuilder<ClothesSelectorBindable>& type);

    void ToggleEquippedClothes(const ClothesId& clothesId);
    void Dispose();

private:
    Handle<IClothesService> _clothesService;
    CharacterId _characterId;
};

} // namespace Duskmere
