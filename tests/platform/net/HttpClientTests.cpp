/*
 * Runs the HTTP client against a local HTTPS server and plays both ends of each exchange. A test
 * posts a request, takes it up on the server by its path with Next, then answers it, drops it or
 * leaves it open. The outcome is read from the reply object, as a status and body or as an
 * exception.
 */
#include "platform/net/HttpClient.h"
#include "support/platform/EngineTest.h"
#include "support/platform/InjectedFault.h"
#include "support/platform/TestHttpsServer.h"

namespace Platform::Testing {
namespace {

class HttpClientTest : public EngineTest {
protected:
    TestHttpsServer server;
    // Must stay below the server: members are built in order of declaration, and this one reads
    // the server's certificate file.
    HttpClient client{server.CertificateFile()};
};

TEST_F(HttpClientTest, IsBusyUntilEveryReplyIsIn) {
    const auto slow = client.Post({.Url = server.Url("/slow")});
    const auto quick = client.Post({.Url = server.Url("/quick")});
    server.Next("/quick").Reply(200, "first");
    EXPECT_EQ(Await(quick).Body, "first");
    EXPECT_TRUE(client.IsBusy());

    // A dropped request counts as finished too, so the client stops being busy although the result
    // throws.
    server.Next("/slow").Drop();
    RunUntil([&] { return !client.IsBusy(); });
    EXPECT_THROW(slow.Result(), HttpError);
}

TEST_F(HttpClientTest, DisposalCancelsWhatIsUnderWay) {
    const auto reply = client.Post({.Url = server.Url("/"), .Timeout = std::chrono::hours(1)});
    // Taken but not answered, so the request has reached the server when the client is disposed
    // of. The hour's timeout cannot be what ends it.
    const auto unanswered = server.Next("/");
    client.Dispose();
    EXPECT_THROW(reply.Result(), TaskCanceled);
}

// Only the spoilt reply fails; the one after it is the server's own.
TEST_F(HttpClientTest, AnInjectedFaultSpoilsOneReplyAsTheNetworkWould) {
    struct Row {
        std::string_view Fault;
        int Status;
        std::string_view Body;
    };
    for (const Row& row : {Row{"http:1:refused", 503, ""}, Row{"http:1:truncated", 200, "re"}}) {
        const Subscription fault = InjectFault(row.Fault);
        const auto reply = client.Post({.Url = server.Url("/")});
        // The refused row gets its 503 without an answer from the server. The truncated one is
        // answered in full, and "reply" arrives as "re".
        if (row.Status == 200) {
            server.Next("/").Reply(200, "reply");
        }
        EXPECT_EQ(Await(reply).StatusCode, row.Status) << row.Fault;
        EXPECT_EQ(Await(reply).Body, row.Body) << row.Fault;
        const auto next = client.Post({.Url = server.Url("/")});
        server.Next("/").Reply(200, "reply");
        EXPECT_EQ(Await(next).Body, "reply") << row.Fault;
    }
    const Subscription fault = InjectFault("http:1:offline");
    EXPECT_THAT([&] { client.PostAndWait({.Url = server.Url("/")}, {}); },
                testing::ThrowsMessage<HttpError>(testing::HasSubstr("No reply from " + server.Url("/"))));
}

} // namespace
} // namespace Platform::Testing
