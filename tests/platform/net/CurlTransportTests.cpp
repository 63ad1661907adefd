/*
 * Checks the HTTPS transport against a local test server with its own certificate. The fixture
 * sends each request on another thread, because Post blocks until there is a result, while the
 * test thread plays the server: it takes the waiting exchange and replies, drops it or leaves it
 * unanswered. The outcome, a response or an exception, then comes out of the future.
 */
#include "platform/net/CurlTransport.h"
#include "support/platform/TestHttpsServer.h"

#include <gmock/gmock.h>

#include <future>

namespace Platform::Testing {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class CurlTransportTest : public testing::Test {
protected:
    std::future<HttpResponse> Post(HttpRequest request) {
        request.Url = server.Url("/path");
        // The request is copied into the task, as the parameter is gone once this returns. The
        // fixture is captured by pointer and outlives the futures, which are locals of the tests.
        return std::async(std::launch::async, [=, this] { return transport.Post(request, stop.get_token()); });
    }

    TestHttpsServer server;
    // Must be declared after server, whose certificate file it needs when it is constructed.
    CurlTransport transport{server.CertificateFile()};
    std::stop_source stop;
};

TEST_F(CurlTransportTest, SendsHeadersInOrderAndReturnsAnyStatusWithoutRetrying) {
    const HttpHeaders headers{{"Content-Type", "text/plain"}, {"z", "1"}, {"empty", ""}, {"a", "2"}};
    // The length is given because the body holds a zero byte, which would otherwise end it after
    // "a".
    const std::string body("a\0b", 3);
    auto reply = Post({.Headers = headers, .Body = body, .MaxRetries = 2});

    auto exchange = server.Next("/path");
    EXPECT_EQ(exchange.Headers, headers);
    EXPECT_EQ(exchange.Body, body);
    exchange.Reply(503, "later", "Out To Lunch");

    const HttpResponse response = reply.get();
    // A 503 is a complete answer, so it is returned even though two retries were allowed.
    EXPECT_EQ(response.StatusCode, 503);
    EXPECT_EQ(response.ReasonPhrase, "Out To Lunch");
    EXPECT_EQ(response.Body, "later");
}

TEST_F(CurlTransportTest, RetriesADroppedConnectionAsOftenAsAllowed) {
    // Two retries mean three attempts in all, and the third is answered. With one retry, the
    // second drop below is final and no third request may be waiting.
    auto lucky = Post({.MaxRetries = 2});
    server.Next("/path").Drop();
    server.Next("/path").Drop();
    server.Next("/path").Reply(200);
    EXPECT_TRUE(lucky.get().IsSuccess());

    auto unlucky = Post({.MaxRetries = 1});
    server.Next("/path").Drop();
    server.Next("/path").Drop();
    EXPECT_THROW(unlucky.get(), HttpError);
    EXPECT_FALSE(server.HasWaiting("/path"));
}

TEST_F(CurlTransportTest, GivesUpOnASilentServer) {
    auto reply = Post({.Timeout = std::chrono::milliseconds(50)});
    EXPECT_THAT([&] { reply.get(); }, ThrowsMessage<HttpError>(HasSubstr("Timeout")));
}

TEST_F(CurlTransportTest, AStopEndsTheWaitForAReply) {
    // The hour-long timeout ensures that only the stop can end the wait in time.
    auto reply = Post({.MaxRetries = 2, .Timeout = std::chrono::hours(1)});
    // Waiting for the exchange makes sure that the request is under way before the stop, and
    // keeping it holds the connection open.
    const auto unanswered = server.Next("/path");
    stop.request_stop();
    EXPECT_THROW(reply.get(), TaskCanceled);
}

TEST_F(CurlTransportTest, RefusesAServerThatItDoesNotTrust) {
    const TestHttpsServer another;
    // Tries the certificate of a different server and then no certificate file at all. The request
    // must not reach the server in either case.
    for (const auto& trusted : {another.CertificateFile(), std::filesystem::path()}) {
        EXPECT_THAT([&] { CurlTransport(trusted).Post({.Url = server.Url("/path")}, {}); },
                    ThrowsMessage<HttpError>(HasSubstr("certificate")));
    }
    EXPECT_FALSE(server.HasWaiting("/path"));
}

TEST_F(CurlTransportTest, RefusesOtherProtocolsAndLineBreaksInHeaders) {
    // Calls the transport directly because the fixture's Post would replace the address.
    EXPECT_THROW(transport.Post({.Url = "http://" + server.Address()}, {}), HttpError);
    EXPECT_THROW(transport.Post({.Url = "file:///dev/null"}, {}), HttpError);
    // Sent as it stands, this value would end its line and add a second header, "b: 2".
    EXPECT_THROW(Post({.Headers = {{"a", "1\r\nb: 2"}}}).get(), ArgumentError);
    EXPECT_THROW(Post({.Headers = {{"a\nb", "1"}}}).get(), ArgumentError);
}

} // namespace
} // namespace Platform::Testing
