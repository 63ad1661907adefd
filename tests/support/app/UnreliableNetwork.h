#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Subscription.h"
#include "platform/net/IHttpClient.h"

#include <map>
#include <mutex>

namespace Duskmere::Testing {

/// Stands between the game and its backend, and spoils the requests to chosen paths, such as "/login". A spoilt
/// request changes nothing in the backend.
class UnreliableNetwork final : public Platform::Object, public Platform::IHttpClient {
public:
    void ConnectTo(Platform::Handle<IHttpClient> realClient) { _realClient = std::move(realClient); }

    /// From now on, until `Mend`.
    void Answer(const std::string& path, int status, std::string body = "");
    void CutOff(const std::string& path);
    void Mend();

    /// For as long as the token is held.
    Platform::Subscription CutOffEverything();

    /// Every request so far to that path, spoilt or not, in order.
    std::vector<Platform::HttpRequest> RequestsTo(std::string_view path) const;

    Platform::Task<Platform::HttpResponse> Post(Platform::HttpRequest request) override;
    Platform::HttpResponse PostAndWait(const Platform::HttpRequest& request, std::stop_token stop) override;
    bool IsBusy() const override { return _realClient->IsBusy(); }

private:
    /// Diverts a request that is to be spoilt, and gives the reply that it is to get, if any.
    std::optional<Platform::HttpResponse> Intercept(Platform::HttpRequest& request);

    Platform::Handle<IHttpClient> _realClient;
    mutable std::mutex _mutex;
    /// A path without a reply is cut off.
    std::map<std::string, std::optional<Platform::HttpResponse>> _faults;
    std::vector<Platform::HttpRequest> _requests;
};

} // namespace Duskmere::Testing
