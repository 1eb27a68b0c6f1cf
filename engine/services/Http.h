#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace eng {

struct HttpRequest {
    std::string url;                  // http or https
    std::optional<std::string> body;  // with one a POST, otherwise a GET
    std::string tag;                  // comes back in the response
};

struct HttpResponse {
    bool succeeded = false;  // an answer arrived whole, whatever its status
    int status = 0;
    std::string body;
    std::string error;
    std::string tag;
};

// A request under way. Its completion runs once on the main thread, unless the call is destroyed first.
class [[nodiscard]] HttpCall {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    HttpCall(HttpRequest request, Completion completion);

    bool isPending() const;

private:
    struct Waiter;

    std::shared_ptr<Waiter> _waiter;
    std::jthread _transfer;
};

}  // namespace eng
