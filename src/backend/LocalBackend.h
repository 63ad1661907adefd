#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Platform {
class DamagedFileError;
class TableRules;
} // namespace Platform

namespace Duskmere::Backend {

struct BackendOptions {
    /// Holds the database, the certificate and its key.
    std::filesystem::path DataFolder;
    std::filesystem::path ContentFolder;
    /// What the content must be like. The backend knows nothing of the game, so whoever starts it says; without
    /// rules it serves whatever reads as JSON.
    std::shared_ptr<const Platform::TableRules> ContentRules;
    /// 0 takes any free port.
    int Port = 0;
    /// Whether the database was made before, so that one which is gone was lost, and is not made anew.
    bool HasDatabase = false;
};

/// The game's backend on this machine. It serves HTTPS on loopback, from its own threads, for as long as it lives.
class LocalBackend {
public:
    static constexpr std::size_t MaxBodySize = 4 * 1024 * 1024;

    /// Returns once requests are being answered. Throws when the content, the data folder or the port is unusable;
    /// content that breaks its rules is a `ContentFaultsError` that lists every fault, and a database that is damaged,
    /// or gone though it was made before, a `DamagedFileError`.
    explicit LocalBackend(const BackendOptions& options);
    ~LocalBackend();

    /// As HOST:PORT.
    std::string Address() const;
    /// The PEM file that a client must trust.
    std::filesystem::path CertificateFile() const;

    /// What it found wrong with the saved game while it served, which it answered with 500 and no file, since a
    /// client elsewhere has no business with the files of this machine. Absent again once a request succeeds.
    std::optional<Platform::DamagedFileError> Damage() const;

private:
    class Server;
    std::unique_ptr<Server> _server;
};

} // namespace Duskmere::Backend
