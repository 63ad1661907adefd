/*
 * Brings a character's outfit back by comparing the copy taken at the last save with what is worn
 * now; the constructor takes the first copy.
 */
#include "characters/screens/wardrobe/ClothesChangesController.h"

namespace Duskmere {

ClothesChangesController::ClothesChangesController(Handle<IClothesService> clothesService, CharacterId characterId)
    : _clothesService(std::move(clothesService)), _characterId(std::move(characterId)) {
    SaveClothes();
}

void ClothesChangesController::SaveClothes() {
    _savedClothes = _clothesService->GetEquippedClothes(_characterId);
}

bool ClothesChangesController::ContainsClothes(const ClothesId& clothesId) const {
    return std::ranges::count(_savedClothes, clothesId) > 0;
}

void ClothesChangesController::TrashClothes() {
    // With A and B saved and B and C worn, C comes off, then A goes on; B is not touched.
    const std::vector<ClothesId> worn = _clothesService->GetEquippedClothes(_characterId);
    for (const ClothesId& piece : worn) {
        if (!ContainsClothes(piece)) {
            _clothesService->UnequipClothesFromCharacter(piece, _characterId);
        }
    }
    for (const ClothesId& piece : _savedClothes) {
        if (std::ranges::count(worn, piece) == 0) {
            _clothesService->EquipClothesToCharacter(piece, _characterId);
        }
    }
    SaveClothes();
}

void ClothesChangesController::Dispose() {
    TrashClothes();
    // After this a further TrashClothes would take off everything worn.
    _savedClothes.clear();
}

} // namespace Duskmere
