/*
 * Plays a TCP server on the loopback address with plain blocking sockets. The constructor starts
 * listening, and port() or url() tells the client where to connect; accept() must then come before
 * receiving or sending, since these work on the one current client. The package and HTTP helpers
 * are built from the same receive and send steps. A failed step shows up as a failed expectation
 * or as fewer bytes than asked for.
 */
#include "tests/support/LoopbackPeer.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <utility>

namespace {

// Ends a failing test instead of letting it hang. Accepted sockets inherit it.
constexpr timeval Patience = {30, 0};

// Leaves -1 behind, so a second call does nothing and cannot close a descriptor that the system
// has since given to something else.
void closeIfOpen(int& socket) {
    if (socket >= 0) close(std::exchange(socket, -1));
}

}  // namespace

LoopbackPeer::LoopbackPeer() : _listener(socket(AF_INET, SOCK_STREAM, 0)) {
    const int on = 1;
    setsockopt(_listener, SOL_SOCKET, SO_RCVTIMEO, &Patience, sizeof Patience);
    setsockopt(_listener, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    // The port stays 0, which lets the system pick a free one; getsockname reads it back. Tests
    // running side by side therefore do not collide.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {inet_addr(Address)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    EXPECT_TRUE(bind(_listener, generic, size) == 0 && listen(_listener, SOMAXCONN) == 0);
    getsockname(_listener, generic, &size);
    _port = ntohs(address.sin_port);
}

LoopbackPeer::~LoopbackPeer() {
    closeIfOpen(_client);
    closeIfOpen(_listener);
}

std::string LoopbackPeer::url(const std::string& path) const {
    return fmt::format("http://{}:{}{}", Address, _port, path);
}

void LoopbackPeer::accept() {
    closeIfOpen(_client);
    _client = ::accept(_listener, nullptr, nullptr);
    EXPECT_GE(_client, 0) << "nobody connected";
}

Bytes LoopbackPeer::receive(size_t count) {
    Bytes bytes(count);
    // MSG_WAITALL waits for the full count, but a closed connection or a timeout cuts it short. An
    // error gives -1, which becomes an empty result.
    if (count > 0) bytes.resize(std::max<ssize_t>(recv(_client, bytes.data(), count, MSG_WAITALL), 0));
    return bytes;
}

Bytes LoopbackPeer::receivePackage() {
    Bytes bytes = receive(2);
    if (bytes.size() < 2) return bytes;
    // The first two bytes hold the length of the whole package, high byte first, themselves
    // included: 1 and 4 mean 260, so 258 more are read.
    const Bytes rest = receive(bytes[0] * 256 + bytes[1] - 2);
    bytes.insert(bytes.end(), rest.begin(), rest.end());
    return bytes;
}

void LoopbackPeer::send(const Bytes& bytes) {
    // Without MSG_NOSIGNAL, writing to a client that has hung up would end the test process with
    // SIGPIPE.
    EXPECT_EQ(::send(_client, bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
}

void LoopbackPeer::reply(const Bytes& request, const Bytes& body, uint8_t status) {
    ASSERT_GE(request.size(), 9u);
    const size_t length = 9 + body.size();
    // Command 5 is answered as 1005, written as the bytes 3 and 237.
    const int command = request[2] * 256 + request[3] + 1000;
    Bytes bytes = {uint8_t(length / 256),
                   uint8_t(length),
                   uint8_t(command / 256),
                   uint8_t(command),
                   0,
                   status,
                   request[6],
                   request[7],
                   0};
    bytes.insert(bytes.end(), body.begin(), body.end());
    send(bytes);
}

std::string LoopbackPeer::serveHttp(const std::string& body, int status) {
    accept();
    std::string request;
    // Reads byte by byte to stop right after the blank line, so that no part of the body is taken
    // with the headers. An empty read means the client has gone and ends the loop.
    for (Bytes next; !request.ends_with("\r\n\r\n") && !(next = receive(1)).empty();) request += char(next[0]);
    const std::string lengthKey = "Content-Length: ";
    if (const size_t at = request.find(lengthKey); at != request.npos) {
        const Bytes content = receive(std::stoul(request.substr(at + lengthKey.size())));
        request.append(content.begin(), content.end());
    }
    const std::string response = fmt::format("HTTP/1.1 {} X\r\n{}{}\r\n\r\n{}", status, lengthKey, body.size(), body);
    send({response.begin(), response.end()});
    closeIfOpen(_client);
    return request;
}

void LoopbackPeer::drop() {
    // Lingering for zero seconds makes close send a reset instead of an orderly end.
    const linger abrupt = {1, 0};
    setsockopt(_client, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
    closeIfOpen(_client);
}

// A client that was already accepted stays connected.
void LoopbackPeer::stopListening() { closeIfOpen(_listener); }
