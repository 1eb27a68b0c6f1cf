/*
 * Starts HTTP calls and passes each completion to the latest caller, if that node is still
 * running.
 */
#include "net/HttpTransport.h"

#include "engine/base/Log.h"

void HttpTransport::start(std::string tag, std::optional<std::string> body, eng::Node* target, Answer answer) {
    _target = target;
    _answer = std::move(answer);
    // Finished calls stay in the list until the next start sweeps them out.
    _calls.remove_if([](const eng::HttpCall& call) { return !call.isPending(); });
    _calls.emplace_back(eng::HttpRequest{_url, std::move(body), std::move(tag)},
                        [this](const eng::HttpResponse& response) { onHttpRequestCompleted(response); });
}

void HttpTransport::onHttpRequestCompleted(const eng::HttpResponse& response) {
    eng::log("Response code: %d, tag=%s", response.status, response.tag.c_str());
    if (!response.succeeded) eng::log("Response failed: %s", response.error.c_str());

    // The strong reference keeps the node alive until the answer has returned.
    const eng::Ref<eng::Node> target = _target.get();
    if (!target || !target->isRunning()) return;
    const Answer answer = _answer;  // it may send again
    answer(response.succeeded ? &response.body : nullptr);
}
