#pragma once

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace server {

// Serves one path over HTTP on a thread of its own, until it is destroyed. Each connection brings one request, which
// must come whole within a deadline; a slow one holds nothing but its socket, so the others are answered meanwhile.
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
    struct Exchange;
    using Link = std::shared_ptr<Exchange>;

    HttpService(std::string path, const char* contentType, Handler handler);
    void accept();
    void read(const Link& link);
    // Whether the request is whole; then it has been answered.
    bool answerIfWhole(const Link& link);
    void respond(const Link& link, int status, const std::string& body);
    void close(const Link& link);

    asio::io_context _io;
    asio::ip::tcp::acceptor _acceptor{_io};
    const std::string _path;
    const char* const _contentType;
    const Handler _handler;
    std::list<Link> _open;  // oldest first
    std::thread _thread;
    std::string _url;
};

}  // namespace server
