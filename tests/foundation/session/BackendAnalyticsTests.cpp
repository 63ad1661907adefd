/*
 * Follows analytics payloads from the tracker through the sender to a test server, and through the
 * file that keeps them between runs. Payloads queue until a login, then go out one at a time in
 * order. A payload leaves the file once it is accepted or refused for good, so the file mirrors
 * what is still owed. Each test begins a run, and may end it and begin another to play a restart
 * of the app over the same profile folder.
 */
#include "foundation/framework/analytics/EventSender.h"
#include "foundation/framework/analytics/TLBackendEventTracker.h"
#include "foundation/session/SessionTest.h"
#include "platform/device/Files.h"
#include "support/platform/InjectedFault.h"

namespace Duskmere::Testing {
namespace {

using namespace std::chrono_literals;

class BackendAnalyticsTest : public SessionTest {
protected:
    // EndRun dereferences the current run, so each test must finish with one begun. It happens
    // here, before the base class takes down the server and the bus.
    ~BackendAnalyticsTest() override { EndRun(); }

    /// The sender and its tracker, as one run of the app has them.
    void BeginRun() {
        // A container of its own inside the session's: ending a run discards sender and tracker,
        // while the login, the bus and the server carry on.
        run = std::make_shared<Container>(context);
        run->Bind<EventSender>().As<IEventSender>();
        run->Bind<TLBackendEventTracker>().As<IEventTracker>().WithId("Backend");
        run->Build();
        sender = run->Resolve<IEventSender>();
        backendTracker = run->Resolve<IEventTracker>("Backend");
    }

    void EndRun() { std::exchange(run, nullptr)->Dispose(); }

    // Returns the exchange unanswered. The caller must reply, which lets a test hold a payload
    // under way and look at the file meanwhile.
    TestHttpsServer::Exchange ExpectEvent(const std::string& body) {
        auto exchange = server.Next("/game-event/send");
        EXPECT_EQ(exchange.Body, body);
        return exchange;
    }

    Json ReceivePayload() {
        auto exchange = server.Next("/game-event/send");
        exchange.Reply(200);
        return ParseJson(exchange.Body);
    }

    void AwaitPendingFile(const std::string& text) {
        // Runs until the file matches, because it need not be up to date when SendEvent returns.
        RunUntil([&] { return ReadFileIfPresent(pendingFile) == text; });
    }

    std::filesystem::path pendingFile = profile / "pending_events.txt";
    std::shared_ptr<Container> run;
    Handle<IEventSender> sender;
    Handle<IEventTracker> backendTracker;
};

TEST_F(BackendAnalyticsTest, PayloadsWaitForTheLoginAndStopForARestart) {
    BeginRun();
    ExtraData extra{{"absent", std::nullopt}};
    // The body is made now, before the login, so its player and session fields stay empty; the
    // headers are made on sending and carry the id and token from the login.
    backendTracker->TrackEvent("early", &extra);
    LogIn();
    auto early =
        ExpectEvent(R"({"event_data":{"absent":null},"common_data":{"event_name":"early","hashed_player_id":"",)"
                    R"("session_id":"","app_id":"test.app","platform":"TestOS","event_timestamp":"1800000000",)"
                    R"("client_version":"1.2.3","client_build_number":"LOCALBUILD","idfa":"12345","idfv":"67890",)"
                    R"("os_version":"TestOS 9","device_model":"Test Phone"}})");
    EXPECT_EQ(early.Headers, (HttpHeaders{{"Content-Type", "application/json; charset=UTF-8"},
                                          {"tl_player_id", "P1"},
                                          {"Authorization", "Bearer T1"}}));
    early.Reply(200);
    ASSERT_TRUE(sender->WaitUntilIdle(1min));

    bus->DispatchSync(GameShouldRestart(RestartReason::LoginError));
    bus->DispatchSync(GameWillRestart());
    EXPECT_FALSE(sender->Running());
    // Sends nothing: the first payload to arrive after the login is the app_open that follows.
    backendTracker->TrackNewUser("not sent");
    backendTracker->TrackAppOpen();
    backendTracker->TrackAppOpen();
    backendTracker->TrackError("message", "");
    LogIn();

    Json open = ReceivePayload();
    EXPECT_EQ(open["common_data"]["event_name"], "app_open");
    EXPECT_EQ(open["common_data"]["hashed_player_id"],
              "FBEAE7C18667B6987518F3AE61ED8B19038E5961E8E7368597428EFF76E4842A");
    // Both openings carry the same random_id, so it is drawn once and not per event.
    EXPECT_EQ(ReceivePayload()["event_data"], Json({{"random_id", TextOf(open["event_data"]["random_id"])}}));
    EXPECT_EQ(WriteJson(ReceivePayload()["event_data"]), R"({"message":"message","source":"","exception":null})");
}

TEST_F(BackendAnalyticsTest, ARefusedPayloadKeepsItsPlaceAndItsLineInTheFile) {
    BeginRun();
    for (const char* payload : {R"({"n":1})", R"({"n":2})", R"({"n":3})"}) {
        sender->SendEvent(payload);
    }
    LogIn();
    ExpectEvent(R"({"n":1})").Reply(200);
    auto underWay = ExpectEvent(R"({"n":2})");
    sender->SendEvent(R"({"n":4})");
    // The payload under way keeps its line until it is answered; if the app stopped now, the next
    // run would send it again.
    AwaitPendingFile("{\"n\":2}\n{\"n\":3}\n{\"n\":4}\n");

    underWay.Reply(503);
    // After a 503 the sender waits before it tries again, and the refused payload goes first, so
    // the order 2, 3, 4 holds.
    PassInterval(1s);
    for (const char* payload : {R"({"n":2})", R"({"n":3})", R"({"n":4})"}) {
        ExpectEvent(payload).Reply(204);
    }
    AwaitPendingFile("");
    RunFrames();
    EXPECT_THAT(tracker->Names(), testing::Contains(testing::HasSubstr("(503)")).Times(1));
}

TEST_F(BackendAnalyticsTest, APayloadRefusedAsMalformedIsDroppedAndTheNextFollowsAtOnce) {
    BeginRun();
    for (const char* payload : {R"({"n":1})", R"({"n":2})", R"({"n":3})"}) {
        sender->SendEvent(payload);
    }
    LogIn();
    // Sent again, either would be refused again, for good.
    ExpectEvent(R"({"n":1})").Reply(400);
    // No interval has to pass before this one, unlike after a 503, since the refused payload is
    // gone.
    ExpectEvent(R"({"n":2})").Reply(413);
    ExpectEvent(R"({"n":3})").Reply(200);
    AwaitPendingFile("");
    RunFrames();
    EXPECT_THAT(tracker->Names(), testing::Not(testing::Contains(testing::HasSubstr("Error"))));
}

// Each of the five operations of a write fails in turn, from then on: that is said once, however many writes fail, and
// the next change after the fault writes the file whole.
TEST_F(BackendAnalyticsTest, AFileThatCannotBeWrittenIsSaidOnceAndWrittenAgainAtTheNextChange) {
    BeginRun();
    const auto said = [&] {
        const std::vector<std::string> warnings = Logs.Take(LogLevel::Warning);
        return std::ranges::count_if(
            warnings, [](const std::string& line) { return line.find("kept only until") != std::string::npos; });
    };
    std::string kept;
    for (int operation = 1; operation <= 5; ++operation) {
        {
            // Lives only inside this block, so the third payload below is written without the
            // fault.
            const Subscription fault = Platform::Testing::InjectFault(fmt::format("files:{}+", operation));
            sender->SendEvent(R"({"n":1})");
            // Waits for the first write to reach the failing operation. The count passes that
            // number only when another write is attempted, which fails too, so two failures stand
            // behind the single warning.
            RunUntil([&] { return Platform::Faults::Counts()["files"] >= operation; });
            sender->SendEvent(R"({"n":2})");
            RunUntil([&] { return Platform::Faults::Counts()["files"] > operation; });
        }
        EXPECT_EQ(said(), 1) << operation;
        sender->SendEvent(R"({"n":3})");
        // Nobody logs in, so nothing is sent and each round adds three lines to those already
        // kept, including the two whose own writes failed.
        kept += "{\"n\":1}\n{\"n\":2}\n{\"n\":3}\n";
        AwaitPendingFile(kept);
    }
}

TEST_F(BackendAnalyticsTest, TheNextRunSendsTheBacklogFirstLessItsTornLines) {
    // Of these lines only the first is a whole JSON object; the empty one, the array and the one
    // cut short are left out.
    WriteFileAtomically(pendingFile, "{\"n\":1}\n\n[]\n{\"n\":");
    BeginRun();
    sender->SendEvent(R"({"n":2})");
    // Ending the run without a login must leave the second payload in the file, behind the older
    // one.
    EndRun();

    BeginRun();
    LogIn();
    ExpectEvent(R"({"n":1})").Reply(200);
    ExpectEvent(R"({"n":2})").Reply(200);
    AwaitPendingFile("");
}

TEST_F(BackendAnalyticsTest, AFullBacklogTakesNoMore) {
    std::string backlog;
    for (std::size_t count = 0; count < EventSender::MostPendingEvents; ++count) {
        backlog += "{}\n";
    }
    WriteFileAtomically(pendingFile, backlog);
    BeginRun();
    sender->SendEvent(R"({"dropped":true})");
    EndRun();
    // Neither the extra payload nor the end of the run changes the file, so the oldest entries are
    // not pushed out.
    EXPECT_EQ(ReadFile(pendingFile), backlog);
    // Gives the destructor a run to end.
    BeginRun();
}

} // namespace
} // namespace Duskmere::Testing
