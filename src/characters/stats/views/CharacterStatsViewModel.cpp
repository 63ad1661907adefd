/*
 * Fills the stats screen when it starts: the screen data gives the character's id, the characters
 * service gives name, level and values, and StatsHelper decides which stats belong to each
 * category.
 */
#include "characters/stats/views/CharacterStatsViewModel.h"

#include "characters/stats/StatsHelper.h"
#include "platform/reflection/TypeBuilder.h"

namespace Duskmere {

void CharacterStatsViewModel::Describe(TypeBuilder<CharacterStatsViewModel>& type) {
    using Self = CharacterStatsViewModel;
    type.Base<ViewModelBase>();
    type.Properties<&Self::CharacterName, &Self::Level, &Self::StatCategories>();
    type.Inject<&Self::_charactersService>();
}

void CharacterStatsViewModel::OnStart() {
    const auto& character =
        _charactersService->GetConfiguration(GetScreenData<CharacterStatsScreenModelData>()->CharacterId);
    CharacterName = character.Name;
    Level = _charactersService->GetLevel(character.Id);
    // The order of these calls is the order of the categories in the list.
    AddCategory(character, StatCategory::SIMULATION);
    AddCategory(character, StatCategory::COMBAT);
}

void CharacterStatsViewModel::AddCategory(const CharacterBaseConfiguration& character, const StatCategory& category) {
    std::vector<std::shared_ptr<StatBindable>> rows;
    for (const StatType& stat : StatsHelper::GetStatTypesFromCategory(category)) {
        // Skips stats that the character's configuration lacks. One with only ATTACK and HEALTH
        // gets two rows under "Combat" and no "Simulation" heading, as a category without rows is
        // left out.
        if (character.BaseStats.Contains(stat)) {
            rows.push_back(
                std::make_shared<StatBindable>(stat, _charactersService->GetScaledStatValue(character.Id, stat)));
        }
    }
    if (!rows.empty()) {
        StatCategories->Add(std::make_shared<StatCategoryBindable>(StatsHelper::GetName(category), std::move(rows)));
    }
}

} // namespace Duskmere
