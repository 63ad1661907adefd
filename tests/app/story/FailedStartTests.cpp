#include "app/story/StoryTest.h"
#include "platform/Engine.h"
#include "platform/reflection/TypeRegistry.h"
#include "ui/screens/StaticScreenViewModel.h"

namespace Duskmere::Testing {
namespace {

using testing::HasSubstr;

/// A part of a screen or a scene that cannot start, as one whose file or row is damaged.
struct FailsToStart final : Component {
    static constexpr char Cause[] = "The part could not start";

    void OnStart() override { throw AssetError(Cause); }
};

/// One that fails as it wakes, before it starts.
struct FailsToWake final : Component {
    void OnEnable() override { throw AssetError(FailsToStart::Cause); }
};

/// A failing part of a whole that the player opens, and how they open it.
struct FailedPart {
    const char* Name;
    /// Where the failing part is put before the game opens.
    std::function<void(class FailedStart&)> Damage;
    /// The story that the player begins on the hub.
    const char* Story;
    /// From the story's beginning to where the player is left.
    const char* Journey;
};

std::ostream& operator<<(std::ostream& out, const FailedPart& row) {
    return out << row.Name;
}

class FailedStart : public StoryTest, public testing::WithParamInterface<FailedPart> {
public:
    FailedStart() {
        Options.Adjust = [before = Options.Adjust](Engine& engine) {
            if (before) {
                before(engine);
            }
            engine.Types().Add<FailsToStart>();
            engine.Types().Add<FailsToWake>();
        };
        Errors.Allow(FailsToStart::Cause);
    }

    using StoryTest::ReplaceAsset;

    /// The scene as the game has it, with a failing node of its own.
    void AddFailingNode(const std::string& scene) {
        std::string xml = ReadFile("assets/" + scene + ".xml");
        xml.insert(xml.rfind("</Scene>"), "<Node name=\"Failing\"><FailsToStart/></Node>");
        ReplaceAsset(scene, xml);
    }

    void LeaveOutTheBattle() {
        EditContent("config/MainStory.json", [](Json& rows) {
            for (Json& row : rows) {
                if (row.value("_A2ID", "") == "MothHunt") {
                    row["_A2_CombatID"] = "Battle_Gone";
                }
            }
        });
        ServeContentUnchecked();
        Errors.Allow("Battle_Gone");
    }
};

constexpr char Nap[] = "GAction_Nap_Alone";

constexpr char IntoTheFight[] = R"(until ChooseTeam
    tap ChooseTeam
    tap ConfirmTeam
    tap Fight
    wait The story broke off)";

/// Whatever whole the failing part belongs to gives up, with its own message, and the player is back in the city with
/// nothing spent or played, on this launch and the next.
TEST_P(FailedStart, GivesUpTheWholeItIsPartOf) {
    GetParam().Damage(*this);
    OpenHub();
    const int energy = Held("Energy");
    Begin(GetParam().Story);
    Play(GetParam().Journey);
    Play(R"(tap OK
            wait BoroughAreaView
            absent The story broke off
            absent This could not open)");
    EXPECT_EQ(Held("Energy"), energy);
    EXPECT_EQ(StoriesCompleted, 0);
    Close();

    OpenHub();
    EXPECT_EQ(Held("Energy"), energy);
    EXPECT_THAT(SavedState()["InventoryServiceUserData"].dump(),
                HasSubstr(Format(R"({{"Key":"Energy","Value":{0}}})", energy)));
}

const FailedPart FailedParts[] = {
    // The team screen, for a battle that the content lacks: the story cannot go on without its fight.
    {"Screen", [](FailedStart& test) { test.LeaveOutTheBattle(); }, "MothHunt", "until This could not open"},
    // The story's shop, which every activity's story opens as it is set up.
    {"Popup",
     [](FailedStart& test) {
         test.ReplaceAsset("UI/Popups/ActionShopPopup", "<Node><StaticScreenViewModel/><FailsToStart/></Node>");
     },
     Nap, "wait This could not open"},
    // A part of a popup that fails as it wakes, before its start.
    {"PopupAsItWakes",
     [](FailedStart& test) {
         test.ReplaceAsset("UI/Popups/ActionShopPopup",
                           "<Node><StaticScreenViewModel/><Node><FailsToWake/></Node></Node>");
     },
     Nap, "wait This could not open"},
    {"StoryAsItIsSetUp", [](FailedStart& test) { test.AddFailingNode("Scenes/StoryTeller"); }, Nap,
     "wait The story broke off"},
    // A part of the script, which starts once the story is under way.
    {"StoryOnTheWay",
     [](FailedStart& test) {
         test.ReplaceAsset(Format("Narrative/GrindingActions/{0}", Nap),
                           R"(<Node name="Test"><Flowchart><Block name="Start"><Say>Hello.</Say></Block></Flowchart>
                              <Node><FailsToStart/></Node></Node>)");
     },
     Nap, "wait The story broke off"},
    {"Battle", [](FailedStart& test) { test.AddFailingNode("Scenes/Battle"); }, "MothHunt", IntoTheFight},
};

INSTANTIATE_TEST_SUITE_P(Wholes, FailedStart, testing::ValuesIn(FailedParts),
                         [](const auto& row) { return std::string(row.param.Name); });

} // namespace
} // namespace Duskmere::Testing
