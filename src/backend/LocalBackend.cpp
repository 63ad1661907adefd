/*
 * Runs an HTTPS server on loopback that passes three POST paths to `Endpoints` and turns what they
 * return or throw into JSON replies. `Server` does the work behind `LocalBackend`: its constructor
 * gets the certificate, sets up the endpoints, binds the port and starts the listener thread last.
 * A request goes through `ReadRequest` and `ReadBody` to its endpoint on a worker thread. Damage
 * found on the way is kept under `_damageMutex`, for `Damage` to read from other threads.
 */
#include "backend/LocalBackend.h"

#include "backend/Endpoints.h"
#include "platform/core/Log.h"
#include "platform/device/Files.h"
#include "platform/json/TableRules.h"
#include "platform/net/LoopbackCertificate.h"

#include <fmt/format.h>
#include <httplib.h>

#include <mutex>

namespace Duskmere::Backend {
namespace {

using namespace Platform;

constexpr const char* Loopback = "127.0.0.1";
constexpr int WorkerThreads = 4;
constexpr int InternalError = 500;
constexpr int Unavailable = 503;
constexpr int InsufficientStorage = 507;

// The library's own limit covers neither chunked nor compressed bodies.
std::string ReadBody(const httplib::Request& request, const httplib::ContentReader& read) {
    std::string body;
    std::size_t size = 0;
    const auto receive = [&](const char* data, std::size_t count) {
        // Counts every chunk, but the one that crosses the limit is dropped whole, as is all that
        // follows, so `body` never exceeds 4 MiB.
        size += count;
        if (size <= LocalBackend::MaxBodySize) {
            body.append(data, count);
        }
        // Reading on for a while lets the sender finish and see the refusal.
        return size <= 2 * LocalBackend::MaxBodySize;
    };
    const bool complete = !request.is_multipart_form_data() && read(receive);
    // Comes before the check of `complete`, since `receive` itself stops the read beyond 8 MiB. A
    // body of 5 MiB is read to its end, a chunked one of 9 MiB is cut off, and both get 413 rather
    // than 400.
    if (size > LocalBackend::MaxBodySize) {
        throw Refusal(Refusal::TooLarge, "The body is too large");
    }
    // Multipart form data ends here too, as `read` is not called for it.
    if (!complete) {
        throw Refusal(Refusal::BadRequest, "The body could not be read");
    }
    return body;
}

Request ReadRequest(const httplib::Request& http, const httplib::ContentReader& read) {
    Request request{.Secret = http.get_header_value("tl_player_pwd"),
                    .Authorization = http.get_header_value("Authorization"),
                    .Body = ReadBody(http, read)};
    // A missing header would read as an empty string, so its presence is checked to keep an absent
    // player id apart from an empty one.
    if (http.has_header("tl_player_id")) {
        request.PlayerId = http.get_header_value("tl_player_id");
    }
    return request;
}

void Reply(httplib::Response& response, int status, const Json& body) {
    response.status = status;
    response.set_content(WriteJson(body), "application/json; charset=UTF-8");
}

Content LoadContent(const BackendOptions& options) {
    Content content = Content::Load(options.ContentFolder);
    if (options.ContentRules) {
        if (auto faults = content.Check(*options.ContentRules); !faults.empty()) {
            throw ContentFaultsError(std::move(faults));
        }
    }
    return content;
}

// By default the library would share a port that another server already listens on.
void AllowQuickRestart(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

/// The folder of the saved game, which the certificate is made in before the database is opened.
const std::filesystem::path& UsableFolder(const std::filesystem::path& folder) {
    // Takes the error instead of throwing it. A folder that does not exist, or whose status cannot
    // be read, passes both checks.
    std::error_code unknown;
    const std::filesystem::file_status status = std::filesystem::status(folder, unknown);
    if (std::filesystem::exists(status) && !std::filesystem::is_directory(status)) {
        throw DamagedFileError(folder, "is not a folder");
    }
    if (std::filesystem::exists(status) && !IsWritableByOwner(folder)) {
        throw DamagedFileError(folder, "is read-only", /*isReadOnly=*/true);
    }
    return folder;
}

std::filesystem::path DatabaseFile(const BackendOptions& options) {
    std::filesystem::path file = options.DataFolder / "players.sqlite";
    if (options.HasDatabase && !std::filesystem::exists(file)) {
        throw DamagedFileError(file, "is missing, though it was made before");
    }
    return file;
}

} // namespace

class LocalBackend::Server {
public:
    // Members are initialised in the order of their declaration: the certificate first, then
    // `_endpoints`, then `_http`, which needs the certificate's files. A throw before `Listen`
    // leaves no thread behind.
    explicit Server(const BackendOptions& options)
        : Certificate(LoopbackCertificate::InFolder(UsableFolder(options.DataFolder))),
          _endpoints(LoadContent(options), DatabaseFile(options)),
          _http(Certificate.CertificateFile.c_str(), Certificate.KeyFile.c_str()) {
        Route("/login", &Endpoints::LogIn);
        Route("/sync", &Endpoints::Sync);
        Route("/game-event/send", &Endpoints::ReceiveEvent);
        Bind(options.Port);
        Listen();
    }

    // Makes `listen_after_bind` return; without it, joining `_listener` would wait forever.
    ~Server() { _http.stop(); }

    const LoopbackCertificate Certificate;
    int Port = 0;

private:
    void Route(const char* path, Json (Endpoints::*endpoint)(const Request&)) {
        // `_http` keeps the handler beyond this call, so it copies both pointers; the text behind
        // `path` must last as long, as a literal does.
        _http.Post(path, [=, this](const httplib::Request& request, httplib::Response& response,
                                   const httplib::ContentReader& read) {
            try {
                Reply(response, 200, (_endpoints.*endpoint)(ReadRequest(request, read)));
                // Only a success clears the damage; a refusal, a held database or a lack of room
                // leaves it as it was.
                SetDamage(std::nullopt);
            } catch (const Refusal& refusal) {
                Reply(response, refusal.Status, {{"message", refusal.what()}});
            } catch (const DamagedFileError& failure) {
                Log::Error(fmt::format("The backend could not answer {}: {}", path, failure.what()));
                SetDamage(failure);
                Reply(response, InternalError, {{"message", "The saved game is damaged"}});
            } catch (const HeldDatabaseError& failure) {
                Log::Error(fmt::format("The backend could not answer {}: {}", path, failure.what()));
                Reply(response, Unavailable, {{"message", "The saved game is held by another program"}});
            } catch (const IoError& failure) {
                // Most likely the disk is full, or a file may grow no more; the client tells the player so.
                Log::Error(fmt::format("The backend could not answer {}: {}", path, failure.what()));
                Reply(response, InsufficientStorage, {{"message", "There is no room to store this"}});
            } catch (const std::exception& failure) {
                Log::Error(fmt::format("The backend could not answer {}: {}", path, failure.what()));
                Reply(response, InternalError, {{"message", "The request could not be carried out"}});
            }
        });
    }

    void Bind(int port) {
        _http.new_task_queue = [] { return new httplib::ThreadPool(WorkerThreads); };
        _http.set_socket_options(AllowQuickRestart);
        _http.set_tcp_nodelay(true);
        // Lets bodies between 4 and 8 MiB reach `ReadBody`, which reads them out and refuses them
        // itself.
        _http.set_payload_max_length(2 * MaxBodySize);
        // An idle connection that is kept open would hold up the shutdown.
        _http.set_keep_alive_max_count(1);
        // Both ways of binding give -1 on failure. Port 0 yields the port that the system chose,
        // while a fixed one such as 8443 comes back itself.
        Port = port == 0 ? _http.bind_to_any_port(Loopback) : _http.bind_to_port(Loopback, port) ? port : -1;
        if (Port < 0) {
            throw IoError(fmt::format("The backend could not listen on {}:{}", Loopback, port));
        }
    }

    void Listen() {
        _listener = std::jthread([this] {
            _http.listen_after_bind();
            // Lets the loop below end when listening fails at once, since `is_running` might then
            // never be seen true.
            _listenerEnded = true;
        });
        // A stop that came before this point would be ignored.
        while (!_http.is_running() && !_listenerEnded) {
            std::this_thread::yield();
        }
    }

public:
    std::optional<DamagedFileError> Damage() const {
        const std::scoped_lock lock(_damageMutex);
        return _damage;
    }

private:
    void SetDamage(std::optional<DamagedFileError> damage) {
        const std::scoped_lock lock(_damageMutex);
        _damage = std::move(damage);
    }

    Endpoints _endpoints;
    mutable std::mutex _damageMutex;
    std::optional<DamagedFileError> _damage;
    httplib::SSLServer _http;
    std::atomic<bool> _listenerEnded = false;
    // Declared last so that it is destroyed first: the thread is joined while the server,
    // endpoints and mutex still exist.
    std::jthread _listener;
};

LocalBackend::LocalBackend(const BackendOptions& options) : _server(std::make_unique<Server>(options)) {}

// Defined here because `unique_ptr` needs the complete `Server` to delete it.
LocalBackend::~LocalBackend() = default;

std::string LocalBackend::Address() const {
    return fmt::format("{}:{}", Loopback, _server->Port);
}

std::filesystem::path LocalBackend::CertificateFile() const {
    return _server->Certificate.CertificateFile;
}

std::optional<DamagedFileError> LocalBackend::Damage() const {
    return _server->Damage();
}

} // namespace Duskmere::Backend
