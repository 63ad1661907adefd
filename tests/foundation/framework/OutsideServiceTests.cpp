/*
 * Tests the adapters between the game and outside services: event trackers, a crash reporter and
 * the store's review prompt. Each adapter gets a local implementation of the service whose answers
 * the test controls, and the test checks what reached it, what was logged and what the adapter
 * returned. Order and time matter throughout: trackers run in the sequence given, crash reports
 * wait for a check to finish, and the prompt depends on the fixture's clock.
 */
#include "foundation/framework/analytics/CompositeEventTracker.h"
#include "foundation/framework/analytics/DebugLogEventTracker.h"
#include "foundation/framework/attribution/AdjutorEventTracker.h"
#include "foundation/framework/crash/FaultwiseCrashReporter.h"
#include "foundation/framework/review/AndroidAppReview.h"
#include "foundation/framework/review/TimeBasedAppReview.h"
#include "platform/device/Files.h"
#include "platform/services/StandIns.h"
#include "support/foundation/FoundationTest.h"
#include "support/platform/TemporaryFolder.h"

namespace Duskmere::Testing {
namespace {

using testing::ElementsAre;

class OutsideServiceTest : public FoundationTest {
protected:
    // A folder of the test's own, in which the attribution service keeps its file.
    TemporaryFolder profile;
};

TEST_F(OutsideServiceTest, EveryTrackerSeesWhatTheOnesBeforeItAdded) {
    AttributionStandIn sdk(profile / "attribution");
    CompositeEventTracker composite(
        {std::make_shared<AdjutorEventTracker>(&sdk), std::make_shared<DebugLogEventTracker>(), Tracker});
    // The recording tracker is taken out before anything is tracked, so its list of calls must
    // stay empty. The second removal finds nothing and says so by returning false.
    EXPECT_TRUE(composite.RemoveTracker(Tracker));
    EXPECT_FALSE(composite.RemoveTracker(Tracker));
    IEventTracker& tracker = composite;

    // Passed by pointer, so the trackers share one map. The attribution tracker comes first and
    // adds tutorial_name and step_name to it, which is why the log tracker prints them after
    // "own". For the calls without a map the log has no extras, though the attribution file does
    // show values.
    ExtraData extra{{"own", "1"}};
    tracker.TrackAppOpen();
    tracker.TrackNewUser("P1");
    tracker.TrackLevelUp(2, 30);
    tracker.TrackError("Oops", std::make_exception_ptr(IoError("disk")), "Here");
    tracker.TrackTutorialStep("T", "S", &extra);
    tracker.TrackTutorialFinished("T");

    EXPECT_TRUE(Tracker->Calls.empty());
    EXPECT_THAT(Logs.Take(LogLevel::Info),
                ElementsAre("New Event: AppOpen - Extra: ", "New Event: NewUser (P1) - Extra: ",
                            "New Level Up Event (level:2, score:30)  - Extra: ",
                            "New Error: Oops IoError: disk - Source: Here - Extra: ",
                            "New Tutorial Step: T - S - Extra: own:1\ntutorial_name:T\nstep_name:S\n",
                            "Tutorial Finished: T - Extra: "));
    // One line of JSON for each event, in the order of the calls. An event without values is
    // written with null, not with an empty object.
    EXPECT_EQ(ReadFile(profile / "attribution"), R"({"event":"app_open","values":null}
{"event":"af_complete_registration","values":{"af_registration_method":"Backend"}}
{"event":"af_level_achieved","values":{"af_level":"2","af_score":"30"}}
{"event":"client_error","values":{"message":"Oops","source":"Here","exception":"IoError: disk"}}
{"event":"tutorial_step","values":{"own":"1","tutorial_name":"T","step_name":"S"}}
{"event":"af_tutorial_completion","values":{"af_success":"True","af_tutorial_id":"T","af_content":"T"}}
)");
}

// A crash service whose check finishes when the test sets the result of Check. The calls that get
// through are collected in one list, so their order can be compared.
struct SlowCrashSdk final : Object, ICrashSdk {
    TaskCompletionSource<DependencyStatus> Check;
    std::vector<std::string> Received;

    Task<DependencyStatus> CheckDependencies() override { return Check.GetTask(); }
    void LogBreadcrumb(const std::string& text) override { Received.push_back(text); }
    void RecordException(const std::exception_ptr& exception) override { Received.push_back(MessageOf(exception)); }
    void SetCustomKey(const std::string& key, const std::string& value) override { Received.push_back(key + value); }
};

TEST_F(OutsideServiceTest, CrashReportsWaitForTheCheckAndAreDroppedIfItFails) {
    SlowCrashSdk available;
    SlowCrashSdk disabled;
    const auto reporter = std::make_shared<FaultwiseCrashReporter>(Bus, &available);
    // Not used by name again, but it has to stay alive to hear the events on the bus.
    const auto otherReporter = std::make_shared<FaultwiseCrashReporter>(Bus, &disabled);
    Bus->DispatchSync(WillGoToBackground());
    // The check is still open, so the report is held back and not yet passed on.
    EXPECT_TRUE(available.Received.empty());

    // A good result sends on what was held back, ahead of anything later. A bad one drops both the
    // held and the later reports and logs a single error.
    available.Check.SetResult(DependencyStatus::Available);
    disabled.Check.SetResult(DependencyStatus::UnavailableDisabled);
    Bus->DispatchSync(GameWillRestart());
    reporter->LogException(std::make_exception_ptr(Error("boom")));
    reporter->SetCustomKey("key", "value");

    EXPECT_THAT(available.Received, ElementsAre("Game will go to background", "Game will restart", "boom", "keyvalue"));
    EXPECT_TRUE(disabled.Received.empty());
    EXPECT_THAT(Logs.TakeErrors(), ElementsAre("Could not resolve all CrashKit dependencies: UnavailableDisabled"));
}

// A store whose two steps fail on demand. An empty code means success, and each call reads the
// field anew, so a test can change the outcome between calls.
struct FickleStore final : Object, IStoreReview {
    ErrorCode RequestFailure;
    ErrorCode LaunchFailure;

    Task<ReviewInfo> RequestReviewInfo() override { co_return ReviewInfo{.Failure = RequestFailure}; }
    Task<ErrorCode> LaunchReviewFlow(ReviewInfo) override { co_return LaunchFailure; }
};

TEST_F(OutsideServiceTest, OnlyAReviewFlowThatRanStartsTheInterval) {
    FickleStore store;
    AppReviewConfig config;
    // The interval is in milliseconds, as the steps of 999 and 1 below show.
    config.SetShowInterval(1000);
    TimeBasedAppReview review(std::make_shared<AndroidAppReview>(&store), Storage, Clock);

    store.RequestFailure = "NoStore";
    // A failed request and a failed launch each come back with the store's own message, and
    // neither starts the interval: the prompt may be shown again at once.
    EXPECT_EQ(review.ShowInAppReview(&config).Result().Message(), "NoStore");
    store.RequestFailure.reset();
    store.LaunchFailure = "Busy";
    EXPECT_EQ(review.ShowInAppReview(&config).Result().Message(), "Busy");
    EXPECT_EQ(review.CanShowInAppReview(&config), AppReviewError::NoError);

    store.LaunchFailure.reset();
    EXPECT_EQ(review.ShowInAppReview(&config).Result(), AppReviewError::NoError);
    // After the flow that ran, 999 ms are too soon; at exactly 1000 ms the prompt is allowed
    // again.
    Clock->SkipUtc(std::chrono::milliseconds(999));
    EXPECT_EQ(review.CanShowInAppReview(&config), AppReviewError::TooSoonToShowError);
    Clock->SkipUtc(std::chrono::milliseconds(1));
    EXPECT_EQ(review.CanShowInAppReview(&config), AppReviewError::NoError);
}

} // namespace
} // namespace Duskmere::Testing
