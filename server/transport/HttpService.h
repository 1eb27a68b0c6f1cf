#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace server {

// Serves one path over HTTP on threads of its own, until it is destroyed.
class HttpService {
public:
    // From a POST's body, or a GET's parameter "user", to the response's body; nothing: a bad request.
    using Handler = std::function<std::optional<std::string>(const std::string& input)>;

    // Port 0 picks a free one. Null when the address cannot be had.
    static std::unique_ptr<HttpService> start(const std::string& host, int port, const std::string& path,
                                              const char* contentType, Handler handler);
    ~HttpService();

    // The URL that hands the handler that input.
    std::string urlFor(const std::string& user) const;

private:
    HttpService();

    std::unique_ptr<httplib::Server> _http;
    std::thread _thread;
    std::string _url;
};

}  // namespace server
