#pragma once

#include "platform/net/HttpMessages.h"

#include <filesystem>
#include <stop_token>

namespace Platform {

/// Carries requests over HTTPS, always verifying the peer. Any number of threads may use it at once.
class CurlTransport {
public:
    /// Trusts the certificates in the PEM file alone, or the system's when the path is empty.
    explicit CurlTransport(std::filesystem::path trustedCertificates);

    /// Blocks until the reply is in. Throws `HttpError` when none came, `ArgumentError` for a header that could
    /// smuggle in another, and `TaskCanceled` as soon as a stop is requested.
    HttpResponse Post(const HttpRequest& request, const std::stop_token& stop) const;

private:
    std::filesystem::path _trustedCertificates;
};

} // namespace Platform
