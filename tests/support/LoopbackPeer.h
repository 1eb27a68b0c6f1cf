#pragma once

#include <cstdint>
#include <string>
#include <vector>

using Bytes = std::vector<uint8_t>;

// The far end of a real TCP connection, played by the test one step at a time.
class LoopbackPeer {
public:
    static constexpr const char* Address = "127.0.0.1";

    LoopbackPeer();
    ~LoopbackPeer();
    LoopbackPeer(const LoopbackPeer&) = delete;
    LoopbackPeer& operator=(const LoopbackPeer&) = delete;

    int port() const { return _port; }
    std::string url(const std::string& path) const;

    // Waits for the next client, which takes the place of the last.
    void accept();
    // Waits for that many bytes; gives fewer when the client has gone.
    Bytes receive(size_t count);
    // The next game package, whole.
    Bytes receivePackage();
    void send(const Bytes& bytes);
    // Answers a package that was received: its command plus 1000, its order, and this body.
    void reply(const Bytes& request, const Bytes& body = {}, uint8_t status = 0);
    // Accepts one HTTP request, answers it and hangs up; gives the request.
    std::string serveHttp(const std::string& body, int status = 200);
    // Resets the connection, as a dead peer does.
    void drop();
    void stopListening();

private:
    int _listener = -1;
    int _client = -1;
    int _port = 0;
};
