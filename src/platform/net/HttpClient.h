#pragma once

#include "platform/container/Roles.h"
#include "platform/core/Subscription.h"
#include "platform/net/CurlTransport.h"
#include "platform/net/IHttpClient.h"
#include "platform/tasks/TaskCompletionSource.h"

#include <future>
#include <list>

namespace Platform {

/// Gives each asynchronous request a thread of its own, so that a slow server holds up nothing else.
class HttpClient final : public Object, public IHttpClient, public IDisposable {
public:
    /// Trusts the certificates in the PEM file alone, or the system's when the path is empty.
    explicit HttpClient(std::filesystem::path trustedCertificates) : _transport(std::move(trustedCertificates)) {}
    ~HttpClient() override { Dispose(); }

    Task<HttpResponse> Post(HttpRequest request) override;
    HttpResponse PostAndWait(const HttpRequest& request, std::stop_token stop) override;
    bool IsBusy() const override { return _requestsUnderWay > 0; }

    /// Cancels the asynchronous requests under way, and all later ones.
    void Dispose() override;

private:
    Subscription CountAsUnderWay();
    /// The transport's reply, unless the fault injector spoils it.
    HttpResponse Send(const HttpRequest& request, std::stop_token stop);
    void Carry(const HttpRequest& request, const TaskCompletionSource<HttpResponse>& reply);

    CurlTransport _transport;
    std::atomic<int> _requestsUnderWay = 0;
    std::stop_source _shutdown;
    std::mutex _mutex;
    std::list<std::future<void>> _carriers;
};

} // namespace Platform
