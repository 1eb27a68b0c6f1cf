#include "server/transport/HttpService.h"

#include <fmt/format.h>
#include <httplib.h>

namespace server {

namespace {

constexpr int BadRequest = 400;
constexpr size_t LongestRequest = 32767;

// The library's default would let a second server share a port that is taken.
void allowQuickRestart(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

HttpService::HttpService() : _http(std::make_unique<httplib::Server>()) {}

std::unique_ptr<HttpService> HttpService::start(const std::string& host, int port, const std::string& path,
                                                const char* contentType, Handler handler) {
    std::unique_ptr<HttpService> service(new HttpService);
    httplib::Server& http = *service->_http;
    http.new_task_queue = [] { return new httplib::ThreadPool(2); };
    http.set_socket_options(allowQuickRestart);
    http.set_keep_alive_max_count(1);  // An idle connection would hold up the exit.
    http.set_payload_max_length(LongestRequest);

    const auto respond = [=](const httplib::Request& request, httplib::Response& response) {
        if (const auto body = handler(request.method == "POST" ? request.body : request.get_param_value("user")))
            response.set_content(*body, contentType);
        else
            response.status = BadRequest;
    };
    http.Get(path, respond).Post(path, respond);

    const int bound = port == 0 ? http.bind_to_any_port(host) : http.bind_to_port(host, port) ? port : -1;
    if (bound < 0) return nullptr;
    service->_url = fmt::format("http://{}:{}{}", host, bound, path);
    service->_thread = std::thread([&http] { http.listen_after_bind(); });
    // stop() is lost on a server that is not running yet.
    while (!http.is_running()) std::this_thread::yield();
    return service;
}

HttpService::~HttpService() {
    _http->stop();
    if (_thread.joinable()) _thread.join();
}

std::string HttpService::urlFor(const std::string& user) const {
    return httplib::append_query_params(_url, {{"user", user}});
}

}  // namespace server
