#pragma once

#include "characters/clothes/ClothesServiceData.h"
#include "foundation/game/saving/IUserDataSerializationService.h"

namespace Duskmere {

/// Who wears each piece. A piece keeps its entry, and with it its place in the order, once it has been put on.
class ClothesServiceUserData final : public IUserDataSerializer {
public:
    static constexpr char SaveKey[] = "ClothesServiceUserData";

    ClothesServiceUserData(const ClothesServiceData& catalogue, IUserDataSerializationService& serialization);

    void EquipClothesToCharacter(const ClothesId& clothesId, const CharacterId& characterId);
    void UnequipClothesFromCharacter(const ClothesId& clothesId, const CharacterId& characterId);

    bool AreClothesEquippedToCharacter(const ClothesId& clothesId, const CharacterId& characterId) const;
    /// How many characters wear the piece.
    int AmountOfClothesEquipped(const ClothesId& clothesId) const;
    /// Whether the character wears any of the pieces.
    bool AreClothesEquipped(const std::vector<ClothesId>& clothesIds, const CharacterId& characterId) const;
    bool AreClothesFromCategoryEquipped(const ClothesCategory& category, const CharacterId& characterId) const;
    std::optional<ClothesId> GetEquippedClothesWithCategory(const ClothesCategory& category,
                                                            const CharacterId& characterId) const;
    std::optional<ClothesId> GetEquippedClothesWithSubCategory(const ClothesSubCategoryId& subCategory,
                                                               const CharacterId& characterId) const;
    std::vector<ClothesId> GetEquippedClothes(const CharacterId& characterId) const;
    /// Everyone who wears something, each once, in the order of the pieces.
    std::vector<CharacterId> Wearers() const;

    Json Serialize() const override;
    /// Comes after the catalogue's load. A piece that an update has taken out of the catalogue counts as not worn.
    void Deserialize(const Json& saved);
    void Dispose() { _saving.Reset(); }

private:
    void TakeOffRetiredClothes();
    std::optional<ClothesId> FirstWorn(const CharacterId& characterId,
                                       const std::function<bool(const ClothesData&)>& matches) const;

    const ClothesServiceData& _catalogue;
    OrderedMap<ClothesId, std::vector<CharacterId>> _clothesEquippedTo;
    Subscription _saving;
};

} // namespace Duskmere
