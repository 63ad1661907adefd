#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace Duskmere::Backend {

struct BackendOptions {
    /// Holds the database, the certificate and its key.
    std::filesystem::path DataFolder;
    std::filesystem::path ContentFolder;
    /// 0 takes any free port.
    int Port = 0;
    /// Whether the database was made before, so that one which is gone was lost, and is not made anew.
    bool HasDatabase = false;
};

/// The game's backend on this machine. It serves HTTPS on loopback, from its own threads, for as long as it lives.
class LocalBackend {
public:
    static constexpr std::size_t MaxBodySize = 4 * 1024 * 1024;

    /// Returns once requests are being answered. Throws when the content, the data folder or the port is unusable, and
    /// `DamagedFileError` when the database is, or is gone though it was made before.
    explicit LocalBackend(const BackendOptions& options);
    ~LocalBackend();

    /// As HOST:PORT.
    std::string Address() const;
    /// The PEM file that a client must trust.
    std::filesystem::path CertificateFile() const;

private:
    class Server;
    std::unique_ptr<Server> _server;
};

} // namespace Duskmere::Backend
