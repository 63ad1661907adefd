#include "platform/net/HttpClient.h"
#include "support/platform/EngineTest.h"
#include "support/platform/TestHttpsServer.h"

namespace Platform::Testing {
namespace {

class HttpClientTest : public EngineTest {
protected:
    TestHttpsServer server;
    HttpClient client{server.CertificateFile()};
};

TEST_F(HttpClientTest, IsBusyUntilEveryReplyIsIn) {
    const auto slow = client.Post({.Url = server.Url("/slow")});
    const auto quick = client.Post({.Url = server.Url("/quick")});
    server.Next("/quick").Reply(200, "first");
    EXPECT_EQ(Await(quick).Body, "first");
    EXPECT_TRUE(client.IsBusy());

    server.Next("/slow").Drop();
    RunUntil([&] { return !client.IsBusy(); });
    EXPECT_THROW(slow.Result(), HttpError);
}

TEST_F(HttpClientTest, DisposalCancelsWhatIsUnderWay) {
    const auto reply = client.Post({.Url = server.Url("/"), .Timeout = std::chrono::hours(1)});
    const auto unanswered = server.Next("/");
    client.Dispose();
    EXPECT_THROW(reply.Result(), TaskCanceled);
}

} // namespace
} // namespace Platform::Testing
