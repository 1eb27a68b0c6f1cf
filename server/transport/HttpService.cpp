/*
 * Serves one path over HTTP from a thread of its own, passing a POST's body or a GET's "user"
 * parameter to a handler and sending back what it returns. Each accepted connection is read in
 * chunks until a whole request has gathered, gets one answer, and is closed. The connections and
 * their list are handled by callbacks on that one thread, so no lock guards them, and the handler
 * runs there too: while it works, no other connection moves on.
 */
#include "server/transport/HttpService.h"

#include <fmt/format.h>
#include <httplib.h>

#include <array>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <charconv>

namespace server {

using asio::ip::tcp;

namespace {

constexpr int Ok = 200, BadRequest = 400, NotFound = 404, TooLarge = 413;
// The login centre's requests are packages, which announce at most 32767 bytes; a platform login is a GET.
constexpr size_t LongestRequest = 32767;
// The request line and headers that the game's HTTP library sends take a few hundred bytes.
constexpr size_t LongestHead = 8192;
// The game writes a request at once on loopback, in well under a second, and gives up on an answer after 15 s.
constexpr std::chrono::seconds WholeRequest{5};
// The game makes one request at a time. When this many connections are open, the oldest is closed to make room: it
// is the one that has sent least in the most time.
constexpr size_t MostConnections = 32;
constexpr size_t ReadChunk = 4096;
// After a failed accept, such as when every file descriptor is taken: soon, but without spinning.
constexpr std::chrono::milliseconds AcceptRetry{100};

// Header names and the "100-continue" value are matched whatever their case. The casts matter
// because tolower is undefined for a negative char.
bool sameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Undoes the encoding of a query: "a%2Bb+c" becomes "a+b c". A percent sign without two hex digits
// after it, as in "%4g" or at the end of the text, is kept as it stands.
std::string decoded(std::string_view text) {
    std::string plain;
    for (size_t at = 0; at < text.size(); ++at) {
        unsigned value = 0;  // unsigned, so that no sign is taken for a digit
        if (text[at] == '%' && at + 2 < text.size() &&
            std::from_chars(text.data() + at + 1, text.data() + at + 3, value, 16).ptr == text.data() + at + 3) {
            plain += static_cast<char>(value);
            at += 2;
        } else {
            plain += text[at] == '+' ? ' ' : text[at];
        }
    }
    return plain;
}

// The first pair with the name wins, and names are compared after decoding. A missing name and a
// name without "=" both give an empty string, so a caller cannot tell them apart.
std::string parameter(std::string_view query, std::string_view name) {
    while (!query.empty()) {
        const std::string_view pair = query.substr(0, query.find('&'));
        // The last pair has no "&" after it, so the step past the separator is capped at what is
        // left.
        query.remove_prefix(std::min(query.size(), pair.size() + 1));
        const size_t equals = pair.find('=');
        if (decoded(pair.substr(0, equals)) == name)
            return equals == pair.npos ? std::string() : decoded(pair.substr(equals + 1));
    }
    return {};
}

const char* reasonOf(int status) {
    switch (status) {
    case Ok: return "OK";
    case BadRequest: return "Bad Request";
    case NotFound: return "Not Found";
    case TooLarge: return "Payload Too Large";
    default: return "Error";
    }
}

}  // namespace

// One connection from accept to close. The pending callbacks share its ownership, so the buffers
// here outlive the reads and writes that use them, even after it has left the list.
struct HttpService::Exchange {
    // The parameter hides the member and has been moved from by then, so the timer must take its
    // executor from the member, which is declared, and so initialised, first.
    explicit Exchange(tcp::socket socket) : socket(std::move(socket)), deadline(this->socket.get_executor()) {}

    tcp::socket socket;
    asio::steady_timer deadline;
    std::string received;
    std::array<char, ReadChunk> chunk;
    std::string response;
    bool continued = false;  // "100 Continue" was sent
};

HttpService::HttpService(std::string path, const char* contentType, Handler handler)
    : _path(std::move(path)), _contentType(contentType), _handler(std::move(handler)) {}

// Gives null when the address cannot be parsed or the port cannot be opened, bound or listened on;
// the thread starts only after all of that has worked.
std::unique_ptr<HttpService> HttpService::start(const std::string& host, int port, const std::string& path,
                                                const char* contentType, Handler handler) {
    std::unique_ptr<HttpService> service(new HttpService(path, contentType, std::move(handler)));
    asio::error_code error;
    const auto address = asio::ip::make_address(host, error);
    if (error) return nullptr;
    const tcp::endpoint endpoint(address, static_cast<asio::ip::port_type>(port));
    tcp::acceptor& acceptor = service->_acceptor;
    acceptor.open(endpoint.protocol(), error);
    // Without it, a restarted game could not have its port again while the last one's connections wind down.
    if (!error) acceptor.set_option(tcp::acceptor::reuse_address(true), error);
    if (!error) acceptor.bind(endpoint, error);
    if (!error) acceptor.listen(tcp::acceptor::max_listen_connections, error);
    if (error) return nullptr;

    // The port is asked of the acceptor, so that with port 0 the URL carries the one that the
    // system picked.
    service->_url = fmt::format("http://{}:{}{}", host, acceptor.local_endpoint(error).port(), path);
    // Must come before the thread starts: run() returns at once when it finds no work waiting.
    service->accept();
    service->_thread = std::thread([&io = service->_io] { io.run(); });
    return service;
}

// The callbacks use this object, so the loop is stopped and its thread joined before the members
// go. After a failed start there is no thread to join.
HttpService::~HttpService() {
    _io.stop();
    if (_thread.joinable()) _thread.join();
}

std::string HttpService::urlFor(const std::string& user) const {
    return httplib::append_query_params(_url, {{"user", user}});
}

void HttpService::accept() {
    _acceptor.async_accept([this](asio::error_code error, tcp::socket socket) {
        if (error == asio::error::operation_aborted) return;
        if (!error) {
            // Connections are appended as they arrive, so the front one is the oldest.
            if (_open.size() >= MostConnections) close(_open.front());
            const Link link = _open.emplace_back(std::make_shared<Exchange>(std::move(socket)));
            // Set once and not renewed by later reads, so a client that sends a byte at a time is
            // still cut off. It also limits the writing of the answer.
            link->deadline.expires_after(WholeRequest);
            link->deadline.async_wait([this, link](asio::error_code expired) {
                if (!expired) close(link);
            });
            read(link);
            return accept();
        }
        // Such as when every file descriptor is taken: the port is tried again a little later.
        auto retry = std::make_shared<asio::steady_timer>(_io, AcceptRetry);
        // The callback holds the timer, which would otherwise be destroyed, and its wait
        // cancelled, on leaving this function.
        retry->async_wait([this, retry](asio::error_code) { accept(); });
    });
}

void HttpService::read(const Link& link) {
    link->socket.async_read_some(asio::buffer(link->chunk), [this, link](asio::error_code error, size_t size) {
        if (error) return close(link);
        link->received.append(link->chunk.data(), size);
        if (!answerIfWhole(link)) read(link);
    });
}

// Parses everything received so far from the start after each chunk. False means that more must be
// read; true means that an answer is on its way and reading must stop.
bool HttpService::answerIfWhole(const Link& link) {
    const std::string_view received = link->received;
    const size_t headEnd = received.find("\r\n\r\n");
    if (headEnd == received.npos) {
        if (received.size() <= LongestHead) return false;
        respond(link, BadRequest, "");
        return true;
    }

    // Keeps the line break of the last header, so that the request line and each header end in
    // one.
    std::string_view head = received.substr(0, headEnd + 2);
    const std::string_view line = head.substr(0, head.find("\r\n"));
    head.remove_prefix(line.size() + 2);
    const std::string_view method = line.substr(0, line.find(' '));
    const std::string_view target = line.substr(std::min(line.size(), method.size() + 1));
    const std::string_view uri = target.substr(0, target.find(' '));

    size_t length = 0;
    bool expectsContinue = false, chunked = false;
    while (!head.empty()) {
        const std::string_view header = head.substr(0, head.find("\r\n"));
        head.remove_prefix(std::min(head.size(), header.size() + 2));
        const size_t colon = header.find(':');
        if (colon == header.npos) continue;
        const std::string_view name = header.substr(0, colon);
        std::string_view value = header.substr(colon + 1);
        while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
        if (sameLetters(name, "Content-Length") &&
            std::from_chars(value.data(), value.data() + value.size(), length).ec != std::errc())
            length = LongestRequest + 1;
        expectsContinue = expectsContinue || (sameLetters(name, "Expect") && sameLetters(value, "100-continue"));
        chunked = chunked || sameLetters(name, "Transfer-Encoding");
    }
    // A body is measured by Content-Length alone, so any transfer encoding is refused.
    if (chunked) {
        respond(link, BadRequest, "");
        return true;
    }
    if (length > LongestRequest) {
        respond(link, TooLarge, "");
        return true;
    }
    const size_t bodyStart = headEnd + 4;
    // With the blank line found at 100 and a length of 20, the body starts at 104 and the request
    // is whole at 124 bytes.
    if (received.size() < bodyStart + length) {
        // The client may hold its body back until told to go on. The flag keeps later chunks from
        // sending this again, and the literal outlives the write without being stored.
        if (expectsContinue && !std::exchange(link->continued, true))
            asio::async_write(link->socket, asio::buffer(std::string_view("HTTP/1.1 100 Continue\r\n\r\n")),
                              [](asio::error_code, size_t) {});
        return false;
    }

    const std::string_view path = uri.substr(0, uri.find('?'));
    if (path != _path) {
        respond(link, NotFound, "");
        return true;
    }
    const std::string_view query = uri.substr(std::min(uri.size(), path.size() + 1));
    std::optional<std::string> body;
    // The handler may return nothing, which is answered as a bad request, and so is any other
    // method.
    if (method == "POST") body = _handler(std::string(received.substr(bodyStart, length)));
    else if (method == "GET") body = _handler(parameter(query, "user"));
    if (body) respond(link, Ok, *body);
    else respond(link, BadRequest, "");
    return true;
}

// The text is kept in the connection because the write does not copy it. The connection is closed
// whether or not the write succeeds.
void HttpService::respond(const Link& link, int status, const std::string& body) {
    link->response = fmt::format("HTTP/1.1 {} {}\r\nContent-Length: {}\r\nConnection: close\r\n", status,
                                 reasonOf(status), body.size());
    if (status == Ok) link->response += fmt::format("Content-Type: {}\r\n", _contentType);
    link->response += "\r\n" + body;
    asio::async_write(link->socket, asio::buffer(link->response), [this, link](asio::error_code, size_t) {
        asio::error_code ignored;
        link->socket.shutdown(tcp::socket::shutdown_both, ignored);
        close(link);
    });
}

// May run twice for one connection, as when the deadline closes it and its aborted read then
// reports an error; the second time there is nothing left to remove.
void HttpService::close(const Link& link) {
    asio::error_code ignored;
    link->socket.close(ignored);
    link->deadline.cancel();
    _open.remove(link);
}

}  // namespace server
