#include "characters/inventory/IInventoryService.h"
#include "support/app/GameTest.h"
#include "world/actions/ISimActionService.h"

namespace Duskmere::Testing {
namespace {

using testing::HasSubstr;

/// The game, for a table of damaged files.
class DamagedGame : public GameTest {
public:
    using GameTest::AssetDamage;
};

/// A file that is the way on: what the player then does, and sees.
struct Damage {
    const char* File;
    DamagedGame::AssetDamage Kind;
    /// What the file is, to name the row.
    const char* What;
    /// Without one, a new player's first story; empty, the hub of a player past the terms; else a story that such
    /// a player begins on the hub.
    const char* Story;
    const char* Journey;
    /// Stories that the journey plays to their end.
    int Played = 0;
};

std::ostream& operator<<(std::ostream& out, const Damage& damage) {
    return out << damage.File;
}

constexpr char StoryBrokeOff[] = R"(wait The story broke off
                                    tap OK
                                    absent The story broke off
                                    tap GoToMission
                                    wait PlayAction)";

using enum DamagedGame::AssetDamage;

const Damage Damages[] = {
    {"Scenes/StoryTeller.xml", RandomBytes, "scene", nullptr, StoryBrokeOff},
    {"Narrative/Missions/Bellringer/Chapter1/ThirteenOClock/TheWatch.xml", RandomBytes, "script", nullptr,
     // Nothing had changed yet, so the player is still on the hub.
     R"(wait The story broke off
        tap OK
        wait MainHubView
        tap Go out
        wait BoroughAreaView)"},
    {"Narrative/SayDialog.xml", RandomBytes, "dialog", nullptr, StoryBrokeOff},
    // Its menu is first needed on the fourth line.
    {"Narrative/MenuDialog.xml", Emptied, "dialog", nullptr,
     R"(wait Gran left me three things
        until The story broke off
        tap OK
        tap GoToMission
        wait PlayAction)"},
    {"Narrative/Characters/Vessaly.xml", Emptied, "character", nullptr, StoryBrokeOff},
    {"Narrative/Characters.xml", RandomBytes, "stage", nullptr, StoryBrokeOff},
    {"Narrative/Canvas.xml", FolderInItsPlace, "canvas", nullptr, StoryBrokeOff},
    // The map opens in its place, and the first story is played from there.
    {"UI/Views/MainHubView.xml", RandomBytes, "hub", nullptr,
     R"(wait This could not open
        tap OK
        wait BoroughAreaView
        tap GoToMission
        tap PlayAction
        wait Gran left me three things)"},
    // The team is chosen on a screen that a story's command opens as it starts: the screen's message is the story's.
    {"UI/Views/CharacterSelectionView.xml", Deleted, "screen", "MothHunt",
     R"(until This could not open
        tap OK
        wait BoroughAreaView
        absent The story broke off
        absent This could not open
        tap GoToMission
        wait PlayAction)"},
    {"Scenes/Battle.xml", Emptied, "scene", "MothHunt",
     R"(until ChooseTeam
        tap ChooseTeam
        tap ConfirmTeam
        tap Fight
        wait The story broke off
        tap OK
        wait BoroughAreaView
        tap GoToMission
        wait PlayAction)"},
    {"UI/Views/WardrobeView.xml", RandomBytes, "screen", "",
     R"(tap Wardrobe
        wait This could not open
        tap OK
        tap Play
        wait StoryTabsView)"},
    // A view model's command opens it.
    {"UI/Views/BoroughAreaView.xml", Deleted, "screen", "",
     R"(tap Go out
        wait This could not open
        tap OK
        wait MainHubView
        tap Play
        wait StoryTabsView)"},
    // The map, which a tutorial points into after the first story: the tutorial gives way.
    {"UI/Views/BoroughAreaView.xml", RandomBytes, "screen", nullptr,
     R"(allow-error not on screen
        until FullRewardListView
        tap OK
        tap Claim
        wait show you round
        tap Got it
        wait moves the clock
        tap Got it
        wait costs energy
        tap Got it
        tap Play
        wait StoryTabsView)",
     1},
};

class DamagedStory : public DamagedGame, public testing::WithParamInterface<Damage> {
protected:
    int Energy() { return Get<IInventoryService>().GetResourceAmount(ResourceId("Energy")); }

    void Begin(const char* story) {
        auto& actions = Get<ISimActionService>();
        actions
            .PlaySimAction(actions.GetActionData(story)->ActionId, std::nullopt, ISimActionService::OwnEnergyCost,
                           nullptr)
            .Forget();
    }
};

TEST_P(DamagedStory, CostsOnlyThatStoryOrScreenAndLeadsOn) {
    const Damage& damage = GetParam();
    DamageAsset(damage.File, damage.Kind);
    if (damage.Story) {
        SkipTerms();
        Play("wait MainHubView\nabsent SplashCanvas");
        if (*damage.Story) {
            Begin(damage.Story);
        }
    } else {
        Play("tap Accept");
    }
    const int energy = Energy();
    Play(Format("allow-error {0}\n{1}", std::filesystem::path(damage.File).replace_extension().string(),
                damage.Journey));
    EXPECT_EQ(Energy(), energy);
    Close();

    EXPECT_THAT(SavedState()["InventoryServiceUserData"].dump(), HasSubstr(R"({"Key":"Energy","Value":40})"));
    const auto played = std::ranges::count_if(
        ReceivedEvents(), [](const Json& event) { return event["common_data"]["event_name"] == "action_completed"; });
    EXPECT_EQ(played, damage.Played) << "A story given up does not count as played";
}

INSTANTIATE_TEST_SUITE_P(Assets, DamagedStory, testing::ValuesIn(Damages),
                         [](const testing::TestParamInfo<Damage>& row) {
                             return Format("{0}{1}", row.param.What, row.index);
                         });

} // namespace
} // namespace Duskmere::Testing
