#include "characters/inventory/IInventoryService.h"
#include "foundation/framework/userstate/IUserStateSaver.h"
#include "platform/core/Text.h"
#include "support/app/GameTest.h"
#include "world/actions/ISimActionService.h"

namespace Duskmere::Testing {
namespace {

using testing::HasSubstr;

/// The game's own copy of the assets, of which a file is damaged.
class DamagedCopy : public GameTest {
public:
    using GameTest::AssetDamage;
};

/// Who opens the damaged copy.
enum class Player {
    /// Opens it for the first time and accepts the terms, which leads into the first story.
    New,
    /// Has accepted the terms already, and so opens on the hub.
    Returning,
};

/// What the player is left with.
enum class Ending {
    /// The journey goes on to something that leads on: the file cost only itself, or the story or screen that needs it.
    PlaysOn,
    /// The game says that it cannot go on, and closes after OK.
    ClosesAfterOk,
    /// Not even the message can show: the game ends at once with the cause.
    EndsAtOnce,
};

struct DamagedFile {
    const char* Name;
    const char* File;
    DamagedCopy::AssetDamage Damage;
    Player Who;
    /// Played from where the player starts: a new player's first line, a returning player's hub, or the game's launch
    /// when it does not play on (where its last line is the one that the game ends during).
    const char* Journey;
    Ending End;
    /// A story that the returning player begins on the hub before the journey.
    const char* Begins = nullptr;
    /// Stories that the journey plays to their end.
    int Played = 0;
    /// A second file, deleted, where it takes two to show a way of ending.
    const char* AlsoDeleted = nullptr;
    /// What the end names, where nothing names the file by its path; else its path.
    const char* Cause = nullptr;
};

std::ostream& operator<<(std::ostream& out, const DamagedFile& row) {
    return out << row.File;
}

/// The first lines, with the heroine's voice and the tap of each line.
constexpr char FirstLines[] = R"(wait Gran left me three things
    until The third bell rang
    tap It was the subway.
    wait I suppose that is a pigeon)";

/// To the end of the first story, and Vessaly's first words in the city.
constexpr char FirstStoryAndGuide[] = R"(until FullRewardListView
    wait Task completed!
    tap Continue
    wait show you round
    tap Got it)";

/// From the hub to a story that can be played.
constexpr char HubWayOn[] = "wait 40/40\ntap GoOut\nwait The Village";

constexpr char CannotGoOn[] = "wait Duskmere cannot go on\nwait Nothing you have played is lost";

constexpr char StoryBrokeOff[] = R"(wait The story broke off
    tap OK
    absent The story broke off
    tap GoToMission
    wait PlayAction)";

class DamagedAsset : public DamagedCopy, public testing::WithParamInterface<DamagedFile> {
protected:
    DamagedAsset() {
        DamageAsset(GetParam().File, GetParam().Damage);
        if (GetParam().AlsoDeleted) {
            DamageAsset(GetParam().AlsoDeleted, AssetDamage::Deleted);
            Errors.Allow("Not even the message could show");
            Errors.Allow(std::filesystem::path(GetParam().AlsoDeleted).replace_extension().string());
        }
        if (GetParam().Who == Player::Returning) {
            SkipTerms();
        }
        // Logged with the file, whatever it was that failed to read it.
        Errors.Allow(Cause());
    }

    /// What it is loaded by: a fault names it so when the file is not there.
    static std::string PathOfTheFile() { return std::filesystem::path(GetParam().File).replace_extension().string(); }
    static std::string Cause() { return GetParam().Cause ? GetParam().Cause : PathOfTheFile(); }
    /// What the second damaged file, if any, is loaded by, which an end may name in the first one's place.
    static std::string AlsoDeleted() {
        return GetParam().AlsoDeleted ? std::filesystem::path(GetParam().AlsoDeleted).replace_extension().string()
                                      : Cause();
    }

    int Energy() { return Get<IInventoryService>().GetResourceAmount(ResourceId("Energy")); }

    /// Where the journey starts from: the first story, or the hub with the row's story begun.
    void GoToTheStart() {
        if (GetParam().Who == Player::New) {
            Play("tap Accept");
            return;
        }
        Play("wait MainHubView\nabsent SplashCanvas");
        if (GetParam().Begins) {
            auto& actions = Get<ISimActionService>();
            actions
                .PlaySimAction(actions.GetActionData(GetParam().Begins)->ActionId, std::nullopt,
                               ISimActionService::OwnEnergyCost, nullptr)
                .Forget();
        }
    }

    /// Nothing is spent or lost, and a story given up does not count as played.
    void PlayOn() {
        GoToTheStart();
        const int energy = Energy();
        Play(GetParam().Journey);
        EXPECT_EQ(Energy(), energy);
        // Vessaly's tour goes on past the end of that journey.
        if (GetParam().Journey != std::string_view(FirstStoryAndGuide)) {
            EXPECT_FALSE(Get<IUserStateSaver>().Paused()) << "A tutorial still holds saving, for what will not come";
        }
        Close();

        EXPECT_THAT(SavedState()["InventoryServiceUserData"].dump(), HasSubstr(R"({"Key":"Energy","Value":40})"));
        const auto played = std::ranges::count_if(ReceivedEvents(), [](const Json& event) {
            return event["common_data"]["event_name"] == "action_completed";
        });
        EXPECT_EQ(played, GetParam().Played) << "A story given up does not count as played";
    }

    /// What the host prints as the game ends: a failure that stops the game while it opens (the project-wide context),
    /// or one that it ends with on the way.
    std::string CauseOfTheEnd() {
        const std::string_view journey = GetParam().Journey;
        const auto lastLine = journey.rfind('\n') + 1;
        if (lastLine > 0) {
            Play(journey.substr(0, lastLine));
        }
        try {
            const Platform::Json answer = Try(journey.substr(lastLine));
            EXPECT_TRUE(HasClosed());
            return answer.value("error", "");
        } catch (const std::exception& failure) {
            return failure.what();
        }
    }
};

TEST_P(DamagedAsset, CostsAtMostItselfOrTheStoryOrScreenThatNeedsIt) {
    switch (GetParam().End) {
    case Ending::PlaysOn: PlayOn(); break;
    case Ending::ClosesAfterOk:
        Play(GetParam().Journey);
        Play("absent This could not open"); // one message: the one that closes
        // The path may break after each slash.
        EXPECT_THAT(ReplaceAll(Play("state")["texts"].dump(), "\u200B", ""),
                    testing::AnyOf(HasSubstr(Cause()), HasSubstr(AlsoDeleted())));
        Try("tap OK");
        EXPECT_TRUE(HasClosed());
        Play(CannotGoOn); // on the next launch too, until the file is mended
        break;
    case Ending::EndsAtOnce: EXPECT_THAT(CauseOfTheEnd(), HasSubstr(Cause())); break;
    }
}

using enum DamagedCopy::AssetDamage;
using enum Player;
using enum Ending;

/// A fight whose story is given up as it begins: OK leads back to the city, where its mission can be played again.
constexpr const char* FightGivenUp = R"(until ChooseTeam
    tap ChooseTeam
    tap ConfirmTeam
    tap Fight
    wait The story broke off
    tap OK
    wait BoroughAreaView
    tap GoToMission
    wait PlayAction)";

const DamagedFile DamagedFiles[] = {
    // Sounds, pictures and animations cost only themselves.
    {"TapSound", "Sounds/Story/Tap.wav", RandomBytes, New, FirstLines, PlaysOn},
    {"HeroineVoice", "Sounds/Story/MainHeroine.wav", Deleted, New, FirstLines, PlaysOn},
    {"SplashPicture", "Art/Splash/Splash.svg", Emptied, New, FirstLines, PlaysOn},
    {"SplashEmblem", "Art/Splash/Emblem.svg", Deleted, New, FirstLines, PlaysOn},
    {"TimeSlot", "Art/TimeSlots/Day.svg", Deleted, Returning, HubWayOn, PlaysOn},
    {"EnergyIcon", "Images/UI/Resources/Energy.svg", RandomBytes, Returning, HubWayOn, PlaysOn},
    {"GuidePortrait", "Characters/Vessaly/UI/Vessaly_portrait.svg", FolderInItsPlace, New, FirstStoryAndGuide, PlaysOn,
     nullptr, 1},
    {"CharacterAnimator", "Characters/Vessaly/Animations/Vessaly.xml", RandomBytes, New, FirstStoryAndGuide, PlaysOn,
     nullptr, 1},
    {"ScreenAnimations", "UI/Animations/ViewBase.xml", Emptied, New, FirstStoryAndGuide, PlaysOn, nullptr, 1},

    // A story that cannot build its scene, script, dialog, character, stage or canvas is given up.
    {"StoryScene", "Scenes/StoryTeller.xml", RandomBytes, New, StoryBrokeOff, PlaysOn},
    // Nothing had changed yet, so the player is still on the hub.
    {"FirstScript", "Narrative/Missions/Bellringer/Chapter1/ThirteenOClock/TheWatch.xml", RandomBytes, New,
     R"(wait The story broke off
        tap OK
        wait MainHubView
        tap Go out
        wait BoroughAreaView)",
     PlaysOn},
    {"SayDialog", "Narrative/SayDialog.xml", RandomBytes, New, StoryBrokeOff, PlaysOn},
    // Its menu is first needed on the fourth line.
    {"MenuDialog", "Narrative/MenuDialog.xml", Emptied, New,
     R"(wait Gran left me three things
        until The story broke off
        tap OK
        tap GoToMission
        wait PlayAction)",
     PlaysOn},
    {"GuideCharacter", "Narrative/Characters/Vessaly.xml", Emptied, New, StoryBrokeOff, PlaysOn},
    {"Stage", "Narrative/Characters.xml", RandomBytes, New, StoryBrokeOff, PlaysOn},
    {"StoryCanvas", "Narrative/Canvas.xml", FolderInItsPlace, New, StoryBrokeOff, PlaysOn},
    // The fight's story is given up when the fight's scene cannot be built.
    {"BattleScene", "Scenes/Battle.xml", Emptied, Returning, FightGivenUp, PlaysOn, "MothHunt"},

    // The fight's skills are a story of its own, which its scene starts as it starts: the fight's story is given up.
    {"FightSkills", "Narrative/Combat/CombatSkillsMenu.xml", Emptied, Returning, FightGivenUp, PlaysOn, "MothHunt"},
    // The tour leads into a story that cannot be told: the tour ends with it, and the city is the player's again.
    {"StoryTheTourLeadsTo", "Narrative/Missions/Bellringer/Chapter1/ThirteenOClock/BreadAndAnswers.xml", RandomBytes,
     New,
     R"(until FullRewardListView
        wait Task completed!
        tap Continue
        wait show you round
        tap Got it
        wait moves the clock
        tap Got it
        wait costs energy
        tap Got it
        tap GoToMission
        tap PlayAction
        wait The story broke off
        tap OK
        absent The story broke off
        tap Story
        wait StoryTabsView)",
     PlaysOn, nullptr, 1},

    // A screen that cannot open says so, and the player is left where they were.
    // The map opens in its place, and the first story is played from there.
    {"HubScreen", "UI/Views/MainHubView.xml", RandomBytes, New,
     R"(wait This could not open
        tap OK
        wait BoroughAreaView
        tap GoToMission
        tap PlayAction
        wait Gran left me three things)",
     PlaysOn},
    // The team is chosen on a screen that a story's command opens as it starts: the screen's message is the story's.
    {"TeamSelection", "UI/Views/CharacterSelectionView.xml", Deleted, Returning,
     R"(until This could not open
        tap OK
        wait BoroughAreaView
        absent The story broke off
        absent This could not open
        tap GoToMission
        wait PlayAction)",
     PlaysOn, "MothHunt"},
    {"Wardrobe", "UI/Views/WardrobeView.xml", RandomBytes, Returning,
     R"(tap Wardrobe
        wait This could not open
        tap OK
        tap Play
        wait StoryTabsView)",
     PlaysOn},
    // A view model's command opens it.
    {"MapFromTheHub", "UI/Views/BoroughAreaView.xml", Deleted, Returning,
     R"(tap Go out
        wait This could not open
        tap OK
        wait MainHubView
        tap Play
        wait StoryTabsView)",
     PlaysOn},
    // The map, which a tutorial points into after the first story: the tutorial gives way.
    {"MapAfterTheFirstStory", "UI/Views/BoroughAreaView.xml", RandomBytes, New,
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
     PlaysOn, nullptr, 1},

    // The place that the tour sends the player to: the tour ends, instead of asking for Go again and again.
    {"PlaceTheTourOpens", "UI/Popups/InsideLocationPopup.xml", Emptied, New,
     R"(allow-error not on screen
        until FullRewardListView
        wait Task completed!
        tap Continue
        wait show you round
        tap Got it
        wait moves the clock
        tap Got it
        wait costs energy
        tap Got it
        tap GoToMission
        wait This could not open
        tap OK
        absent Tap Go.
        absent Tap Play.
        tap Story
        wait StoryTabsView)",
     PlaysOn, nullptr, 1},

    // The shell: the game says that it cannot go on, or if not even that can show, ends at once with the cause.
    {"SplashScene", "Scenes/Splash.xml", RandomBytes, New, CannotGoOn, ClosesAfterOk},
    {"Terms", "UI/Views/GDPRView.xml", Deleted, New, CannotGoOn, ClosesAfterOk},
    {"Bars", "UI/Bars/Bars.xml", RandomBytes, Returning, CannotGoOn, ClosesAfterOk},
    {"HubScene", "Scenes/Game.xml", Emptied, Returning, CannotGoOn, ClosesAfterOk},
    // Without the hub and the map in its place, nothing would lead anywhere; the end names the map, which failed last.
    {"HubAndMap", "UI/Views/MainHubView.xml", RandomBytes, Returning, CannotGoOn, ClosesAfterOk, nullptr, 0,
     "UI/Views/BoroughAreaView.xml"},
    {"BarsWithoutMessages", "UI/Bars/Bars.xml", Emptied, Returning, "wait MainHubView", EndsAtOnce, nullptr, 0,
     "UI/Popups/GlobalMessageCanvas.xml"},
    // The popups' frame, first needed when the first story opens the shop's popup: the story is given up, and then
    // not even the message can show.
    {"KitOfTheMessage", "UI/Kit/Popup.xml", Deleted, New, "tap Accept\nwait Gran left me three things", EndsAtOnce},
    {"Kit", "UI/Kit/PrimaryButton.xml", FolderInItsPlace, New, "wait Accept", EndsAtOnce},
    {"Theme", "UI/Kit/Dusk.theme.xml", RandomBytes, New, "wait Accept", EndsAtOnce},
    {"ThemeGone", "UI/Kit/Dusk.theme.xml", Deleted, New, "wait Accept", EndsAtOnce},
};

INSTANTIATE_TEST_SUITE_P(Assets, DamagedAsset, testing::ValuesIn(DamagedFiles),
                         [](const auto& row) { return std::string(row.param.Name); });

} // namespace
} // namespace Duskmere::Testing
