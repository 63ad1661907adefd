/*
 * Runs each asynchronous request on a std::async thread and completes a task with its outcome.
 * Post keeps the thread's future in _carriers, Carry turns a reply or an exception into the end of
 * the task, and PostAndWait shares Send with it but stays on the caller's thread. The mutex guards
 * the list alone; the count of requests is atomic.
 */
#include "platform/net/HttpClient.h"

#include "platform/core/Faults.h"

#include <fmt/format.h>

namespace Platform {

Task<HttpResponse> HttpClient::Post(HttpRequest request) {
    const TaskCompletionSource<HttpResponse> reply;
    auto carry = [this, reply, request = std::move(request), underWay = CountAsUnderWay()]() mutable {
        Carry(request, reply);
        // Lowers the count once the reply is delivered. The finished closure may live on in its
        // future until a later Post sweeps it out.
        underWay.Reset();
    };
    const std::scoped_lock lock(_mutex);
    // Destroying such a future waits for its thread, so only finished ones are removed under the
    // lock.
    _carriers.remove_if(
        [](const auto& carrier) { return carrier.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    _carriers.push_back(std::async(std::launch::async, std::move(carry)));
    return reply.GetTask();
}

HttpResponse HttpClient::PostAndWait(const HttpRequest& request, std::stop_token stop) {
    const Subscription underWay = CountAsUnderWay();
    return Send(request, stop);
}

void HttpClient::Dispose() {
    _shutdown.request_stop();
    std::list<std::future<void>> joinedOnLeaving;
    // Declared after the list, the lock is released first, so the threads are joined without
    // holding the mutex.
    const std::scoped_lock lock(_mutex);
    joinedOnLeaving.swap(_carriers);
}

Subscription HttpClient::CountAsUnderWay() {
    ++_requestsUnderWay;
    return Subscription([this] { --_requestsUnderWay; });
}

void HttpClient::Carry(const HttpRequest& request, const TaskCompletionSource<HttpResponse>& reply) {
    try {
        reply.TrySetResult(Send(request, _shutdown.get_token()));
    } catch (...) {
        reply.TrySetException(std::current_exception());
    }
}

HttpResponse HttpClient::Send(const HttpRequest& request, std::stop_token stop) {
    switch (Faults::ReplyFault(request.Url)) {
    case Faults::HttpFault::None: break;
    case Faults::HttpFault::Refused: return {.StatusCode = 503, .ReasonPhrase = "Service Unavailable"};
    case Faults::HttpFault::NoConnection:
        throw HttpError(fmt::format("No reply from {}: Could not connect to server", request.Url));
    case Faults::HttpFault::Truncated: {
        HttpResponse reply = _transport.Post(request, stop);
        reply.Body.resize(reply.Body.size() / 2);
        return reply;
    }
    }
    return _transport.Post(request, stop);
}

} // namespace Platform
