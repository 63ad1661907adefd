/*
 * Answers login, state sync and event requests from the loaded content and the stored players.
 * Login gives out a token; the other two expect it as a bearer authorization, which Authenticate
 * turns back into a player id before anything is stored. Bad bodies and failed authentication
 * leave as a Refusal.
 */
#include "backend/Endpoints.h"

#include <fmt/format.h>

namespace Duskmere::Backend {
namespace {

using namespace Platform;

constexpr int SyncIntervalSeconds = 1;
constexpr std::string_view BearerPrefix = "Bearer ";

/// The body, which must be an object whose named members are objects too.
Json ReadBody(const Request& request, std::initializer_list<std::string_view> members) {
    // A malformed body is the client's fault, so the JSON error becomes a BadRequest with the same
    // message.
    try {
        Json body = ParseJson(request.Body);
        AsObject(body);
        for (const std::string_view member : members) {
            AsObject(MemberOf(body, member));
        }
        return body;
    } catch (const JsonError& error) {
        throw Refusal(Refusal::BadRequest, error.what());
    }
}

// "Bearer abc" gives "abc"; a header without that exact prefix gives an empty token.
std::string TokenOf(const Request& request) {
    return request.Authorization.starts_with(BearerPrefix) ? request.Authorization.substr(BearerPrefix.size()) : "";
}

Json CommonSettings() {
    return {{"user_state_tick_interval", SyncIntervalSeconds},
            {"suggested_version", ""},
            {"min_version", ""},
            {"ios_store_url", ""},
            {"android_store_url", ""}};
}

} // namespace

Endpoints::Endpoints(Content content, const std::filesystem::path& databaseFile)
    : _content(std::move(content)), _players(databaseFile) {}

Json Endpoints::LogIn(const Request& request) {
    // Only checks that the body is an object; its contents are not used.
    ReadBody(request, {});
    // An empty secret is refused without asking the player store.
    const auto session = request.Secret.empty() ? std::nullopt : _players.LogIn(request.PlayerId, request.Secret);
    if (!session) {
        throw Refusal(Refusal::Unauthorized, "The player is unknown or the secret is wrong");
    }
    // A player without a saved state starts from the content's new player.
    const Json state = session->State ? ParseJson(*session->State) : _content.NewPlayer;
    return {{"token", session->Token},
            {"common", CommonSettings()},
            {"player", {{"id", session->PlayerId}, {"data", state}}},
            {"config", _content.Config}};
}

Json Endpoints::Sync(const Request& request) {
    const std::string playerId = Authenticate(request);
    // Only the "player" member is stored; the rest of the body is dropped.
    const std::string state = WriteJson(MemberOf(ReadBody(request, {"player"}), "player"));
    return {{"token", _players.SaveState(playerId, TokenOf(request), state)}};
}

Json Endpoints::ReceiveEvent(const Request& request) {
    const std::string playerId = Authenticate(request);
    _players.AddEvent(playerId, WriteJson(ReadBody(request, {"event_data", "common_data"})));
    return Json::object();
}

std::string Endpoints::Authenticate(const Request& request) {
    if (const auto playerId = _players.Authenticate(TokenOf(request))) {
        return *playerId;
    }
    throw Refusal(Refusal::Unauthorized, "The session is not valid");
}

} // namespace Duskmere::Backend
