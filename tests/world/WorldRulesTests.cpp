/*
 * Checks edge cases of the world's rules: saved ids, calendar days, map tags, restrictions, energy
 * timing, backgrounds and environments. The fixture binds the services, logs a new player in and
 * keeps the calendar, the energy service and a restriction factory for the cases. Each case is a
 * function that returns its result as text, and one loop runs them in order and compares the
 * texts. They share one fixture, so the calendar, clock and energy settings that one case changes
 * stay changed for those after it.
 */
#include "characters/inventory/InventoryService.h"
#include "databinding/contexts/ProxyDataContext.h"
#include "foundation/game/config/ConfigParserHelper.h"
#include "platform/scene/Instantiator.h"
#include "support/foundation/FoundationTest.h"
#include "ui/loading/IAssetsLoaderService.h"
#include "world/calendar/CalendarService.h"
#include "world/energy/EnergyService.h"
#include "world/environments/EnvironmentService.h"
#include "world/map/MapConfigParser.h"
#include "world/map/binders/LocationImageBinders.h"
#include "world/restrictions/RestrictionFactory.h"

namespace Duskmere::Testing {
namespace {

/// Counts how often it is asked.
struct AskedRestriction final : IRestriction {
    explicit AskedRestriction(bool holds) : Holds(holds) {}

    bool IsFulfilled() const override {
        ++Asked;
        return Holds;
    }
    std::string RestrictionType() const override { return "Asked"; }

    bool Holds;
    // Mutable, because IsFulfilled is const and still has to count.
    mutable int Asked = 0;
};

/// Gives each narrative environment as a bare node that can stand for a data context; it has nothing else.
class BareEnvironments final : public Object, public IAssetsLoaderService {
public:
    explicit BareEnvironments(Handle<Instantiator> instantiator) : _instantiator(std::move(instantiator)) {}

    // The node is named after the environment's id, so two environments of one id give two nodes
    // of the same name under the parent.
    Node& GetNarrativeEnvironment(const EnvironmentId& environmentId, Node* parent) override {
        Node& environment = _instantiator->CreateNode(environmentId.Name(), parent);
        environment.AddComponent<ProxyDataContext>();
        return environment;
    }

    // This and the other members that throw make a test fail plainly if it strays into content
    // that the bare environments don't have.
    void SetupInstantiator(Handle<Instantiator>) override { throw NotSupportedError("Not in these tests"); }
    Node& Get3DEnvironmentObject(const std::string&, Node*) override { throw NotSupportedError("Not in these tests"); }
    Node& GetCharacterObject(const CharacterId&, Node*) override { throw NotSupportedError("Not in these tests"); }
    std::shared_ptr<AnimatorController> GetCharacterAnimator(const CharacterId&, const std::string&) override {
        throw NotSupportedError("Not in these tests");
    }
    Node& GetActionShopItem(const ActionShopItemId&, Node*) override { throw NotSupportedError("Not in these tests"); }

private:
    Node& GetClothesNode(const ClothesCategory&, const ClothesId&) override {
        throw NotSupportedError("Not in these tests");
    }
    Node& GetBodyPartNode(const CharacterId&, const std::string&, const std::string&) override {
        throw NotSupportedError("Not in these tests");
    }

    Handle<Instantiator> _instantiator;
};

/// The world's own services over the foundation, logged in with the game's content and a new player.
class WorldRulesTest : public FoundationTest {
protected:
    // The order matters: the bindings come before Build, and the services are resolved after the
    // login. The factory gets nothing but the calendar, so the cases can use it just for
    // restrictions that need no other service.
    WorldRulesTest() {
        Services().Bind<InventoryService>().As<IInventoryService>();
        Services().Bind<EnergyService>().As<IEnergyService>();
        Services().Bind<CalendarService>().As<ICalendarService>();
        Services().Build();
        LogIn();
        Calendar = Services().Resolve<ICalendarService>();
        Energy = Services().Resolve<IEnergyService>();
        Restrictions = std::make_shared<RestrictionFactory>(nullptr, nullptr, nullptr, Calendar);
    }

    /// A section of one row.
    const ConfigSection& Section(const std::string& name, std::string_view row) {
        // The row is passed as an argument and not as part of the format, so its own braces are
        // left alone.
        _config[name] = ParseJson(Format("[{0}]", row));
        _section = ConfigSection(_config, name);
        // Refers to a member that the next call overwrites, so a section has to be used before
        // another one is asked for.
        return _section;
    }

    // Result has to be named by the caller, since it can't be deduced from a lambda. Other
    // exceptions than the one for the range pass through and fail the test.
    template <class Result>
    static std::string OrOutOfRange(const std::function<Result()>& ask) {
        try {
            return Format("{0}", ask());
        } catch (const ArgumentOutOfRangeError&) {
            return "out of range";
        }
    }

    Handle<ICalendarService> Calendar;
    Handle<IEnergyService> Energy;
    std::shared_ptr<RestrictionFactory> Restrictions;

private:
    Json _config;
    ConfigSection _section;
};

TEST_F(WorldRulesTest, EdgesThatTheContentNeverReaches) {
    struct Case {
        const char* What;
        std::function<std::string()> Answer;
        const char* Expected;
    };
    // The functions are merely stored here and run in the loop below, so no case acts before its
    // turn.
    const Case cases[] = {
        {"a saved action id of three pieces keeps the first two",
         [] {
             const auto id = FromJson<SimActionId>(ParseJson(R"("Brunch,Side,Later")"));
             return Format("{0} {1}", id.Name(), id.StoryType());
         },
         "Brunch Side"},
        {"the days at indexes 6 and 7",
         [&] {
             // Seven days have the indexes 0 to 6, so 6 is the last one, Sunday, and 7 is the
             // first to be refused.
             const auto day = [&](int index) {
                 return OrOutOfRange<DayOfTheWeek>([&] { return Calendar->GetDayOfTheWeekFromIndex(index); });
             };
             return day(6) + ", " + day(7);
         },
         "SUN, out of range"},
        {"a place with a second tag and no first",
         [&] {
             // The gap at the first tag must not hide the second. The sixth lies past the tags
             // that are read, so Beyond is missing from the result.
             const char* pier = R"({"_Place_ID": "Pier", "_Place_Name": "Pier", "_Area_ID": "Docks",
                 "_Borough_ID": "Bay", "_Borough_Name": "Bay", "_PlaceTag2": "Sea", "_PlaceTag6": "Beyond"})";
             const auto map = MapConfigParser(Section("New York", pier)).LoadMap("New York", *Restrictions);
             return fmt::format("{}", fmt::join(map->GetLocation(LocationId("Pier"))->Tags, ","));
         },
         "Sea"},
        {"a group stops at its first failure",
         [] {
             const auto first = std::make_shared<AskedRestriction>(false);
             // Also unfulfilled, so naming the first one is a real choice. Its count must stay 0
             // through both calls below, as each ends at the first failure.
             const auto second = std::make_shared<AskedRestriction>(false);
             RestrictionGroup group;
             group.AddRestriction(first);
             group.AddRestriction(second);
             const bool holds = group.AreAllRestrictionsFulfilled();
             const bool namesFirst = group.GetFirstRestrictionNotFulfilled() == first;
             return Format("{0} {1} {2}", holds, namesFirst, second->Asked);
         },
         "False True 0"},
        {"the days MON, TUE hold on Monday, and the blank keeps Tuesday out",
         [&] {
             RestrictionGroup group;
             // The prefix _GA leads to the column _GADay. Splitting at the comma leaves a blank
             // before TUE, and the name with the blank matches no day.
             ConfigParserHelper::AddAnyDayOfTheWeekRestriction(Section("Activities", R"({"_GADay": "MON, TUE"})")[0],
                                                               *Restrictions, group, "_GA");
             // Read before the day is skipped. The case relies on the calendar still standing at
             // Monday, where the new player begins.
             const bool onMonday = group.AreAllRestrictionsFulfilled();
             Calendar->SkipDay();
             return Format("{0} {1} {2}", Calendar->GetDayOfTheWeek(), onMonday, group.AreAllRestrictionsFulfilled());
         },
         "TUE True False"},
        {"seconds to the next point of energy, with 4.3 s and 4 s left",
         [&] {
             // The maximum is one above the present points, so that one point is due, and a point
             // takes 5 seconds. After 0.7 seconds 4.3 are left, rounded up to 5; after a full
             // second exactly 4 are left and stay 4.
             Energy->SetConfiguration(5, Energy->CurrentEnergyPoints() + 1);
             Clock->SkipUtc(std::chrono::milliseconds(700));
             const int early = Energy->SecondsToReplenishEnergyPoint();
             Clock->SkipUtc(std::chrono::milliseconds(300));
             return Format("{0} {1}", early, Energy->SecondsToReplenishEnergyPoint());
         },
         "5 4"},
        {"seconds to the next point of energy, with 4.0005 s left",
         [&] {
             // Full, so that spending nothing restarts the countdown, on a whole millisecond.
             Energy->SetConfiguration(5, Energy->CurrentEnergyPoints());
             const PreciseUtcTime now = Clock->PreciseUtcNow();
             // Moves the clock up to the next whole millisecond, or by nothing if it stands on
             // one, so that the half millisecond added later is the only fraction.
             Clock->Advance(std::chrono::ceil<std::chrono::milliseconds>(now) - now);
             Energy->ConsumeEnergyPoints(0);
             // Now a point is missing and the countdown begun just above counts towards it.
             Energy->SetConfiguration(5, Energy->CurrentEnergyPoints() + 1);
             Clock->SkipUtc(std::chrono::milliseconds(999));
             // 999.5 milliseconds have passed and 4000.5 are left. The part below a millisecond is
             // dropped before rounding up to seconds, so the answer is 4 and not 5.
             Clock->Advance(std::chrono::microseconds(500));
             return Format("{0}", Energy->SecondsToReplenishEnergyPoint());
         },
         "4"},
        {"a background of its room's shape overflows it nowhere",
         [] {
             // Both sizes are 9:16: scaled by 0.6, 900 by 1600 becomes exactly 540 by 960, and
             // nothing sticks out on either side.
             const Vector2 overflow = CoveringOverflow({540, 960}, {900, 1600});
             return Format("{0} {1}", overflow.x, overflow.y);
         },
         "0 0"},
        {"two environments of one id",
         [&] {
             Node& layer = Stage();
             Container& scene = layer.GetContainer();
             // The loader and the layer are bound before the service is created, so that the
             // container can hand them to it.
             scene.BindInstance(scene.Create<BareEnvironments>()).As<IAssetsLoaderService>();
             scene.BindObject(Share(&layer), TypeOf<Node>(), "EnvironmentsLayer");
             const auto environments = scene.Create<EnvironmentService>();
             const StringId first = environments->SetEnvironment(EnvironmentId("Park"), nullptr);
             // Each call gives an id of its own, although both ask for Park. Without that, popping
             // could not tell which of the two is meant.
             const StringId second = environments->SetEnvironment(EnvironmentId("Park"), nullptr);
             const int both = layer.ChildCount();
             environments->PopEnvironment(first);
             // Run before counting, so that a removal put off to the end of the frame has taken
             // place.
             RunFrames();
             return Format("{0} {1} {2}", first != second, both, layer.ChildCount());
         },
         "True 2 1"},
    };
    for (const auto& [what, answer, expected] : cases) {
        // A wrong answer is reported with the name of its case and the loop goes on, but an
        // exception from a case ends the whole test.
        EXPECT_EQ(answer(), expected) << what;
    }
}

} // namespace
} // namespace Duskmere::Testing
