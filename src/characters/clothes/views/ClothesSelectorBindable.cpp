/*
 * Lists the clothes on offer to one character and puts them on or takes them off at a press. The
 * press goes from the item through a callback to the service; the item's look then changes through
 * the event it listens to.
 */
#include "characters/clothes/views/ClothesSelectorBindable.h"

#include "platform/reflection/TypeBuilder.h"

namespace Duskmere {

ClothesSelectorBindable::ClothesSelectorBindable(Handle<IClothesService> clothesService, Handle<IEventBus> eventBus,
                                                 Handle<IScreensNavigationService> navigationService,
                                                 Handle<ITagsService> tagsService, CharacterId characterId,
                                                 const std::vector<ClothesData>& clothesDataInfo)
    : _clothesService(std::move(clothesService)), _characterId(std::move(characterId)) {
    // The selector holds the items and they hold this callback, so it carries a handle to be
    // locked at each press. If the lock yields nothing, the press is ignored.
    const auto toggle = [selector = Handle<ClothesSelectorBindable>(this)](const ClothesId& clothesId) {
        if (const auto held = selector.Lock()) {
            held->ToggleEquippedClothes(clothesId);
        }
    };
    for (const ClothesData& piece : clothesDataInfo) {
        const bool isEquipped = _clothesService->IsClothesEquippedToCharacter(piece.Id, _characterId);
        // The amount owned is read once here, whereas the worn state is kept up to date by the
        // item.
        Clothes->Add(std::make_shared<SelectableClothesItemBindable>(
            eventBus, navigationService, tagsService, piece, isEquipped,
            _clothesService->GetAmountOfClothesOwned(piece.Id), toggle));
    }
}

void ClothesSelectorBindable::Describe(TypeBuilder<ClothesSelectorBindable>& type) {
    type.Base<BindableObject>();
    type.Properties<&ClothesSelectorBindable::Clothes>();
}

void ClothesSelectorBindable::ToggleEquippedClothes(const ClothesId& clothesId) {
    // Asks the service and not the item, since the service throws on taking off what is not worn.
    if (_clothesService->IsClothesEquippedToCharacter(clothesId, _characterId)) {
        _clothesService->UnequipClothesFromCharacter(clothesId, _characterId);
    } else {
        _clothesService->EquipClothesToCharacter(clothesId, _characterId);
    }
}

// Ends the items' event subscriptions but leaves them in the list.
void ClothesSelectorBindable::Dispose() {
    for (const auto& item : *Clothes) {
        item->Dispose();
    }
}

} // namespace Duskmere
