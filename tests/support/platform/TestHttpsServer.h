#pragma once

#include "platform/net/HttpMessages.h"
#include "platform/net/LoopbackCertificate.h"
#include "support/platform/TemporaryFolder.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

struct ssl_ctx_st;

namespace Platform::Testing {

/// A real HTTPS server on loopback that the test drives by hand. Each request waits until the test takes it and
/// answers or drops it, so every interleaving can be staged without sleeping. It speaks HTTP itself because the tests
/// need what a server library hides: the order of the headers, and a connection that breaks.
class TestHttpsServer {
public:
    class Connection;

    /// A request whose sender is waiting. Letting it go unanswered drops the connection.
    struct Exchange {
        std::string Path;
        /// In the order sent, less Host and Content-Length.
        HttpHeaders Headers;
        std::string Body;
        std::shared_ptr<Connection> Sender;

        /// Empty when the header was not sent.
        std::string Header(std::string_view name) const;
        void Reply(int status, std::string_view body = "", std::string_view reason = "OK");
        void Drop() { Sender.reset(); }
    };

    TestHttpsServer();
    ~TestHttpsServer();

    /// As HOST:PORT.
    std::string Address() const;
    std::string Url(std::string_view path) const;
    const std::filesystem::path& CertificateFile() const { return _certificate.CertificateFile; }

    /// Waits for the next request to that path, and throws if it takes absurdly long.
    Exchange Next(const std::string& path);
    bool HasWaiting(const std::string& path);

private:
    void Serve();

    TemporaryFolder _folder;
    LoopbackCertificate _certificate;
    std::shared_ptr<ssl_ctx_st> _tls;
    int _socket = -1;
    int _port = 0;
    std::mutex _mutex;
    std::condition_variable _arrived;
    std::map<std::string, std::deque<Exchange>> _waiting;
    std::thread _listener;
};

} // namespace Platform::Testing
