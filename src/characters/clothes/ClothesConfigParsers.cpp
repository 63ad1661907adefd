/*
 * Turns the rows of the clothes configuration into catalogue entries and exclusion rules.
 * ClothesConfigParser builds one ClothesData per row and hands it to the initializer; the two rule
 * readers share LoadRules and differ only in their column names and in the service method they
 * pass.
 */
#include "characters/clothes/ClothesConfigParsers.h"

#include "foundation/game/config/ConfigParserHelper.h"
#include "platform/core/Text.h"

namespace Duskmere {
namespace {

constexpr int NumberOfTags = 2;

} // namespace

void ClothesConfigParser::LoadClothesConfiguration() {
    for (const ConfigRow& row : _config) {
        ClothesData clothes{
            .Id = row.Get<ClothesId>("_ClothesID"),
            .Name = row.Get<std::string>("_ClothesName"),
            .Rarity = row.Get<RarityType>("_ClothesRarity"),
            .Category = row.Get<ClothesCategory>("_ClothesCategory"),
            .SubCategoryId = row.Get<ClothesSubCategoryId>("_ClothesSubcategory"),
            .Wearer = row.Get<CharacterId>("_ClothesCharacter"),
            .StatBuff = row.Find<StatType>("_Stat"),
            .Tags = ConfigParserHelper::GetTags(row, NumberOfTags, "_Clothes"),
        };
        // The amount is read only for a row that names a stat; otherwise it keeps its default 0.
        if (clothes.StatBuff) {
            clothes.StatIncreaseAmount = row.Get<int>("_StatIncrease");
        }
        _initializer.AddClothesData(std::move(clothes));
    }
}

// Kind is deduced from the member pointer. A row of kind X with the list A,B gives the rules X to
// A and X to B, and nothing here adds the reverse. A row without a list is skipped before its kind
// is read.
template <class Kind>
void ClothesRulesConfigParser::LoadRules(std::string_view kindKey, std::string_view listKey,
                                         void (IClothesService::*addRule)(const Kind&, const Kind&)) {
    for (const ConfigRow& row : _config) {
        if (!row.Has(listKey)) {
            continue;
        }
        const auto kind = row.Get<Kind>(kindKey);
        for (const std::string& excluded : Split(row.Get<std::string>(listKey), ',')) {
            (_clothesService.*addRule)(kind, Kind(excluded));
        }
    }
}

void ClothesCategoriesRulesConfigParser::LoadClothesCategoriesRulesConfiguration() {
    LoadRules("_ClothesCategory", "_CantCombineCategoriesAll", &IClothesService::AddCategoryCombinationRestriction);
}

void ClothesSubcategoriesRulesConfigParser::LoadClothesSubcategoriesRulesConfiguration() {
    LoadRules("_ClothesSubcategory", "_CantCombineSubcategoriesAll",
              &IClothesService::AddSubCategoryCombinationRestriction);
}

} // namespace Duskmere
