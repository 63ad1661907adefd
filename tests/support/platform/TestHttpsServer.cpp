/*
 * Serves HTTPS on a loopback port from one listener thread, with the test as the handler. The
 * listener accepts a client, reads its whole request and queues the exchange under its path;
 * `Next` hands it to the test, which ends it with `Reply` or `Drop`. The mutex guards the queues,
 * while an exchange belongs to whoever took it out.
 */
#include "support/platform/TestHttpsServer.h"

#include "platform/core/Text.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/tcp.h>
#include <openssl/ssl.h>
#include <unistd.h>

#include <csignal>

namespace Platform::Testing {

class TestHttpsServer::Connection {
public:
    // Takes over the socket. No handshake happens here: the accept state leaves it to the first
    // read, so a client that refuses the certificate shows up as a failed `ReadByte`.
    Connection(SSL_CTX* tls, int socket) : _socket(socket), _tls(SSL_new(tls)) {
        const int yes = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        SSL_set_fd(_tls, socket);
        SSL_set_accept_state(_tls);
    }
    Connection(const Connection&) = delete;
    ~Connection() {
        SSL_free(_tls);
        // `SSL_set_fd` leaves closing the socket to its caller.
        close(_socket);
    }

    Exchange ReadRequest() {
        // The target is the second word: "GET /a?b=1 HTTP/1.1" gives "/a?b=1", query included.
        Exchange exchange{.Path = Split(ReadLine(), ' ').at(1)};
        int bodySize = 0;
        for (std::string line = ReadLine(); !line.empty(); line = ReadLine()) {
            const std::string name = line.substr(0, line.find(':'));
            const std::string value(Trim(line.substr(name.size() + 1)));
            if (name == "Content-Length") {
                bodySize = Parse<int>(value);
            } else if (name != "Host") {
                exchange.Headers.emplace_back(name, value);
            }
        }
        // Without a Content-Length the size stays 0 and the body empty.
        while (std::ssize(exchange.Body) < bodySize) {
            exchange.Body += ReadByte();
        }
        return exchange;
    }

    void Write(std::string_view bytes) { SSL_write(_tls, bytes.data(), static_cast<int>(bytes.size())); }

private:
    char ReadByte() {
        char byte = 0;
        if (SSL_read(_tls, &byte, 1) != 1) {
            throw IoError("The client hung up");
        }
        return byte;
    }

    std::string ReadLine() {
        std::string line;
        while (!line.ends_with("\r\n")) {
            line += ReadByte();
        }
        return line.substr(0, line.size() - 2);
    }

    int _socket;
    SSL* _tls;
};

std::string TestHttpsServer::Exchange::Header(std::string_view name) const {
    // Compares names exactly, case included, and takes the first match.
    const auto header = std::ranges::find(Headers, name, &HttpHeaders::value_type::first);
    return header == Headers.end() ? "" : header->second;
}

void TestHttpsServer::Exchange::Reply(int status, std::string_view body, std::string_view reason) {
    // The length counts the body's bytes, and the header announces the close that `Drop` then
    // brings about.
    Sender->Write(fmt::format("HTTP/1.1 {} {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status, reason,
                              body.size(), body));
    Drop();
}

TestHttpsServer::TestHttpsServer()
    : _certificate(LoopbackCertificate::InFolder(_folder.Path())), _tls(SSL_CTX_new(TLS_server_method()), SSL_CTX_free),
      _socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // Writing to a client that has gone would otherwise end the test process.
    std::signal(SIGPIPE, SIG_IGN);
    SSL_CTX_use_certificate_file(_tls.get(), _certificate.CertificateFile.c_str(), SSL_FILETYPE_PEM);
    SSL_CTX_use_PrivateKey_file(_tls.get(), _certificate.KeyFile.c_str(), SSL_FILETYPE_PEM);

    // The port is left at 0, so the system picks a free one, which `getsockname` reads back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(_socket, generic, size) != 0 || listen(_socket, SOMAXCONN) != 0 || getsockname(_socket, generic, &size)) {
        throw IoError("The test server could not listen");
    }
    _port = ntohs(address.sin_port);
    // Started last, because `Serve` uses the socket and the TLS context at once.
    _listener = std::thread(&TestHttpsServer::Serve, this);
}

TestHttpsServer::~TestHttpsServer() {
    // Wakes the blocked `accept4` with an error, which ends the loop in `Serve`. The socket is
    // closed only after the join, so its number cannot be reused while the thread still uses it.
    shutdown(_socket, SHUT_RDWR);
    _listener.join();
    close(_socket);
}

std::string TestHttpsServer::Address() const {
    return fmt::format("127.0.0.1:{}", _port);
}

std::string TestHttpsServer::Url(std::string_view path) const {
    return fmt::format("https://{}{}", Address(), path);
}

TestHttpsServer::Exchange TestHttpsServer::Next(const std::string& path) {
    std::unique_lock lock(_mutex);
    // The reference stays valid during the wait, since a map does not move its entries when others
    // are added.
    auto& queue = _waiting[path];
    if (!_arrived.wait_for(lock, std::chrono::minutes(1), [&] { return !queue.empty(); })) {
        throw IoError("No request came for " + path);
    }
    Exchange next = std::move(queue.front());
    queue.pop_front();
    return next;
}

bool TestHttpsServer::HasWaiting(const std::string& path) {
    const std::scoped_lock lock(_mutex);
    return !_waiting[path].empty();
}

void TestHttpsServer::Serve() {
    for (int client; (client = accept4(_socket, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        try {
            // Owns the client from here on, so a failed read closes it as the exception unwinds.
            auto connection = std::make_shared<Connection>(_tls.get(), client);
            Exchange exchange = connection->ReadRequest();
            // The exchange becomes the sole owner, so dropping it closes the connection.
            exchange.Sender = std::move(connection);
            const std::scoped_lock lock(_mutex);
            _waiting[exchange.Path].push_back(std::move(exchange));
            _arrived.notify_all();
        } catch (const IoError&) {
            // A client that distrusts the certificate, or was cancelled, leaves without a request.
        }
    }
}

} // namespace Platform::Testing
