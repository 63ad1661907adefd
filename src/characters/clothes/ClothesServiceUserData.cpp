/*
 * Keeps one ordered table from each piece of clothing to the characters who wear it, and answers
 * questions about outfits by searching that table. Putting a piece on appends the wearer to its
 * list; taking it off erases her but leaves the entry, so an entry with an empty list means that
 * nobody wears the piece now. Questions by category or sub-category also consult the catalogue for
 * each worn piece, which is why a load drops the ids that the catalogue does not know. Saving
 * writes the table as it stands, emptied entries included.
 */
#include "characters/clothes/ClothesServiceUserData.h"

#include "foundation/game/saving/JsonUtils.h"
#include "platform/core/Log.h"

namespace Duskmere {

// The catalogue is held by reference and must outlive this object. `_saving` is declared last, so
// the table already exists when this object registers itself with the serialization service.
ClothesServiceUserData::ClothesServiceUserData(const ClothesServiceData& catalogue,
                                               IUserDataSerializationService& serialization)
    : _catalogue(catalogue), _saving(serialization.RegisterUserDataSerializer(this)) {}

void ClothesServiceUserData::EquipClothesToCharacter(const ClothesId& clothesId, const CharacterId& characterId) {
    // The length of the list is read as the number of wearers, so a second entry for the same
    // character would count her twice.
    if (AreClothesEquippedToCharacter(clothesId, characterId)) {
        throw ArgumentError(fmt::format("Character {} already has the clothes {} equipped", characterId, clothesId));
    }
    // The first wearer creates the entry here; later ones join the existing list, so the piece
    // does not move in the order.
    _clothesEquippedTo[clothesId].push_back(characterId);
}

void ClothesServiceUserData::UnequipClothesFromCharacter(const ClothesId& clothesId, const CharacterId& characterId) {
    // A piece that was never put on has no entry and fails here. One that was put on and then
    // taken off has an entry, perhaps empty, and fails at the next check instead.
    if (!_clothesEquippedTo.Contains(clothesId)) {
        throw ArgumentError(fmt::format("Cannot unequip Clothes {} because it isn't equipped", clothesId));
    }
    if (!AreClothesEquippedToCharacter(clothesId, characterId)) {
        throw ArgumentError(fmt::format(
            "Cannot unequip Clothes {} from character {} because it doesn't have it equipped", clothesId, characterId));
    }
    // With wearers [A, B], taking the piece off A leaves [B], and off B leaves [] under the same
    // key.
    std::erase(_clothesEquippedTo.At(clothesId), characterId);
}

bool ClothesServiceUserData::AreClothesEquippedToCharacter(const ClothesId& clothesId,
                                                           const CharacterId& characterId) const {
    // Null stands for a piece without an entry, which reads as not worn.
    const std::vector<CharacterId>* wearers = _clothesEquippedTo.Find(clothesId);
    return wearers && std::ranges::count(*wearers, characterId) > 0;
}

int ClothesServiceUserData::AmountOfClothesEquipped(const ClothesId& clothesId) const {
    const std::vector<CharacterId>* wearers = _clothesEquippedTo.Find(clothesId);
    return wearers ? static_cast<int>(wearers->size()) : 0;
}

bool ClothesServiceUserData::AreClothesEquipped(const std::vector<ClothesId>& clothesIds,
                                                const CharacterId& characterId) const {
    // An empty list of pieces gives false.
    return std::ranges::any_of(clothesIds,
                               [&](const ClothesId& id) { return AreClothesEquippedToCharacter(id, characterId); });
}

bool ClothesServiceUserData::AreClothesFromCategoryEquipped(const ClothesCategory& category,
                                                            const CharacterId& characterId) const {
    return GetEquippedClothesWithCategory(category, characterId).has_value();
}

std::optional<ClothesId> ClothesServiceUserData::GetEquippedClothesWithCategory(const ClothesCategory& category,
                                                                                const CharacterId& characterId) const {
    // If several worn pieces share the category, the one that comes first in the table is
    // returned.
    return FirstWorn(characterId, [&](const ClothesData& clothes) { return clothes.Category == category; });
}

std::optional<ClothesId>
ClothesServiceUserData::GetEquippedClothesWithSubCategory(const ClothesSubCategoryId& subCategory,
                                                          const CharacterId& characterId) const {
    return FirstWorn(characterId, [&](const ClothesData& clothes) { return clothes.SubCategoryId == subCategory; });
}

std::vector<ClothesId> ClothesServiceUserData::GetEquippedClothes(const CharacterId& characterId) const {
    // The keys include pieces that others wear or that nobody wears now, hence the filter. Erasing
    // keeps the table's order among those that remain.
    std::vector<ClothesId> ids = _clothesEquippedTo.Keys();
    std::erase_if(ids, [&](const ClothesId& id) { return !AreClothesEquippedToCharacter(id, characterId); });
    return ids;
}

std::vector<CharacterId> ClothesServiceUserData::Wearers() const {
    std::vector<CharacterId> wearers;
    for (const auto& [clothesId, wearing] : _clothesEquippedTo) {
        for (const CharacterId& wearer : wearing) {
            // Wearers [A, B] of one piece and [B, C] of the next give A, B, C: the search skips
            // the second B and keeps the order of first appearance.
            if (std::ranges::count(wearers, wearer) == 0) {
                wearers.push_back(wearer);
            }
        }
    }
    return wearers;
}

std::optional<ClothesId>
ClothesServiceUserData::FirstWorn(const CharacterId& characterId,
                                  const std::function<bool(const ClothesData&)>& matches) const {
    for (const ClothesId& id : GetEquippedClothes(characterId)) {
        if (matches(_catalogue.GetClothesData(id))) {
            return id;
        }
    }
    return std::nullopt;
}

/// The wearers are saved as bare names, where an id would otherwise take its object form.
Json ClothesServiceUserData::Serialize() const {
    // Made an object explicitly, so that an empty table is saved as {} and not as null.
    Json saved = Json::object();
    for (const auto& [clothesId, wearers] : _clothesEquippedTo) {
        Json& names = saved[clothesId.Name()] = Json::array();
        for (const CharacterId& wearer : wearers) {
            names.push_back(wearer.Name());
        }
    }
    return saved;
}

void ClothesServiceUserData::Deserialize(const Json& saved) {
    // Replaces the whole table, so nothing worn before the load survives it. The pruning has to
    // follow, since it works on the loaded entries.
    _clothesEquippedTo = JsonUtils::DeserializeObject<decltype(_clothesEquippedTo)>(saved);
    TakeOffRetiredClothes();
}

/// Left worn, such a piece would stop every look at the outfit, and with it the wardrobe's way out.
void ClothesServiceUserData::TakeOffRetiredClothes() {
    // A copy of the keys, so that removing entries below does not disturb the loop over them.
    std::vector<ClothesId> retired = _clothesEquippedTo.Keys();
    std::erase_if(retired, [&](const ClothesId& id) { return _catalogue.HasClothes(id); });
    if (retired.empty()) {
        return;
    }
    for (const ClothesId& id : retired) {
        // Drops the entry with all its wearers, unlike ordinary unequipping, so a retired piece
        // also loses its place in the order.
        _clothesEquippedTo.Remove(id);
    }
    Log::Warning(fmt::format("The saved outfits name clothes that are no longer in the catalogue, now taken off: {}",
                             fmt::join(retired, ", ")));
}

} // namespace Duskmere
