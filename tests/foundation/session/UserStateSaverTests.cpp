/*
 * Plays the backend for the state saver and checks which states it sends, when, with which token,
 * and what becomes of each queued save. A queued state goes out as a sync; a newer one supersedes
 * an older one that has not got through, and a failed one is sent again after the interval. Tests
 * take the sync with ExpectSync, answer it, and move the clock with PassInterval to let the next
 * one come. A flush skips the interval and works even while the saver is paused or not started,
 * and a 401 stops the saver until the next login.
 */
#include "foundation/game/saving/GameUserDataService.h"
#include "foundation/game/saving/UserDataSerializationService.h"
#include "foundation/session/SessionTest.h"
#include "support/foundation/EventRecorder.h"

namespace Duskmere::Testing {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using enum IUserStateSaver::RequestResult;

class UserStateSaverTest : public SessionTest {
protected:
    // Compares the whole body, with the state placed in it as raw JSON: "[1]" must arrive as
    // {"player":[1]}. The exchange is returned unanswered, and the caller decides how it ends.
    TestHttpsServer::Exchange ExpectSync(const std::string& state) {
        auto exchange = server.Next("/sync");
        EXPECT_EQ(exchange.Body, R"({"player":)" + state + "}");
        return exchange;
    }

    // The reply also rotates the token, so a sync after this one carries T2. WaitUntilIdle makes
    // it certain that the reply has been dealt with before a result is read. A failed ASSERT
    // leaves this helper but not the test that called it.
    void Accept(TestHttpsServer::Exchange exchange) {
        exchange.Reply(200, R"({"token":"T2"})");
        ASSERT_TRUE(saver->WaitUntilIdle(1min));
    }

    // For saves whose result the test does not look at; where it matters, the task is kept
    // instead.
    void Save(const std::string& state) { saver->QueueUserStateSave(state).Forget(); }

    /// Until the worker has dealt with the last reply and waits out its interval.
    void WaitForTheInterval() {
        while (Clock->SleeperCount() == 0) {
            std::this_thread::yield();
        }
    }
};

// The first save goes out without a wait. The second is queued during the 2 s interval: after 1999
// ms it is still unsent, so [3] supersedes it, and the last 1 ms releases [3] alone.
TEST_F(UserStateSaverTest, SendsTheNewestStateOfEachIntervalWithTheNewestToken) {
    LogIn();
    const auto first = saver->QueueUserStateSave("[1]");
    auto sync = ExpectSync("[1]");
    EXPECT_EQ(sync.Headers,
              (HttpHeaders{{"Content-Type", "application/json; charset=UTF-8"}, {"Authorization", "Bearer T1"}}));
    Accept(std::move(sync));
    EXPECT_EQ(first.Result(), Completed);

    const auto second = saver->QueueUserStateSave("[2]");
    PassInterval(1999ms);
    Save("[3]");
    EXPECT_EQ(second.Result(), Superseded);
    PassInterval(1ms);
    EXPECT_EQ(ExpectSync("[3]").Header("Authorization"), "Bearer T2");
}

TEST_F(UserStateSaverTest, AFailedSaveIsReportedAndSentAgain) {
    LogIn();
    // Drops what the login has recorded, so that the checks below speak of the save alone.
    tracker->Calls.clear();
    const auto save = saver->QueueUserStateSave("[1]");
    // Three kinds of failure follow, each with its own report: an error status, a dropped
    // connection, and a 200 whose body is not JSON. The state stays [1] throughout, and its one
    // task completes with the fourth try.
    ExpectSync("[1]").Reply(500, "", "Broken");
    PassInterval(2s);
    ExpectSync("[1]").Drop();
    PassInterval(2s);
    ExpectSync("[1]").Reply(200, "<html>");
    PassInterval(2s);
    Accept(ExpectSync("[1]"));

    EXPECT_EQ(save.Result(), Completed);
    // The reports reach the tracker when frames run, not from the worker, so there are none before
    // RunFrames.
    EXPECT_TRUE(tracker->Calls.empty());
    RunFrames();
    EXPECT_THAT(tracker->Names(), ElementsAre("Error IntervalProcessor: Error processing pending requests: Error while "
                                              "trying to save the state (500): Broken",
                                              testing::HasSubstr("No reply"), testing::HasSubstr("not valid JSON")));
}

TEST_F(UserStateSaverTest, AFailedSaveNeverDisplacesANewerOne) {
    LogIn();
    // [1] is already at the server when [2] is queued. Its failure would put it back as pending,
    // but that place is taken, so [1] ends as Superseded and the next sync carries [2].
    const auto older = saver->QueueUserStateSave("[1]");
    auto failing = ExpectSync("[1]");
    const auto newer = saver->QueueUserStateSave("[2]");
    failing.Reply(500);
    PassInterval(2s);
    Accept(ExpectSync("[2]"));

    EXPECT_EQ(older.Result(), Superseded);
    EXPECT_EQ(newer.Result(), Completed);
    EXPECT_THAT(Logs.TakeErrors(), ElementsAre("Multiple Pending operations. This shouldn't happen"));
}

TEST_F(UserStateSaverTest, AFlushWaitsForTheSyncUnderWayButNotForTheInterval) {
    LogIn();
    Save("[1]");
    auto underWay = ExpectSync("[1]");
    Save("[2]");
    // The sync of [1] has no answer yet, so the flush may not send [2] beside it. Once the reply
    // comes, [2] follows without any advance of the clock and with the token from that reply.
    saver->Flush();
    EXPECT_FALSE(saver->WaitUntilIdle(20ms));
    EXPECT_FALSE(server.HasWaiting("/sync"));

    underWay.Reply(200, R"({"token":"Rotated"})");
    auto flushed = ExpectSync("[2]");
    EXPECT_EQ(flushed.Header("Authorization"), "Bearer Rotated");
    Accept(std::move(flushed));

    Save("[3]");
    // PassInterval returns only after the worker was seen asleep, so the flush is known to come
    // with 1999 ms of the interval left.
    PassInterval(1ms);
    saver->Flush();
    Accept(ExpectSync("[3]"));
}

TEST_F(UserStateSaverTest, ARefusedFlushIsNotIdleUntilTheStateGoesThrough) {
    LogIn();
    saver->Pause();
    Save("[1]");
    saver->Flush();
    // The saver is paused, so nothing sends the state again by itself: it stays pending, and the
    // saver is not idle until Resume lets it out.
    ExpectSync("[1]").Reply(500);
    EXPECT_FALSE(saver->WaitUntilIdle(20ms));

    saver->Resume();
    Accept(ExpectSync("[1]"));
}

TEST_F(UserStateSaverTest, OnlyAFlushSendsWhileStoppedOrPaused) {
    EXPECT_THAT([&] { saver->Resume(); }, testing::ThrowsMessage<InvalidOperationError>("Not running"));
    Save("[1]");
    saver->Flush();
    auto beforeLogin = ExpectSync("[1]");
    // A logged-in sync carries two headers, Content-Type and Authorization; before a login there
    // is no token to send.
    EXPECT_EQ(beforeLogin.Headers.size(), 1);
    Accept(std::move(beforeLogin));

    LogIn();
    EXPECT_THAT([&] { saver->Start(1); }, testing::ThrowsMessage<InvalidOperationError>("Already running"));
    saver->Pause();
    Save("[2]");
    saver->Flush();
    Accept(ExpectSync("[2]"));

    // Held back by the pause, [3] is still pending when [4] arrives, so Resume sends [4] alone.
    const auto heldBack = saver->QueueUserStateSave("[3]");
    RunFrames(5);
    Save("[4]");
    saver->Resume();
    Accept(ExpectSync("[4]"));
    EXPECT_EQ(heldBack.Result(), Superseded);
}

TEST_F(UserStateSaverTest, AnExpiredSessionAsksForOneRestartAndStopsUntilTheNextLogin) {
    EventRecorder<GameShouldRestart> restarts(*bus);
    LogIn();
    tracker->Calls.clear();
    Save("[1]");
    ExpectSync("[1]").Reply(401);
    ASSERT_TRUE(saver->WaitUntilIdle(1min));
    RunFrames();

    EXPECT_THAT(restarts.Events,
                ElementsAre(testing::Field(&GameShouldRestart::Reason, RestartReason::SessionExpired)));
    EXPECT_FALSE(saver->Running());
    EXPECT_TRUE(tracker->Calls.empty());

    // A state queued after the session has expired is not carried into the next one: the login
    // supersedes it, and the first sync afterwards is [3].
    const auto leftOver = saver->QueueUserStateSave("[2]");
    LogIn();
    EXPECT_EQ(leftOver.Result(), Superseded);
    Save("[3]");
    Accept(ExpectSync("[3]"));
}

/// How the backend answers a save, and what the player is to be told of it.
struct SaveFailure {
    const char* Name;
    /// 0 for no reply at all.
    int Status;
    std::string Body;
    const char* Reason;
    UserStateNotSaved::Cause Why;
    std::string Detail;
    /// The try that tells the player.
    int ToldAtTry = UserStateSaver::TriesBeforeTelling;
    std::chrono::seconds Gap = 2s;
};

TEST_F(UserStateSaverTest, SavesThatKeepFailingAreToldOnceWithTheirCauseAndTheirStateIsSentUntilItGoesThrough) {
    using enum UserStateNotSaved::Cause;
    // The detail is built from status, phrase and message, and parts that cannot be used are left
    // out: a body that is not JSON, or a message of 7, leaves the status line alone. The long
    // message takes 157 + 2 + 2 = 161 bytes in UTF-8; the expected text keeps one whole é and ends
    // in an ellipsis, so the cut never splits a character.
    const SaveFailure failures[] = {
        {"bad request", 400, R"({"message":"The body could not be read"})", "Bad Request", Refused,
         "400 Bad Request: The body could not be read"},
        {"forbidden", 403, "", "Forbidden", Refused, "403 Forbidden"},
        {"not found", 404, "<html>\xFF", "Not Found", Refused, "404 Not Found"},
        {"too large", 413, R"({"message":"The body is too large"})", "Payload Too Large", Refused,
         "413 Payload Too Large: The body is too large"},
        {"server error", 500, R"({"message":"The request could not be carried out"})", "Internal Server Error", Refused,
         "500 Internal Server Error: The request could not be carried out"},
        {"no phrase", 502, R"({"message":7})", "", Refused, "502"},
        {"long message", 500, R"({"message":")" + std::string(157, 'x') + "\u00e9\u00e9\"}", "Internal Server Error",
         Refused, "Error: " + std::string(157, 'x') + "\u00e9\u2026"},
        {"unavailable for long", 503, "", "Service Unavailable", Refused, "503 Service Unavailable", 2, 30s},
        {"no room", 507, R"({"message":"There is no room to store this"})", "Insufficient Storage", NoRoom,
         "507 Insufficient Storage: There is no room to store this", 1},
        {"unreadable", 200, "<html>", "OK", UnreadableReply, "JSON"},
        {"no reply", 0, "", "", Unreachable, ""},
    };
    LogIn();
    EventRecorder<UserStateNotSaved> told(*bus);
    EventRecorder<UserStateSavedAgain> savedAgain(*bus);
    int saves = 0;
    for (const SaveFailure& failure : failures) {
        SCOPED_TRACE(failure.Name);
        const std::string state = Format("[{0}]", ++saves);
        const auto save = saver->QueueUserStateSave(state);
        for (int tries = 1; tries <= failure.ToldAtTry; ++tries) {
            EXPECT_TRUE(told.Events.empty()) << "Told at try " << tries - 1;
            // Only the very first sync after the login comes without a wait. The first try of a
            // later row waits out the 2 s left by the save accepted before it, and further tries
            // wait the row's own gap.
            if (saves > 1 || tries > 1) {
                PassInterval(tries > 1 ? failure.Gap : 2s);
            }
            auto sync = ExpectSync(state);
            failure.Status == 0 ? sync.Drop() : sync.Reply(failure.Status, failure.Body, failure.Reason);
            // A sleeping worker has finished with the reply, so the events can be counted now.
            WaitForTheInterval();
        }
        ASSERT_EQ(told.Events.size(), 1);
        EXPECT_EQ(told.Events[0].Why, failure.Why);
        EXPECT_THAT(told.Events[0].Detail, testing::HasSubstr(failure.Detail));

        PassInterval(2s);
        auto again = ExpectSync(state);
        failure.Status == 0 ? again.Drop() : again.Reply(failure.Status, failure.Body, failure.Reason);
        WaitForTheInterval();
        EXPECT_EQ(told.Events.size(), 1) << "Told again before a save went through";
        EXPECT_TRUE(savedAgain.Events.empty());

        PassInterval(2s);
        Accept(ExpectSync(state));
        EXPECT_EQ(save.Result(), Completed);
        EXPECT_EQ(savedAgain.Events.size(), 1);
        // Each row starts with empty recorders, so the counts of one hold for that row alone.
        told.Events.clear();
        savedAgain.Events.clear();
    }
    RunFrames();
}

TEST_F(UserStateSaverTest, ClosingWaitsForTheLastSave) {
    const auto serialization = context->Create<UserDataSerializationService>();
    const auto terms = context->Create<GameUserDataService>(Handle<IUserDataSerializationService>(serialization));
    LogIn();
    terms->TermsAndServicesWereAccepted();

    // The server never answers: closing gives up, and the disposal after it cancels the request.
    bus->DispatchSync(GameWillQuit());
    const auto unanswered = ExpectSync(R"({"GameUserDataService":[true]})");
    EXPECT_THAT(Logs.Take(LogLevel::Warning), ElementsAre(testing::HasSubstr("last save")));
    context->Dispose();
}

} // namespace
} // namespace Duskmere::Testing
