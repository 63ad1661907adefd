/*
 * Puts a small config and player in place before the services are built, then resolves the ones
 * the tests use. It does not log in: a test first changes Config or Player as it needs, then calls
 * LogIn itself.
 */
#include "CharacterRulesTest.h"

#include "platform/device/Files.h"
#include "support/features/CharacterServices.h"

namespace Duskmere::Testing {

CharacterRulesTest::CharacterRulesTest() {
    Config = ParseJson(ReadFile("tests/characters/data/config.json"));
    Player = ParseJson(ReadFile("tests/characters/data/player.json"));
    BindCharacterServices(Services());
    Services().Build();
    Characters = Services().Resolve<ICharactersService>();
    Inventory = Services().Resolve<IInventoryService>();
    Clothes = Services().Resolve<IClothesService>();
}

void CharacterRulesTest::Give(const std::string& resource, int amount) {
    Inventory->AddReward(ResourceReward(resource, amount), true, {}, {}, {});
}

int CharacterRulesTest::Held(const std::string& resource) const {
    return Inventory->GetResourceAmount(ResourceId(resource));
}

// Catches Error only; an exception of another type goes on to the caller.
std::string FailureOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Error& error) {
        return error.what();
    }
    return "";
}

} // namespace Duskmere::Testing
