/*
 * Runs each HttpCall's transfer on a thread of its own, then queues the response for the main
 * thread, where the completion receives it. The thread owns the request and builds the response;
 * if the call's Waiter is gone by the time of delivery, the response is dropped. A stop request
 * cuts the transfer short, which gives a failed response unless the transfer had already finished.
 */
#include "engine/services/Http.h"

#include <curl/curl.h>

#include <utility>

#include "engine/base/Tasks.h"

namespace eng {
namespace {

constexpr long TimeoutSeconds = 15;
constexpr long MaxRedirects = 5;
constexpr size_t MaxBodySize = 8 << 20;
constexpr int PollMilliseconds = 1000;

// Returning less than `count` makes libcurl fail the transfer. A body of exactly 8,388,608 bytes
// still fits; the piece that would pass that is refused whole, and what came before stays in the
// response.
size_t appendToBody(char* bytes, size_t, size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > MaxBodySize) return 0;
    body.append(bytes, count);
    return count;
}

// A proxy of the user's could not reach a server on this machine.
bool isLoopback(const std::string& url) {
    return url.starts_with("http://127.") || url.starts_with("http://localhost");
}

void configure(CURL* curl, const HttpRequest& request, curl_slist* postHeaders, std::string& body) {
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, TimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendToBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    if (isLoopback(request.url)) curl_easy_setopt(curl, CURLOPT_PROXY, "");
    if (request.body) {
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, postHeaders);
        // The size is set because the body may contain zero bytes. libcurl does not copy the body,
        // so the request must outlive the transfer.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body->data());
    }
}

// Like curl_easy_perform, but gives up at once when the thread is told to stop.
CURLcode performUntilStopped(CURL* curl, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    // Declared after `multi`, so destroyed first: its destructor waits for a wake-up in progress,
    // which therefore cannot reach a freed handle.
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
    curl_multi_add_handle(multi.get(), curl);
    int running = 0;
    while (curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested()) {
        // A stop that arrives between the check and this wait is not lost: the wake-up makes the
        // poll return at once.
        curl_multi_poll(multi.get(), nullptr, 0, PollMilliseconds, nullptr);
    }
    const CURLMsg* outcome = curl_multi_info_read(multi.get(), &running);
    // No message means that the loop ended before the transfer did.
    const CURLcode result = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), curl);
    return result;
}

HttpResponse transfer(const HttpRequest& request, const std::stop_token& stop) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> postHeaders(
        curl_slist_append(nullptr, "Content-Type: application/octet-stream"), curl_slist_free_all);
    HttpResponse response{.tag = request.tag};
    configure(curl.get(), request, postHeaders.get(), response.body);

    const CURLcode result = performUntilStopped(curl.get(), stop);
    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    // Any status counts as success once the exchange completes: a 404 gives true and 404, a
    // refused connection false and 0.
    response.succeeded = result == CURLE_OK;
    // The general text only: the detailed one may quote the URL, which can carry a token.
    if (!response.succeeded) response.error = curl_easy_strerror(result);
    return response;
}

}  // namespace

// The main thread's half of a call; the transfer knows it only weakly.
struct HttpCall::Waiter {
    Completion completion;
    std::optional<PendingWork> pending{std::in_place};
};

HttpCall::HttpCall(HttpRequest request, Completion completion) : _waiter(std::make_shared<Waiter>()) {
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    _waiter->completion = std::move(completion);
    _transfer = std::jthread([request = std::move(request), weak = std::weak_ptr(_waiter)](std::stop_token stop) {
        // The transfer runs on this thread, while the capture is built; only the finished response
        // is queued.
        runOnMainThread([weak, response = transfer(request, stop)] {
            const auto waiter = weak.lock();
            if (!waiter) return;
            // Cleared first, so isPending() is already false inside the completion.
            waiter->pending.reset();
            std::exchange(waiter->completion, {})(response);
        });
    });
}

bool HttpCall::isPending() const { return _waiter && _waiter->pending; }

}  // namespace eng
