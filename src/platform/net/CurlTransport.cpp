/*
 * Sends a POST through libcurl and tries again after failures that may pass. Post builds the
 * header list once and makes a fresh Attempt for each try; that drives the transfer on the calling
 * thread, while the receive callbacks fill its response. Curl keeps pointers to the body, the
 * header list and the response, so these must stay in place while an attempt lives.
 */
#include "platform/net/CurlTransport.h"

#include "platform/core/Text.h"

#include <curl/curl.h>
#include <fmt/format.h>

namespace Platform {
namespace {

using namespace std::string_view_literals;

constexpr std::size_t MaxReplySize = 64 * 1024 * 1024;
constexpr int LongestPollMs = 1000;

using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

std::string HeaderLine(const std::string& name, const std::string& value) {
    // The sv suffix keeps the NUL in the set. A plain C string would end there, and colons,
    // semicolons and spaces would pass.
    if (name.empty() || name.find_first_of("\r\n\0:; "sv) != std::string::npos) {
        throw ArgumentError("A header name is not valid");
    }
    if (value.find_first_of("\r\n\0"sv) != std::string::npos) {
        throw ArgumentError(fmt::format("The header {} holds a line break", name));
    }
    // To curl, "Name:" means "leave this header out" and "Name;" means "send it empty".
    return Trim(value).empty() ? name + ";" : name + ": " + value;
}

HeaderList MakeHeaderList(const HttpHeaders& headers) {
    // An entry with nothing after its colon removes a header that curl would add itself. With its
    // own "Expect:", curl may hold back a larger body until the server answers 100 Continue.
    HeaderList list(curl_slist_append(nullptr, "Expect:"), curl_slist_free_all);
    curl_slist_append(list.get(), "Accept:");
    for (const auto& [name, value] : headers) {
        curl_slist_append(list.get(), HeaderLine(name, value).c_str());
    }
    return list;
}

std::size_t ReceiveHeader(char* data, std::size_t, std::size_t size, void* response) {
    const std::string_view line(data, size);
    if (line.starts_with("HTTP/")) {
        // In "HTTP/1.1 404 Not Found" the second space is at index 12, and the phrase follows it.
        // Without a phrase the search gives npos, which min turns into an empty substring instead
        // of an exception.
        const std::size_t afterCode = line.find(' ', line.find(' ') + 1);
        static_cast<HttpResponse*>(response)->ReasonPhrase = Trim(line.substr(std::min(afterCode, size)));
    }
    return size;
}

std::size_t ReceiveBody(char* data, std::size_t, std::size_t size, void* response) {
    std::string& body = static_cast<HttpResponse*>(response)->Body;
    if (body.size() + size > MaxReplySize) {
        // Taking fewer bytes than offered makes curl end the transfer with CURLE_WRITE_ERROR,
        // which MayPassOnRetry rules out.
        return 0;
    }
    body.append(data, size);
    return size;
}

bool MayPassOnRetry(CURLcode failure) {
    return failure != CURLE_PEER_FAILED_VERIFICATION && failure != CURLE_SSL_CACERT_BADFILE &&
           failure != CURLE_UNSUPPORTED_PROTOCOL && failure != CURLE_URL_MALFORMAT && failure != CURLE_WRITE_ERROR;
}

/// One try at a request. It runs in a multi handle because only that can be woken from another thread.
class Attempt {
public:
    Attempt(const HttpRequest& request, const HeaderList& headers, const std::filesystem::path& trustedCertificates) {
        SetRequest(request, headers);
        SetSecurity(trustedCertificates);
        Set(CURLOPT_HEADERFUNCTION, ReceiveHeader);
        Set(CURLOPT_HEADERDATA, &_response);
        Set(CURLOPT_WRITEFUNCTION, ReceiveBody);
        Set(CURLOPT_WRITEDATA, &_response);
        // Comes last, so that a Set that throws leaves no handle attached: the destructor does not
        // run for a half-built object.
        curl_multi_add_handle(_multi.get(), _easy.get());
    }
    ~Attempt() { curl_multi_remove_handle(_multi.get(), _easy.get()); }

    CURLcode Run(const std::stop_token& stop) {
        // A wake-up that comes before the poll makes that poll return at once, so a stop between
        // the loop's test and the poll is not missed. Leaving the scope waits for a callback still
        // running, so the multi handle outlives it.
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(_multi.get()); });
        while (!stop.stop_requested()) {
            int count = 0;
            if (curl_multi_perform(_multi.get(), &count) != CURLM_OK) {
                return CURLE_FAILED_INIT;
            }
            if (const CURLMsg* done = curl_multi_info_read(_multi.get(), &count)) {
                return done->data.result;
            }
            curl_multi_poll(_multi.get(), nullptr, 0, LongestPollMs, nullptr);
        }
        throw TaskCanceled();
    }

    HttpResponse TakeResponse() {
        long status = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        _response.StatusCode = static_cast<int>(status);
        return std::move(_response);
    }

private:
    template <class T>
    void Set(CURLoption option, T value) {
        if (const CURLcode code = curl_easy_setopt(_easy.get(), option, value); code != CURLE_OK) {
            throw HttpError(fmt::format("Could not set up the request: {}", curl_easy_strerror(code)));
        }
    }

    void SetRequest(const HttpRequest& request, const HeaderList& headers) {
        Set(CURLOPT_URL, request.Url.c_str());
        Set(CURLOPT_HTTPHEADER, headers.get());
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
        // Curl does not copy the body. It takes the length from the size set above, so the body
        // may hold NUL bytes.
        Set(CURLOPT_POSTFIELDS, request.Body.data());
        // Holds for one try: with 60 seconds and MaxRetries 2, a call may take 180 seconds.
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.Timeout.count()));
        Set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.ConnectTimeout.count()));
        Set(CURLOPT_NOSIGNAL, 1L);
        // Later versions of the protocol have no reason phrase.
        Set(CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    }

    void SetSecurity(const std::filesystem::path& trustedCertificates) {
        Set(CURLOPT_PROTOCOLS_STR, "https");
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        // Otherwise curl would take a proxy from the environment, even for loopback.
        Set(CURLOPT_PROXY, "");
        if (!trustedCertificates.empty()) {
            Set(CURLOPT_CAINFO, trustedCertificates.c_str());
            // Clears any default certificate folder of curl's, which would be consulted beside the
            // file.
            Set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
        }
    }

    HttpResponse _response;
    // Members are destroyed in reverse order, so the easy handle is freed before the multi handle.
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _multi{curl_multi_init(), curl_multi_cleanup};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy{curl_easy_init(), curl_easy_cleanup};
};

} // namespace

CurlTransport::CurlTransport(std::filesystem::path trustedCertificates)
    : _trustedCertificates(std::move(trustedCertificates)) {
    // Runs once per process and keeps its result, so after a failure each later construction
    // throws too.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (started != CURLE_OK) {
        throw HttpError(curl_easy_strerror(started));
    }
}

HttpResponse CurlTransport::Post(const HttpRequest& request, const std::stop_token& stop) const {
    const HeaderList headers = MakeHeaderList(request.Headers);
    for (int retries = 0;; ++retries) {
        Attempt attempt(request, headers, _trustedCertificates);
        const CURLcode result = attempt.Run(stop);
        if (result == CURLE_OK) {
            return attempt.TakeResponse();
        }
        // A server that has begun to answer has acted on the request.
        const bool replyBegan = attempt.TakeResponse().StatusCode >= 200;
        // MaxRetries 2 allows three tries, with retries at 0, 1 and 2. No status at all, or an
        // interim one such as 100, still leaves room for a retry.
        if (replyBegan || retries >= request.MaxRetries || !MayPassOnRetry(result)) {
            throw HttpError(fmt::format("No reply from {}: {}", request.Url, curl_easy_strerror(result)));
        }
    }
}

} // namespace Platform
