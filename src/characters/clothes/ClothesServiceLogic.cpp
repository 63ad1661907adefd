/*
 * Carries out dressing: it checks ownership, takes off what the rules exclude, updates the record
 * of worn pieces, keeps the stat bonuses in step and announces each change. The catalogue is
 * read-only here, and the record is shared with the service that owns both. Putting on and taking
 * off each change the record first, then the modifiers, then dispatch the event, so listeners find
 * the new state in place. GiveBonusesOfWhatIsWorn rebuilds the bonuses from the record and needs
 * the catalogue and the saved outfits loaded.
 */
#include "characters/clothes/ClothesServiceLogic.h"

#include "characters/clothes/ClothesEvents.h"
#include "characters/stats/AddValueToStatModifier.h"

namespace Duskmere {
namespace {

/// Saved games hold these ids, so the formula must stay, though it gives different pieces the same one.
int GetModifierId(const ClothesData& clothes, const CharacterId& characterId) {
    // The bitwise AND keeps only the bits that all three hashes share: hashes 14, 7 and 11 (1110,
    // 0111, 1011) give 2 (0010). value() throws for a piece without a stat, so callers check
    // StatBuff or pick pieces by stat first.
    return characterId.Hash() & clothes.StatBuff.value().Hash() & clothes.Category.Hash();
}

} // namespace

ClothesServiceLogic::ClothesServiceLogic(Handle<IInventoryService> inventoryService,
                                         Handle<ICharactersService> charactersService,
                                         Handle<IStatModifierRegistrator> statModifiers, Handle<IEventBus> eventBus,
                                         const ClothesServiceData& data, ClothesServiceUserData& userData)
    : _inventoryService(std::move(inventoryService)), _charactersService(std::move(charactersService)),
      _statModifiers(std::move(statModifiers)), _eventBus(std::move(eventBus)), _data(data), _userData(userData) {}

void ClothesServiceLogic::GiveBonusesOfWhatIsWorn() {
    // Clearing first keeps bonuses restored from a save from counting twice, and drops those of
    // pieces no longer worn.
    _statModifiers->UnregisterWhere([this](const IStatModifier& modifier) { return IsClothesBonus(modifier); });
    for (const CharacterId& wearer : _userData.Wearers()) {
        for (const ClothesId& worn : _userData.GetEquippedClothes(wearer)) {
            RegisterStatModifierIfNeeded(_data.GetClothesData(worn), wearer);
        }
    }
}

/// Known by its id, since a piece that is gone from the catalogue can no longer be asked for its stat.
bool ClothesServiceLogic::IsClothesBonus(const IStatModifier& modifier) const {
    if (!dynamic_cast<const AddValueToStatModifier*>(&modifier)) {
        return false;
    }
    // Repeats the formula of GetModifierId with the character and stat taken from the modifier,
    // then tries each category as the third part. If character and stat leave 6 and a category
    // hashes to 11, the AND is 2, so a modifier with id 2 counts as a clothes bonus.
    const int characterAndStat = modifier.CharacterId().Hash() & modifier.StatModified().Hash();
    const auto isIdOf = [&](const ClothesCategory& category) {
        return (characterAndStat & category.Hash()) == modifier.ModifierId();
    };
    // Both lists are tried, since the configuration can name a category outside ALL_CATEGORIES,
    // and a piece gone from the catalogue can take its category with it.
    return std::ranges::any_of(ClothesCategory::ALL_CATEGORIES, isIdOf) ||
           std::ranges::any_of(_data.GetCategories(), isIdOf);
}

void ClothesServiceLogic::EquipClothesToCharacter(const ClothesId& clothesId, const CharacterId& characterId) {
    if (!_charactersService->IsCharacterOwned(characterId)) {
        throw ArgumentError(
            fmt::format("Trying to equip clothes {} to a character {} that isn't owned", clothesId, characterId));
    }
    // The worn count is asked without a character, so copies worn by others count too. With 2
    // owned and 1 worn the call goes on; with 2 and 2, or 0 and 0, it throws before anything has
    // changed.
    if (_userData.AmountOfClothesEquipped(clothesId) >= GetAmountOfClothesOwned(clothesId)) {
        throw ArgumentError(
            fmt::format("Trying to equip clothes {} to a character {}, but there are no unequipped clothes remaining",
                        clothesId, characterId));
    }
    const ClothesData& clothes = _data.GetClothesData(clothesId);
    // Must precede the equipping: if a rule excludes the piece's own category, the search could
    // otherwise find and remove the piece just put on.
    CheckRestrictionsAndUnequipIfNeeded(clothes, characterId);
    _userData.EquipClothesToCharacter(clothes.Id, characterId);
    RegisterStatModifierIfNeeded(clothes, characterId);
    _eventBus->DispatchSync(
        ClothesEquippedChanged{.CharacterId = characterId, .ClothesId = clothes.Id, .Equipped = true});
}

void ClothesServiceLogic::UnequipClothesFromCharacter(const ClothesId& clothesId, const CharacterId& characterId) {
    // Removed from the record first, because UnregisterStatModifier gives back the bonus of
    // whatever the record still shows as worn.
    _userData.UnequipClothesFromCharacter(clothesId, characterId);
    const ClothesData& clothes = _data.GetClothesData(clothesId);
    if (clothes.StatBuff) {
        UnregisterStatModifier(clothes, characterId);
    }
    _eventBus->DispatchSync(
        ClothesEquippedChanged{.CharacterId = characterId, .ClothesId = clothes.Id, .Equipped = false});
}

void ClothesServiceLogic::CheckRestrictionsAndUnequipIfNeeded(const ClothesData& clothes,
                                                              const CharacterId& characterId) {
    CheckAndApplyCategoryRestrictions(clothes.Category, characterId);
    CheckAndApplySubCategoryRestrictions(clothes.SubCategoryId, characterId);
}

void ClothesServiceLogic::CheckAndApplyCategoryRestrictions(const ClothesCategory& category,
                                                            const CharacterId& characterId) {
    // Only the rules of the piece going on are read, and at most one worn piece comes off for each
    // excluded category.
    for (const ClothesCategory& excluded : _data.GetCategoryRestrictions(category)) {
        if (const auto worn = _userData.GetEquippedClothesWithCategory(excluded, characterId)) {
            UnequipClothesFromCharacter(*worn, characterId);
        }
    }
}

void ClothesServiceLogic::CheckAndApplySubCategoryRestrictions(const ClothesSubCategoryId& subCategory,
                                                               const CharacterId& characterId) {
    for (const ClothesSubCategoryId& excluded : _data.GetSubCategoryRestrictions(subCategory)) {
        if (const auto worn = _userData.GetEquippedClothesWithSubCategory(excluded, characterId)) {
            UnequipClothesFromCharacter(*worn, characterId);
        }
    }
}

void ClothesServiceLogic::RegisterStatModifierIfNeeded(const ClothesData& clothes, const CharacterId& characterId) {
    if (clothes.StatBuff) {
        _statModifiers->Register(std::make_shared<AddValueToStatModifier>(
            GetModifierId(clothes, characterId), characterId, *clothes.StatBuff, clothes.StatIncreaseAmount));
    }
}

/// Unregistering also takes the bonuses of the other worn pieces that share the id, so those are given back.
void ClothesServiceLogic::UnregisterStatModifier(const ClothesData& clothes, const CharacterId& characterId) {
    const int modifierId = GetModifierId(clothes, characterId);
    _statModifiers->Unregister(characterId, *clothes.StatBuff, modifierId);
    // Picking pieces by this stat makes sure that GetModifierId finds one in them. If a top and
    // shoes share id 2 and the shoes come off, both bonuses go and the top's is registered again.
    for (const ClothesData& other : _data.GetClothesWithStatBuff(*clothes.StatBuff)) {
        if (GetModifierId(other, characterId) == modifierId &&
            _userData.AreClothesEquippedToCharacter(other.Id, characterId)) {
            RegisterStatModifierIfNeeded(other, characterId);
        }
    }
}

std::vector<ClothesData> ClothesServiceLogic::GetOwnedClothesForCharacter(const CharacterId& characterId) const {
    std::vector<ClothesData> owned = _data.GetAllClothesForCharacter(characterId);
    std::erase_if(owned, [&](const ClothesData& clothes) { return !IsClothesOwned(clothes.Id); });
    return owned;
}

int ClothesServiceLogic::GetAmountOfClothesOwned(const ClothesId& clothesId) const {
    return _inventoryService->GetResourceAmount(clothesId);
}

/// She is never asked for what she owns nothing of, such as shoes whose only pair an update took away.
std::vector<ClothesCategory> ClothesServiceLogic::GetMissingClothes(const CharacterId& characterId) const {
    std::vector<ClothesCategory> missing = MissingFromTheOutfit(characterId);
    std::erase_if(missing, [&](const ClothesCategory& category) { return !OwnsAnyOf(category, characterId); });
    return missing;
}

std::vector<ClothesCategory> ClothesServiceLogic::MissingFromTheOutfit(const CharacterId& characterId) const {
    const auto wears = [&](const ClothesCategory& category) {
        return _userData.AreClothesFromCategoryEquipped(category, characterId);
    };
    std::vector<ClothesCategory> missing;
    if (!wears(ClothesCategory::SHOES)) {
        missing.push_back(ClothesCategory::SHOES);
    }
    // A dress stands in for top and bottom, so only shoes can be missing with it.
    if (wears(ClothesCategory::DRESS)) {
        return missing;
    }
    // A top or a jacket is enough for the upper body. With neither, all three ways to cover it are
    // named, so a character wearing only a bottom gets shoes, top, jacket, dress.
    if (!wears(ClothesCategory::TOP) && !wears(ClothesCategory::JACKET)) {
        missing.insert(missing.end(), {ClothesCategory::TOP, ClothesCategory::JACKET, ClothesCategory::DRESS});
    }
    if (!wears(ClothesCategory::BOTTOM)) {
        missing.push_back(ClothesCategory::BOTTOM);
    }
    return missing;
}

bool ClothesServiceLogic::OwnsAnyOf(const ClothesCategory& category, const CharacterId& characterId) const {
    return std::ranges::any_of(GetOwnedClothesForCharacter(characterId),
                               [&](const ClothesData& clothes) { return clothes.Category == category; });
}

std::vector<ClothesId> ClothesServiceLogic::GetEquippedClothes(const CharacterId& characterId) const {
    return _userData.GetEquippedClothes(characterId);
}

bool ClothesServiceLogic::IsClothesWithTagEquipped(const CharacterId& characterId, const TagId& tagId) const {
    return _userData.AreClothesEquipped(_data.GetClothesWithTag(tagId), characterId);
}

bool ClothesServiceLogic::CanCombineCategories(const ClothesCategory& putOn, const ClothesCategory& worn) const {
    // Depends on the order: if only dress excludes top, a dress over a worn top gives false, a top
    // over a worn dress true. Nothing is taken off here.
    return std::ranges::count(_data.GetCategoryRestrictions(putOn), worn) == 0;
}

bool ClothesServiceLogic::CanCombineSubCategories(const ClothesSubCategoryId& putOn,
                                                  const ClothesSubCategoryId& worn) const {
    return std::ranges::count(_data.GetSubCategoryRestrictions(putOn), worn) == 0;
}

} // namespace Duskmere
