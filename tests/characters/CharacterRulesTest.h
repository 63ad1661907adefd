#pragma once

#include "characters/catalogue/ICharactersService.h"
#include "characters/clothes/IClothesService.h"
#include "characters/inventory/IInventoryService.h"
#include "support/foundation/FoundationTest.h"

namespace Duskmere::Testing {

/// The character side's services over a tiny world of the tests' own, so that balancing the game breaks no test.
/// The heroine and Ash are owned; Birch is not. Change `Config` and `Player`, then `LogIn()`.
class CharacterRulesTest : public FoundationTest {
protected:
    CharacterRulesTest();

    void Give(const std::string& resource, int amount);
    int Held(const std::string& resource) const;

    const CharacterId Heroine = CharacterConstants::MAIN_CHARACTER_ID;
    const CharacterId Ash{"Ash"};
    const CharacterId Birch{"Birch"};

    Handle<ICharactersService> Characters;
    Handle<IInventoryService> Inventory;
    Handle<IClothesService> Clothes;
};

/// The message with which the action fails; empty when it does not.
std::string FailureOf(const std::function<void()>& action);

/// The ids' names, joined by commas.
template <class Id>
std::string NamesOf(const std::vector<Id>& ids) {
    std::string names;
    for (const Id& id : ids) {
        names += (names.empty() ? "" : ",") + id.Name();
    }
    return names;
}

} // namespace Duskmere::Testing
