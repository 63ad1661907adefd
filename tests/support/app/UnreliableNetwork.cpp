/*
 * Passes requests on to the real client, after recording them and diverting those whose URL ends
 * with a path in the table of faults. Tests change that table while the game may be sending, so
 * the mutex guards both it and the list of requests.
 */
#include "support/app/UnreliableNetwork.h"

namespace Duskmere::Testing {

using namespace Platform;

namespace {

constexpr char WhereNothingListens[] = "https://127.0.0.1:1/";

} // namespace

void UnreliableNetwork::Answer(const std::string& path, int status, std::string body) {
    const std::scoped_lock lock(_mutex);
    _faults[path] = HttpResponse{.StatusCode = status, .Body = std::move(body)};
}

void UnreliableNetwork::CutOff(const std::string& path) {
    const std::scoped_lock lock(_mutex);
    _faults[path] = std::nullopt;
}

void UnreliableNetwork::Mend() {
    const std::scoped_lock lock(_mutex);
    _faults.clear();
}

Subscription UnreliableNetwork::CutOffEverything() {
    // Every URL ends with the empty string, so this one entry matches all requests. It also sorts
    // first in the map and so wins over any fault set for a single path.
    CutOff("");
    return Subscription([this] {
        const std::scoped_lock lock(_mutex);
        _faults.erase("");
    });
}

std::vector<HttpRequest> UnreliableNetwork::RequestsTo(std::string_view path) const {
    const std::scoped_lock lock(_mutex);
    std::vector<HttpRequest> requests = _requests;
    std::erase_if(requests, [&](const HttpRequest& request) { return !request.Url.ends_with(path); });
    return requests;
}

Task<HttpResponse> UnreliableNetwork::Post(HttpRequest request) {
    const auto falseReply = Intercept(request);
    const HttpResponse reply = co_await _realClient->Post(std::move(request));
    // For a path that is cut off there is no false reply, so the real client's own failure comes
    // through.
    co_return falseReply.value_or(reply);
}

HttpResponse UnreliableNetwork::PostAndWait(const HttpRequest& request, std::stop_token stop) {
    HttpRequest diverted = request;
    const auto falseReply = Intercept(diverted);
    // The argument of value_or is evaluated in any case, so the diverted request is sent even when
    // its reply is then dropped.
    return falseReply.value_or(_realClient->PostAndWait(diverted, std::move(stop)));
}

/// The request is still sent somewhere, so that its outcome arrives when and where a true one would.
std::optional<HttpResponse> UnreliableNetwork::Intercept(HttpRequest& request) {
    const std::scoped_lock lock(_mutex);
    // Recorded before the URL is changed, so that RequestsTo finds spoilt requests under their
    // true path.
    _requests.push_back(request);
    for (const auto& [path, reply] : _faults) {
        if (request.Url.ends_with(path)) {
            // With a reply set, a URL ending in "/login" becomes one ending in "/login/nowhere",
            // so the login itself is not carried out.
            request.Url = reply ? request.Url + "/nowhere" : WhereNothingListens;
            return reply;
        }
    }
    return std::nullopt;
}

} // namespace Duskmere::Testing
