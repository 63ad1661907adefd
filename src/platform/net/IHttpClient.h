#pragma once

#include "platform/net/HttpMessages.h"
#include "platform/tasks/Task.h"

#include <stop_token>

namespace Platform {

/// Sends POST requests over HTTPS, from any thread. A reply of any status is a result; no reply is an `HttpError`.
class IHttpClient {
public:
    virtual ~IHttpClient() = default;

    virtual Task<HttpResponse> Post(HttpRequest request) = 0;

    /// For a worker thread. Throws `TaskCanceled` as soon as a stop is requested.
    virtual HttpResponse PostAndWait(const HttpRequest& request, std::stop_token stop) = 0;

    /// Whether any request is under way.
    virtual bool IsBusy() const = 0;
};

} // namespace Platform
