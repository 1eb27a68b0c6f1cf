#pragma once

#include <functional>
#include <list>
#include <string>

#include "engine/scene/Node.h"
#include "engine/services/Http.h"

enum class HttpResponseCode { Ok = 0, Empty = 1, Failed = 2 };
using JsonHttpResponseCode = HttpResponseCode;

// What the two HTTP clients share: a URL and one pending caller. Every completion goes to the caller who sent
// last, and only while that caller is in the scene.
class HttpTransport {
public:
    void initialize() {}
    void setURL(std::string url) { _url = std::move(url); }

protected:
    // The body is null when the request failed.
    using Answer = std::function<void(const std::string* body)>;

    // With a body a POST, otherwise a GET.
    void start(std::string tag, std::optional<std::string> body, eng::Node* target, Answer answer);

private:
    void onHttpRequestCompleted(const eng::HttpResponse& response);

    std::string _url;
    eng::Weak<eng::Node> _target;
    Answer _answer;
    std::list<eng::HttpCall> _calls;
};
