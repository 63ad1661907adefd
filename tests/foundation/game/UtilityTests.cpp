/*
 * Covers small helpers whose edge cases other code relies on: strict parsing, ordered
 * dictionaries, resource accounting, state changes, transforms, type scans, stored objects and
 * asset lookups. Tests that need the engine run on the shared fixture, which supplies the stage,
 * storage and services; the others use plain values. Results are compared as text where order
 * matters, so a change in iteration order or in the timing of a state change shows up as a
 * failure.
 */
#include "foundation/framework/appinfo/EngineAppInfoService.h"
#include "foundation/framework/resources/ResourceSets.h"
#include "foundation/framework/statemachine/EngineStateMachineUpdater.h"
#include "foundation/framework/utils/CollectionUtils.h"
#include "foundation/framework/utils/ReflectionUtils.h"
#include "foundation/framework/utils/SerializableDictionary.h"
#include "foundation/framework/utils/TransformExtensions.h"
#include "foundation/game/rewards/ResourceManagementExtensions.h"
#include "foundation/game/utils/GlobalColors.h"
#include "foundation/game/utils/GlobalStrings.h"
#include "foundation/game/utils/LazyObjectReference.h"
#include "foundation/game/utils/StringUtils.h"
#include "foundation/game/utils/TextAssetUtils.h"
#include "platform/device/Files.h"
#include "support/foundation/FoundationTest.h"
#include "support/platform/TemporaryFolder.h"

namespace Duskmere::Testing {
namespace {

using testing::ElementsAre;
using testing::Pair;
using UtilityTest = FoundationTest;

TEST(StringUtilsTest, SplitsAndParsesStrictly) {
    using StringUtils::SplitAndParseInt;
    // Spaces are dropped even between digits, so "1 0" is 10, and either sign may lead.
    EXPECT_THAT(SplitAndParseInt("1 0, -2 ,+3", ','), ElementsAre(10, -2, 3));
    // An empty last piece counts as 0, but an empty text or an empty piece before a separator
    // throws, as do a misplaced sign and a number too large for an int.
    EXPECT_THAT(SplitAndParseInt("5,", ','), ElementsAre(5, 0));
    EXPECT_THAT(SplitAndParseInt(" ", ','), ElementsAre(0));
    for (const char* text : {"", ",1", "1,,2", "1-", "--1", "-,1", "1.5", "99999999999"}) {
        EXPECT_THROW(SplitAndParseInt(text, ','), FormatError) << text;
    }
}

TEST(StringUtilsTest, CountsFormatArguments) {
    const std::pair<const char*, int> cases[] = {
        {"{0} {1}", 2}, {"{{5}} {1:N2}", 2}, {"{0}{0}", 1}, {"{2}", 3}, {"none {x}", 0}};
    for (const auto& [pattern, count] : cases) {
        EXPECT_EQ(StringFormatUtil::GetNumberOfArguments(pattern), count) << pattern;
    }
}

TEST(CollectionUtilsTest, AddsOnlyNewKeysAndPrintsInOrder) {
    SerializableDictionaryBase<std::string, int> map({{"b", 1}});
    EXPECT_FALSE(DictionaryUtils::AddIfNeeded(map, "b", 9));
    // Cloned before "a" is added, so its last key stays "b" only if the copy is independent of the
    // map.
    const auto clone = map.Clone();
    EXPECT_TRUE(DictionaryUtils::AddIfNeeded(map, "a", 2));
    EXPECT_EQ(DictionaryUtils::PrintDictionaryContents(map, ';'), "b:1;a:2;");
    EXPECT_TRUE(ListUtils::ContainsAny(map.Keys(), clone->Keys()));
    EXPECT_EQ(ListUtils::Last(clone->Keys()), "b");
}

TEST(ResourceSetTest, APurchaseIsAllOrNothingAndLeavesZeroes) {
    ResourceSet owned("Gold", 2);
    owned.Add(ResourceManagementExtensions::ToResourceReward({.Name = "Gold", .Amount = 3}));
    // Gold would suffice but Gems are lacking. Nothing may be taken before the whole cost is known
    // to be covered, or the 2 + 3 = 5 Gold needed by the next purchase would be short.
    EXPECT_THROW(owned.Purchase(ResourceCost({{"Gold", 1}, {"Gems", 1}})), NotEnoughResourcesException);
    owned.Purchase(ResourceCost("Gold", 5));
    // A resource spent to nothing stays in the set with the amount 0.
    EXPECT_EQ(WriteJson(ToJson(owned)), R"([{"Key":"Gold","Value":0}])");

    owned.Add(ResourceReward("Gold", INT64_MAX));
    // The sum stops at the largest 64-bit value instead of overflowing to a negative amount.
    owned.Add(ResourceReward("Gold", 1));
    EXPECT_EQ(owned["Gold"], INT64_MAX);
}

TEST(ResourceSetTest, CostsArePositiveAndNeverChange) {
    const ResourceCost cost({{"B", 1}, {"A", 2}});
    // Add returns a new cost and leaves its operands alone. B becomes 1 + 2 = 3 in its old place,
    // and C, new to the set, goes to the end.
    const ResourceCost sum = cost.Add(ResourceCost({{"C", 4}, {"B", 2}}));
    EXPECT_THAT(std::vector(sum.begin(), sum.end()), ElementsAre(Pair("B", 3), Pair("A", 2), Pair("C", 4)));
    EXPECT_EQ(cost["B"], 1);
    EXPECT_EQ(sum.Filter([](const auto&, auto amount) { return amount > 3; }), ResourceCost("C", 4));
    EXPECT_THROW(ResourceCost().First(), Error);
    // Zero is refused just as a negative amount would be, since the message asks for a positive
    // one.
    EXPECT_THAT([] { ResourceReward("Gold", 0); },
                testing::ThrowsMessage<NegativeValueResourcesException>("Amount for Gold needs to be positive (0)"));
}

// Writes each call it gets into a string owned by the test, which must therefore outlive the
// states. WhenEntered does nothing by default, so OnEnter can call it unconditionally.
struct NotingState final : BaseState {
    NotingState(std::string name, std::string& notes) : Name(std::move(name)), Notes(notes) {}

    void OnEnter() override {
        Notes += "enter" + Name + " ";
        WhenEntered();
    }
    void OnExit() override { Notes += "exit" + Name + " "; }
    void OnUpdate(float) override { Notes += "update" + Name + " "; }

    std::string Name;
    std::string& Notes;
    std::function<void()> WhenEntered = [] {};
};

TEST_F(UtilityTest, AStateChangeWaitsForTheNextFrameAndOnlyTheLastCounts) {
    std::string notes;
    const auto state = [&](const char* name) { return std::make_shared<NotingState>(name, notes); };
    const auto machine = std::make_shared<StateMachine<NotingState>>();
    Stage().AddComponent<EngineStateMachineUpdater<NotingState>>().StateMachine = machine;

    // The change is only queued, and A replaces it before a frame runs. The state is never
    // entered, yet its callback still runs, after A has been entered.
    machine->ChangeToState(state("Skipped"), [&] { notes += "callback "; });
    machine->ChangeToState(state("A"));
    machine->QueuedState()->WhenEntered = [&] {
        // Asked for while A is being entered, so the change waits and A still gets its update
        // before it is left.
        machine->ChangeToState(state("B"));
        // Disposing on entry ends the machine: neither an update nor an exit of B is noted in the
        // frames that remain.
        machine->QueuedState()->WhenEntered = [&] { machine->Dispose(); };
    };
    RunFrames(3);
    EXPECT_EQ(notes, "enterA callback updateA exitA enterB ");
}

TEST_F(UtilityTest, TransformSettersChangeOneComponent) {
    Node& node = Instantiate(R"(<Node position="1,2,3"/>)");
    node.SetLocalRotation(Quaternion(0.5f, 0, 0.5f, 0));
    // W is the first of the four numbers. The result is stored as given, without normalising: only
    // 0.5 becomes 1.
    TransformExtensions::SetLocalRotationW(node, 1);
    TransformExtensions::SetPositionY(node, 7);
    EXPECT_EQ(node.LocalRotation(), Quaternion(1, 0, 0.5f, 0));
    EXPECT_EQ(node.Position(), Vector3(1, 7, 3));
}

TEST_F(UtilityTest, TypeScansSeeTemplatesAmongTheBases) {
    const Type& updater = TypeOf<EngineStateMachineUpdater<NotingState>>();
    // The name is given without template arguments and matches the type itself as well as its
    // bases; Object does not count as one.
    EXPECT_TRUE(ReflectionUtils::IsSubclassOfRawGeneric("EngineStateMachineUpdater", updater));
    EXPECT_TRUE(ReflectionUtils::IsSubclassOfRawGeneric("Component", updater));
    EXPECT_FALSE(ReflectionUtils::IsSubclassOfRawGeneric("Object", updater));
}

TEST_F(UtilityTest, StorageKeepsObjectsAsJsonText) {
    EXPECT_EQ(Storage->GetObject<std::int64_t>("time", 7), 7);
    Storage->SetObject<std::int64_t>("time", 1'800'000'000'000);
    EXPECT_EQ(Storage->GetString("time", ""), "1800000000000");
    EXPECT_EQ(Storage->GetObject<std::int64_t>("time", 0), 1'800'000'000'000);
    // The entry holds a number far beyond 32 bits, and GetInt answers with its default instead of
    // a cut value.
    EXPECT_EQ(Storage->GetInt("time", -1), -1);

    Storage->SetString("time", "");
    // Empty text holds no JSON, so GetObject falls back to its default, while GetString finds the
    // key and returns the empty text.
    EXPECT_EQ(Storage->GetObject("time", 7), 7);
    EXPECT_EQ(Storage->GetString("time", "default"), "");
}

TEST_F(UtilityTest, TheBuildNumberComesFromAManifestAmongTheAssets) {
    EXPECT_TRUE(Services().Resolve<IAppInfoService>()->IsLocalBuild());
    // Without a manifest the app counts as a local build, though reading the same file directly
    // throws.
    EXPECT_THROW(TextAssetUtils::GetText(Assets(), EngineAppInfoService::BuildManifest), IoError);

    const TemporaryFolder folder;
    WriteFileAtomically(folder / EngineAppInfoService::BuildManifest, R"({"buildNumber":"42"})");
    WriteFileAtomically(folder / "Lamp.xml", "<Node/>");
    AssetLibrary assets(&Types(), {folder.Path()});
    EXPECT_EQ(EngineAppInfoService(Device, &assets).BuildNumber(), "42");
    EXPECT_TRUE(CachedLazyObjectReference<Template>("Lamp").Get(assets));
    // A missing asset gives an empty result rather than an exception, so the caller has to check
    // it.
    EXPECT_FALSE(LazyObjectReference<Template>("Missing").Get(assets));
}

} // namespace
} // namespace Duskmere::Testing
