/*
 * Walks the city map from the whole city down to single locations and back, and checks the mission
 * list that lies over an area. One test goes through all the locations in the loaded data, and
 * another reads the view templates as XML without starting the game, so that content, constants
 * and views have to agree. The list tests shape the player with CompleteMissions or content edits,
 * which must precede OpenHub.
 */
#include "CityTest.h"
#include "foundation/game/utils/GlobalStrings.h"
#include "platform/assets/Element.h"
#include "platform/device/Files.h"
#include "platform/scene/Node.h"
#include "platform/scene/SceneManager.h"
#include "platform/widgets/RectTransform.h"
#include "ui/navigation/IScreensNavigationService.h"
#include "world/map/IMapService.h"
#include "world/screens/map/Places.h"

namespace Duskmere::Testing {
namespace {

using namespace testing;
using CityMap = CityTest;
using MissionList = CityTest;

// Contains compares whole strings, so this has to equal the shown text in full, punctuation
// included.
constexpr char NoMissions[] = "No missions here for now. The city still has plenty to do.";

TEST_F(CityMap, LeadsToASecondAreaAndEasesBackToItsBorough) {
    OpenHub();
    // The short last run stops in the middle of the zoom. Shown runs another 0.1 before it reads,
    // so the views are seen about 0.4 after the tap; a much longer run would find the area already
    // open.
    Play("tap City\ntap Manhattan\nrun 1\ntap Midtown\nrun 0.3");
    EXPECT_THAT(Shown("views"), ElementsAre("MainHubView", "CityMapView")) << "the area waits for the zoom";
    // Taken before the area opens and read again after coming back, so it is this same node that
    // has to ease back.
    const auto zoom = Get<SceneManager>().FindNode("Zoom");

    Play("wait The Overdue Library");
    EXPECT_TRUE(Get<IScreensNavigationService>().HasViewCheckpoint("BoroughAreaView"));

    Play("tap TopBarBack\nwait CityMapView\nrun 1");
    // The exact comparison needs the easing to be over, which is what the preceding "run 1" allows
    // for.
    EXPECT_FLOAT_EQ(zoom->LocalScale().x, 7);
    EXPECT_EQ(RectTransform::Of(*zoom).AnchoredPosition(), Vector2(0));
    Play(R"(tap Whole city
            tap Brooklyn
            tap The Waterfront
            tap Comet Market
            wait InsideLocationPopup)");
}

TEST_F(CityMap, GoingBackWhileAnAreaFadesInLeavesTheHubWithItsOwnBars) {
    OpenHub();
    // Nothing waits between the two taps, so Back arrives while the area is still coming in.
    Play("tap GoOut\ntap TopBarBack\nabsent TopBarBack");
    EXPECT_THAT(Shown("views"), ElementsAre("MainHubView"));
}

TEST_F(CityMap, EveryLocationOfTheContentHasAPinThatOpensIt) {
    OpenHub();
    for (const auto& borough : Get<IMapService>().GetCityData()->Boroughs.Values()) {
        for (const auto& [areaId, area] : borough->BoroughAreas) {
            // Opens the area through the navigation service, which reaches all of them without
            // knowing the taps that lead there on the map.
            Places::OpenArea(Get<IScreensNavigationService>(), areaId);
            for (const auto& location : area->Locations.Values()) {
                // The tap goes by the location's name, so a location without a pin of that name
                // fails here.
                Play("tap " + location->Name);
                EXPECT_THAT(Shown("popups"),
                            ElementsAre(location->IsLocked() ? "InsideLockedLocationPopup" : "InsideLocationPopup"));
                // Closed before the next pin, because the check above expects exactly one popup.
                Play("tap CloseButton");
            }
        }
    }
}

/// The values of `attribute` on the elements named `name`, anywhere in the view.
void CollectValues(const Element& element, std::string_view name, std::string_view attribute,
                   std::vector<std::string>& values) {
    // An empty name matches any element. An element that has the name but lacks the attribute adds
    // nothing.
    if (const Attribute* found = element.Find(attribute); found && (name.empty() || element.Name == name)) {
        values.push_back(found->Value);
    }
    // Goes down the whole tree, a parent before its children; the callers compare without regard
    // to order.
    for (const Element& child : element.Children) {
        CollectValues(child, name, attribute, values);
    }
}

std::vector<std::string> ValuesIn(const std::string& view, std::string_view name, std::string_view attribute) {
    const std::string file = "assets/UI/Views/" + view + ".xml";
    std::vector<std::string> values;
    CollectValues(Element::Parse(ReadFile(file), file), name, attribute, values);
    return values;
}

// A place's "_Area_ID" is checked against these areas, so each has its marker on the map and its sheet, and no other.
TEST(CityMapAreas, AreTheOnesThatTheContentCheckAllows) {
    const std::vector<std::string> areas(GlobalStrings::Areas::All.begin(), GlobalStrings::Areas::All.end());
    // The match is one to one, so an area marked twice fails just as one left out or one unknown
    // to the constants does.
    EXPECT_THAT(ValuesIn("CityMapView", "Use", "area"), UnorderedElementsAreArray(areas));
    EXPECT_THAT(ValuesIn("BoroughAreaView", "Item", "value"), UnorderedElementsAreArray(areas));
}

TEST_F(CityMap, AnUnknownAreaShowsNoPins) {
    OpenHub();
    // An id that no borough holds must still open the screen with its mission list, only without
    // pins.
    Places::OpenArea(Get<IScreensNavigationService>(), StringId("Atlantis"));
    Play("wait MissionsList\nabsent OpenLocation");
}

TEST_F(CityMap, ALockedLocationSaysWhatToWear) {
    OpenHub();
    Play(R"(tap City
            tap Brooklyn
            tap The Waterfront
            tap The Penumbra
            wait InsideLockedLocationPopup)");
    EXPECT_THAT(Shown("texts"), IsSupersetOf({"Style Required:", "Glam"}));
    Play("tap Get changed\nwait WardrobeView");
}

TEST_F(MissionList, ShowsOneStoryOrBothAndReturnsToTheChosenTab) {
    CompleteMissions(2);
    OpenHub();
    Play("tap GoOut\nwait The Village");
    // Two missions end Chapter1, so the header stands at the second of two chapters and the third
    // mission, Overdue, is next.
    EXPECT_THAT(Shown("texts"), IsSupersetOf({"CHAPTER 2/2 \"Borrowed Time\"", "Overdue 1/3"}));

    Play(R"(tap ContactMissions
            wait Return to Sender 1/3
            absent Overdue 1/3
            tap Expand
            absent The Village)");
    // Expanded, the list shows both stories whichever tab was chosen.
    EXPECT_THAT(Shown("texts"), IsSupersetOf({"MAIN STORY", "Overdue 1/3", "CONTACT STORIES", "Return to Sender 1/3"}));

    // Folding the list must restore the contact tab, not the main story's, and uncover the pins,
    // since the last tap needs one to land on.
    Play("tap Retract\nwait The Village\nwait Return to Sender 1/3\nabsent Overdue 1/3\ntap Bakery");
}

TEST_F(MissionList, SaysItIsEmptyOnlyWhenNothingIsListed) {
    OpenHub();
    Play("tap GoOut\ntap ContactMissions");
    EXPECT_THAT(Shown("texts"), Contains(NoMissions));
    Play("tap Expand");
    // The contact stories are still empty here, but the main story has an entry, so the notice
    // must go. Both conditions are checked on one snapshot of the texts.
    EXPECT_THAT(Shown("texts"), AllOf(Contains("Thirteen O'Clock 1/2"), Not(Contains(NoMissions))));
}

TEST_F(MissionList, LeavesOutTheStoryOfAContactWhoHasNotJoined) {
    CompleteMissions(2);
    EditContent("new-player.json", [](Json& player) { player["CharacterServiceUserData"].erase("Quenna"); });
    EditContent("config/ContactStories.json", [](Json& rows) {
        // Strips the story's own restriction, so that Quenna's absence is the only reason left to
        // hide it.
        for (const char* column : {"_MRestr_Type", "_MRestr_Value", "_MRestr_Amount"}) {
            rows[0].erase(column);
        }
    });
    OpenHub();
    Play("tap GoOut\ntap ContactMissions");
    EXPECT_THAT(Shown("texts"), Contains(NoMissions));
    Play("tap Park");
    // The mission must be missing from the location as well as from the list: the cards there are
    // activities.
    EXPECT_THAT(CardTitles(), Each(StartsWith("Activity")));
}

} // namespace
} // namespace Duskmere::Testing
