#pragma once

#include "backend/Content.h"
#include "backend/PlayerStore.h"

namespace Duskmere::Backend {

/// The parts of an HTTP request that the backend reads.
struct Request {
    std::optional<std::string> PlayerId;
    std::string Secret;
    std::string Authorization;
    std::string Body;
};

/// A request that is turned down, having changed nothing.
class Refusal : public Platform::Error {
public:
    static constexpr int BadRequest = 400;
    /// Never 403, which the client takes for a forced upgrade.
    static constexpr int Unauthorized = 401;
    static constexpr int TooLarge = 413;

    Refusal(int status, const std::string& message) : Error(message), Status(status) {}

    int Status;
};

/// What the backend does for each of its three paths. Each gives the body of the reply or throws `Refusal`.
class Endpoints {
public:
    Endpoints(Content content, const std::filesystem::path& databaseFile);

    Platform::Json LogIn(const Request& request);
    Platform::Json Sync(const Request& request);
    Platform::Json ReceiveEvent(const Request& request);

private:
    std::string Authenticate(const Request& request);

    const Content _content;
    PlayerStore _players;
};

} // namespace Duskmere::Backend
