/*
 * Checks the rules around actions: when a callback runs and what energy is spent, which
 * restrictions hold, what a tooltip may contain, and how boroughs share an area. The tests run on
 * RulesTest under another name; StartSession comes before any service is used, and a change to
 * Config comes before StartSession. Stories lets a test decide when a story ends and whether it
 * was aborted, so that the state can be checked on both sides of that moment.
 */
#include "RulesTest.h"
#include "foundation/game/restrictions/IRestrictionFactory.h"
#include "platform/core/ReportedError.h"
#include "world/map/IMapService.h"
#include "world/tooltips/ISpecialTooltipFactory.h"

namespace Duskmere {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

using Actions = RulesTest;

TEST_F(Actions, AHangoutRunsItsCallbackOnlyAfterACompletedStory) {
    StartSession();
    int hangouts = 0;
    // The aborted story goes first. The check for 0 in the second pass then shows that its end ran
    // nothing, and the final 1 comes from the completed story alone.
    for (const bool aborted : {true, false}) {
        Get<ISimActionService>()
            .PlayHangoutSimAction(Action("GAction_Picnic_Invite")->ActionId, std::nullopt, CharacterId("Quenna"),
                                  ISimActionService::OwnEnergyCost, [&] { ++hangouts; })
            .Result();
        EXPECT_EQ(hangouts, 0);
        Stories->End(aborted);
    }
    EXPECT_EQ(hangouts, 1);
    // What both launches leave together. The next test pays 1 and ends at 39, which fits a start
    // of 40.
    EXPECT_EQ(Held("Energy"), 37);
}

TEST_F(Actions, ATriggeredActionCostsWhatWasAskedAndKeepsAViewThatIsAlreadyChosen) {
    StartSession();
    Bus->DispatchSync(TriggerSimActionEvent{.SimActionId = Action("BreadAndAnswers")->ActionId, .EnergyCost = 1});
    // Chosen while the story is still running, so its end is what could overwrite the choice.
    Get<MainHubInitialViewSetter>().SetNextView("ContactListView");
    Stories->End(false);

    EXPECT_EQ(Held("Energy"), 39);
    EXPECT_EQ(Get<MainHubInitialViewSetter>().NextView().Id, "ContactListView");
}

TEST_F(Actions, OneWithoutAScriptIsRefusedWithAMessageBeforeTheHubIsLeft) {
    StartSession();
    Stories->HasScripts = false;
    const int energy = Held("Energy");

    // It fails whoever launched it, such as a tutorial's step, once the player has been told.
    EXPECT_THROW(Begin("TheWatch"), Platform::ReportedError);
    // Empty until a story begins, so this shows that none did.
    EXPECT_FALSE(Stories->End);
    EXPECT_EQ(Stories->ReturnsToTheHub, 0);
    EXPECT_THAT(Messages->Titles, ElementsAre("The story broke off"));
    EXPECT_EQ(Held("Energy"), energy);
}

TEST_F(Actions, ARestrictionHoldsFromItsThresholdOnAndAnUnknownOneAlways) {
    StartSession();
    IRestrictionFactory& factory = Get<IRestrictionFactory>();
    // Type, value, amount and whether it holds. Smarts holds at 3 and fails at 4, so a restriction
    // is met while the amount is no more than the player has. Clothes tags ignore the amount:
    // Casual holds at 99, Glam fails at 0. The lower-case "stats" is an unknown type, which holds
    // and logs an error.
    const std::tuple<const char*, const char*, int, bool> cases[] = {
        {"Stats", "Smarts", 3, true},     {"Stats", "Smarts", 4, false},         {"ClothesTag", "Casual", 99, true},
        {"ClothesTag", "Glam", 0, false}, {"CharacterLevel", "Quenna", 1, true}, {"CharacterLevel", "Ilo", 1, false},
        {"BondLevel", "Quenna", 1, true}, {"BondLevel", "Quenna", 2, false},     {"stats", "Smarts", 99, true},
    };
    for (const auto& [type, value, amount, holds] : cases) {
        EXPECT_EQ(factory.GetRestriction(type, value, amount)->IsFulfilled(), holds) << type << ' ' << value;
    }
    // Unlike an unknown type, an action that is not unique gives a restriction that does not hold.
    EXPECT_FALSE(factory.GetUniqueActionCompletedRestriction(Action("GAction_Nap_Alone")->ActionId)->IsFulfilled());
    // Exactly these two, in this order, so the eight cases of known types logged nothing.
    EXPECT_THAT(Logs.TakeErrors(),
                ElementsAre("Restriction type stats is not supported", "GAction_Nap_Alone isn't a uniqueAction"));
}

TEST_F(Actions, ATooltipTakesAtMostOnePlaceholder) {
    StartSession();
    const auto tooltip = [&](const char* text) {
        return Get<ISpecialTooltipFactory>().GetSpecialTooltip(Action("GAction_BakeryCounter_Alone"), text);
    };
    EXPECT_EQ(tooltip("Fresh daily")->GetSpecialTooltip(), "Fresh daily");
    // The same placeholder twice counts as two, and is refused when the tooltip is made, before
    // its text is asked for.
    EXPECT_THAT([&] { tooltip("{SpecialShopItem} {SpecialShopItem}"); },
                ThrowsMessage<NotSupportedError>(HasSubstr("more than one parameter")));
    // Doubled braces are an error, not a way to write a literal brace.
    EXPECT_THAT([&] { tooltip("{{SpecialShopItem}}"); }, ThrowsMessage<ArgumentError>(HasSubstr("mismatch")));
}

TEST_F(Actions, TwoBoroughsThatNameOneAreaShareAllOfItsLocations) {
    // Moves the last place into an area of Borough1. The loop below needs that row to belong to
    // Borough2.
    Config["New York"].back()["_Area_ID"] = "Borough1_Area 1";
    StartSession();
    const IMapService& map = Get<IMapService>();

    // Reads the expected ids from the config itself, in row order, so the test need not change
    // with the content. A row without the column is passed over.
    const auto rowsWith = [&](const char* section, const char* column, const char* value, const char* id) {
        std::vector<std::string> ids;
        for (const Json& row : Config[section]) {
            if (row.value(column, "") == value) {
                ids.push_back(row[id].get<std::string>());
            }
        }
        return ids;
    };
    const auto names = [](const auto& ids) {
        std::vector<std::string> texts;
        for (const auto& id : ids) {
            texts.push_back(id.Name());
        }
        return texts;
    };
    const std::size_t placesInTheArea = rowsWith("New York", "_Area_ID", "Borough1_Area 1", "_Place_ID").size();
    for (const char* borough : {"Borough1", "Borough2"}) {
        // Each borough must list the whole area, not just the places from its own rows.
        EXPECT_EQ(map.GetBorough(StringId(borough))->GetArea(StringId("Borough1_Area 1"))->Locations.size(),
                  placesInTheArea);
    }
    // Compared as lists, so the actions must also keep the order of their rows.
    EXPECT_EQ(names(map.GetLocation(LocationId("Borough1_Area1_Park"))->GrindingActions),
              rowsWith("GrindingActions", "_Place_ID", "Borough1_Area1_Park", "_GActionID"));
    // An unknown place gives an empty result instead of throwing.
    EXPECT_FALSE(map.GetLocation(LocationId("Atlantis")));
}

} // namespace

} // namespace Duskmere
