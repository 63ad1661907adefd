#pragma once

#include "platform/core/Errors.h"

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace Platform {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// A POST to an HTTPS address.
struct HttpRequest {
    std::string Url;
    /// Sent in this order.
    HttpHeaders Headers;
    std::string Body;
    /// How often the request is sent again when no reply came. A reply of any status ends the attempts.
    int MaxRetries = 0;
    std::chrono::milliseconds Timeout = std::chrono::seconds(60);
    std::chrono::milliseconds ConnectTimeout = std::chrono::seconds(20);
};

struct HttpResponse {
    int StatusCode = 0;
    std::string ReasonPhrase;
    std::string Body;

    bool IsSuccess() const { return StatusCode >= 200 && StatusCode < 300; }
};

/// No reply came: the server could not be reached, was not trusted, hung up or took too long.
class HttpError : public IoError {
public:
    using IoError::IoError;
};

} // namespace Platform
