#pragma once

#include "characters/clothes/IClothesService.h"
#include "platform/core/Handle.h"

namespace Duskmere {

/// Remembers an outfit while the player tries things on, and puts it back.
class ClothesChangesController {
public:
    ClothesChangesController(Handle<IClothesService> clothesService, CharacterId characterId);

    /// What is worn now becomes the outfit to put back.
    void SaveClothes();
    bool ContainsClothes(const ClothesId& clothesId) const;
    /// Undoes every change since the last save.
    void TrashClothes();
    /// Undoes them too, and forgets the outfit.
    void Dispose();

private:
    Handle<IClothesService> _clothesService;
    CharacterId _characterId;
    std::vector<ClothesId> _savedClothes;
};

} // namespace Duskmere
