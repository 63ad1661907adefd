/*
 * Shapes what the level-up popup shows: a character, two levels and a row for each stat. The
 * opener passes just a character id, and the levels and rows are worked out when the screen
 * starts. The rows hold plain values taken at that time, so they don't follow later changes to the
 * character.
 */
#pragma once

#include "characters/catalogue/ICharactersService.h"
#include "ui/screens/ViewModelBase.h"

namespace Duskmere {

/// A stat before and after a level-up.
class LeveledUpStatBindable final : public BindableObject {
public:
    Property<StatType> Stat{this, "Stat"};
    Property<int> InitialValue{this, "InitialValue"};
    Property<int> FinalValue{this, "FinalValue"};

    LeveledUpStatBindable(StatType stat, int initialValue, int finalValue);
    static void Describe(TypeBuilder<LeveledUpStatBindable>& type);
};

struct LevelUpCharacterPopupViewModelData final : IScreenData {
    // The type is written with its namespace because the member of the same name hides it inside
    // the struct.
    explicit LevelUpCharacterPopupViewModelData(Duskmere::CharacterId characterId)
        : CharacterId(std::move(characterId)) {}

    Duskmere::CharacterId CharacterId;
};

/// The popup that celebrates the level a character has just reached.
class LevelUpCharacterPopupViewModel final : public ViewModelBase {
public:
    Property<Duskmere::CharacterId> CharacterId{this, "CharacterId"};
    Property<int> InitialLevel{this, "InitialLevel"};
    Property<int> FinalLevel{this, "FinalLevel"};
    ListProperty<std::shared_ptr<LeveledUpStatBindable>> Stats{this, "Stats"};

    static void Describe(TypeBuilder<LevelUpCharacterPopupViewModel>& type);

private:
    void OnStart() override;
    void AddStats(const StatCategory& category);

    Injected<ICharactersService> _charactersService;
};

} // namespace Duskmere
