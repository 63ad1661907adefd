/*
 * Logs in with saved entries of many shapes and checks that each is either read and saved again in
 * the expected form, or refused with an error that names it. The Shapes table holds the cases, and
 * the one test walks through them, changing a single key of a new player's state each time. The
 * constants above the table are the forms that a new or unreadable but tolerated entry takes in
 * the next save.
 */
#include "RulesTest.h"
#include "foundation/framework/login/ILoginService.h"
#include "platform/core/Text.h"

namespace Duskmere {
namespace {

using namespace Testing;

/// One shape of one entry of the saved state, which the backend may send back whatever the game saved. An entry that is
/// neither an object nor an array fails the login, whoever reads it, and so does one that its reader cannot read; the
/// login then names the entry.
struct Shape {
    // The entry's name in the saved state, and also the name that the login error must report.
    const char* Key;
    /// Null: the entry is missing.
    const char* Saved;
    /// What the next save holds under the key, with "NOW" for the time of the login; null where the login fails.
    const char* Resaved;
};

// Read by position: first the time of day, then the weekday. A lone {"Name":"Day"} therefore
// changes the time and leaves MON.
constexpr char NewCalendar[] = R"([{"Name":"Duskmere"},{"Name":"MON"}])";
// Five positions. In the first three, null or {} counts as an empty list, while a number, a text
// or true fails. The fourth must be text, so null fails there. A sixth entry is ignored, but an
// empty array or object in place of the whole fails.
constexpr char NewMissions[] = R"([[],[],[],"[]",",Main"])";
// A new refill time is also given when the entry is an array or lacks the field. A time that can
// be read is kept, and a text that is no time fails the login.
constexpr char NewEnergy[] = R"({"LastEnergyAddition":"NOW"})";
// Exactly two maps: the running subscriptions, then the counts of consumed items. An array of none
// or of three fails, unlike an entry that is missing altogether.
constexpr char NewSubscriptions[] = "[{},{}]";
/// Given anew from what she wears, whatever was saved.
constexpr char BonusOfHerJacket[] =
    R"({"MainHeroine":{"Courage":["{\"Duskmere.Source.Characters.Service.StatModifiers.AddValueToStatModifier\":)"
    R"({\"ModifierId\":579100688,\"CharacterId\":\"MainHeroine\",\"StatModified\":\"Courage\",\"Amount\":1}}"]}})";
// The view's three fields are saved together or not at all: a view with no data and another screen
// type comes back as three nulls, while the queued tutorial beside it is kept.
constexpr char NoQueuedTutorial[] = R"({"QueuedTutorial":null,"NextView":null,"NextViewData":null,"ScreenType":null})";
// Stands in the table as both input and expected output, so it must be written as the game writes
// it, without spaces. ScreenType tells which kind of data NextViewData holds; the same type with
// an array as AreaId fails.
constexpr char QueuedWithView[] =
    R"({"QueuedTutorial":"FirstShop","NextView":"BoroughAreaView","NextViewData":{"AreaId":{"Name":"Docks"}},)"
    R"("ScreenType":"Duskmere.BoroughAreaScreenModelData"})";

// Readers differ in what they tolerate. For most keyed entries an empty array and an empty object
// mean the same, but a filled array in place of an object fails. Unknown fields such as Mood are
// dropped and absent ones filled with 0. In the inventory an amount of 0 disappears and "5"
// becomes 5, while -1 and 1e300 are refused. Tutorials are a set of texts: ["FirstMission", 7,
// "FirstMission"] is saved as ["FirstMission","7"]. A new row needs its Resaved text in compact
// form, because the comparison is by text.
const Shape Shapes[] = {
    {"CalendarUserData", nullptr, NewCalendar},
    {"CalendarUserData", "{}", NewCalendar},
    {"CalendarUserData", R"("Day")", nullptr},
    {"CalendarUserData", R"([null, {"Name": null}])", NewCalendar},
    {"CalendarUserData", R"([{"Name": "Day"}])", R"([{"Name":"Day"},{"Name":"MON"}])"},
    {"CalendarUserData", R"({"slot": {"Name": "Day"}})", nullptr},
    {"CalendarUserData", "[[]]", nullptr},

    {"CharacterServiceUserData", "[]", "{}"},
    {"CharacterServiceUserData", R"({"Ash": {"Level": 2, "Mood": "fine", "m_Stats": {"Charm": {}}}})",
     R"({"Ash":{"Level":2,"Rank":0,"ShardsAmount":0,"BondLevel":0,"BondXp":0,"HangoutCooldown":0,)"
     R"("m_Stats":{"Charm":{"Amount":0}}}})"},
    {"CharacterServiceUserData", R"([{"Level": 1}])", nullptr},
    {"CharacterServiceUserData", R"({"Ash": {"Level": "high"}})", nullptr},
    {"CharacterServiceUserData", R"({"Ash": 1})", nullptr},
    {"CharacterServiceUserData", R"({"Ash": {"Level": 2, "m_Stats": "Charm"}})", nullptr},

    {"CharacterServiceStatModifiersUserData", nullptr, BonusOfHerJacket},
    {"CharacterServiceStatModifiersUserData", "[]", BonusOfHerJacket},
    {"CharacterServiceStatModifiersUserData", R"({"Ash": {"Charm": [5]}})", nullptr},
    {"CharacterServiceStatModifiersUserData", R"({"Ash": {"Charm": ["{\"Curse\": {}}"]}})", nullptr},

    {"ClothesServiceUserData", "7", nullptr},
    {"ClothesServiceUserData", "[]", "{}"},
    {"ClothesServiceUserData", R"({"DenimJacket": ["Quenna"]})", R"({"DenimJacket":["Quenna"]})"},
    {"ClothesServiceUserData", R"(["DenimJacket"])", nullptr},
    {"ClothesServiceUserData", R"({"DenimJacket": "Quenna"})", nullptr},

    {"InventoryServiceUserData", "{}", "[]"},
    {"InventoryServiceUserData", R"("Coins")", nullptr},
    {"InventoryServiceUserData", R"([{"Key": "Coins", "Value": 0}, {"Key": "Stardust", "Value": "5"}])",
     R"([{"Key":"Stardust","Value":5}])"},
    {"InventoryServiceUserData", R"({"Coins": 5})", nullptr},
    {"InventoryServiceUserData", R"([{"Key": "Coins", "Value": -1}])", nullptr},
    {"InventoryServiceUserData", R"([{"Key": "Coins", "Value": 1e300}])", nullptr},

    {"MissionsUserDataService", nullptr, NewMissions},
    {"MissionsUserDataService", R"([null, {}, [], "[]", ",Main", "later"])", NewMissions},
    {"MissionsUserDataService", R"([1, [], [], "[]", ",Main"])", nullptr},
    {"MissionsUserDataService", R"([[], "TheWatch", [], "[]", ",Main"])", nullptr},
    {"MissionsUserDataService", R"([[], [], true, "[]", ",Main"])", nullptr},
    {"MissionsUserDataService", "[]", nullptr},
    {"MissionsUserDataService", "{}", nullptr},
    {"MissionsUserDataService", R"([[], [], [], null, ",Main"])", nullptr},
    {"MissionsUserDataService", R"([{"a": {"Name": "V1"}}, [], [], "[]", ",Main"])", nullptr},

    {"EnergyServiceData", nullptr, NewEnergy},
    {"EnergyServiceData", R"(["2024-05-01T18:30:00Z"])", NewEnergy},
    {"EnergyServiceData", R"({"Refill": "2024-05-01T18:30:00Z"})", NewEnergy},
    {"EnergyServiceData", R"({"LastEnergyAddition": "2024-05-01T18:30:00Z"})",
     R"({"LastEnergyAddition":"2024-05-01T18:30:00Z"})"},
    {"EnergyServiceData", R"({"LastEnergyAddition": "yesterday"})", nullptr},

    {"ActionShopServiceUserData", "{}", "[]"},
    {"ActionShopServiceUserData", R"(["TheWatch,Main"])", R"(["TheWatch,Main"])"},
    {"ActionShopServiceUserData", R"({"a": "TheWatch,Main"})", nullptr},

    {"SubscriptionServiceUserData", nullptr, NewSubscriptions},
    {"SubscriptionServiceUserData", R"("lost")", nullptr},
    {"SubscriptionServiceUserData", "null", nullptr},
    {"SubscriptionServiceUserData", R"([{}, {"Bun": 2}])", R"([{},{"Bun":2}])"},
    {"SubscriptionServiceUserData", "[]", nullptr},
    {"SubscriptionServiceUserData", "{}", nullptr},
    {"SubscriptionServiceUserData", "[{}, {}, {}]", nullptr},
    {"SubscriptionServiceUserData", "[{}, []]", nullptr},

    {"TutorialManagerUserData", nullptr, "[]"},
    {"TutorialManagerUserData", "{}", "[]"},
    {"TutorialManagerUserData", R"("FirstMission")", nullptr},
    {"TutorialManagerUserData", R"({"x": "FirstMission", "y": "FirstShop"})", R"(["FirstMission","FirstShop"])"},
    {"TutorialManagerUserData", R"(["FirstMission", 7, "FirstMission"])", R"(["FirstMission","7"])"},

    {"TutorialTriggerUserData", nullptr, NoQueuedTutorial},
    {"TutorialTriggerUserData", "[]", NoQueuedTutorial},
    {"TutorialTriggerUserData", QueuedWithView, QueuedWithView},
    {"TutorialTriggerUserData",
     R"({"QueuedTutorial": "FirstShop", "NextView": "BoroughAreaView", "ScreenType": "Duskmere.Letter"})",
     R"({"QueuedTutorial":"FirstShop","NextView":null,"NextViewData":null,"ScreenType":null})"},
    {"TutorialTriggerUserData",
     R"({"NextView": "BoroughAreaView", "NextViewData": {"AreaId": []},)"
     R"( "ScreenType": "Duskmere.BoroughAreaScreenModelData"})",
     nullptr},

    {"GameUserDataService", "true", nullptr},
    {"GameUserDataService", "[1]", "[true]"},
    {"GameUserDataService", "[]", nullptr},
    {"GameUserDataService", R"({"accepted": true})", nullptr},
    {"GameUserDataService", R"(["yes"])", nullptr},
};

using SavedShapes = RulesTest;

TEST_F(SavedShapes, EachReaderTakesWhatItCanReadAndALoginFailsOnTheRest) {
    // Copied before the loop, because Player is overwritten for each shape.
    const Json newPlayer = Player;
    for (const auto& [key, saved, resaved] : Shapes) {
        // Adds the key and the saved text to any failure below, as all shapes share the same
        // assertions.
        SCOPED_TRACE(fmt::format("{}: {}", key, saved ? saved : "(missing)"));
        // Undoes the previous shape; otherwise its damaged entry would make the following logins
        // fail too.
        Player = newPlayer;
        if (saved) {
            // The text "null" puts a JSON null under the key, which is not the same as erasing it:
            // for subscriptions null fails the login, whereas a missing entry gives the new
            // player's form.
            Player[key] = ParseJson(saved);
        } else {
            Player.erase(key);
        }
        if (!resaved) {
            try {
                StartSession();
                // Reports without leaving the test, so the remaining shapes are still tried.
                ADD_FAILURE() << "The login took it";
            } catch (const DamagedSavedStateError& damage) {
                // Other kinds of exception are not caught here and fail the test, so a reader's
                // own error has to arrive as this type with the right key.
                EXPECT_EQ(damage.Key, key);
            }
            // There is no usable session after a failed login, so nothing is compared. The next
            // StartSession replaces it.
            continue;
        }
        StartSession();
        // The clock does not move between login and save, so its present time is still that of the
        // login. Texts without "NOW" pass through ReplaceAll unchanged.
        EXPECT_EQ(SavedText(key), ReplaceAll(resaved, "NOW", WriteIsoTime(Clock->UtcNow())));
    }
}

} // namespace
} // namespace Duskmere
