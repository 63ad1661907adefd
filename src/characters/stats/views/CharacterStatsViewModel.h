/*
 * Declares the character stats screen and the data needed to open it. Only the character's id is
 * passed in; the view model looks up the rest when it starts.
 */
#pragma once

#include "characters/stats/views/StatBindables.h"
#include "ui/screens/ViewModelBase.h"

namespace Duskmere {

struct CharacterStatsScreenModelData final : IScreenData {
    explicit CharacterStatsScreenModelData(Duskmere::CharacterId characterId) : CharacterId(std::move(characterId)) {}

    Duskmere::CharacterId CharacterId;
};

/// The screen that lists and explains all the stats of one character.
class CharacterStatsViewModel final : public ViewModelBase {
public:
    Property<std::string> CharacterName{this, "CharacterName"};
    Property<int> Level{this, "Level"};
    ListProperty<std::shared_ptr<StatCategoryBindable>> StatCategories{this, "StatCategories"};

    static void Describe(TypeBuilder<CharacterStatsViewModel>& type);

private:
    void OnStart() override;
    void AddCategory(const CharacterBaseConfiguration& character, const StatCategory& category);

    // Registered for injection in Describe, so it is used from OnStart on and not during
    // construction.
    Injected<ICharactersService> _charactersService;
};

} // namespace Duskmere
