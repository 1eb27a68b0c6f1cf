// The half of SocketConnection that runs on the connection's own thread.

#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>

#include "base/BufferTools.h"
#include "engine/base/Log.h"
#include "net/SocketConnection.h"

namespace {

using namespace std::chrono_literals;

// A turn sends at most one request and completes at most one package, so this pause also limits
// the rate: about six of each per second.
constexpr std::chrono::milliseconds Turn = 150ms;
constexpr std::chrono::milliseconds LowPriorityTurn = 1s;
// The second field counts nanoseconds, so one wait lasts about 0.2 milliseconds at most.
constexpr timespec PollTimeout = {0, 200'000};

// Above 0 when the socket is ready or broken, 0 when it is neither, below 0 when it could not be asked.
int waitFor(int socket, short event) {
    pollfd watched = {socket, event, 0};
    const int ready = ppoll(&watched, 1, &PollTimeout, nullptr);
    // A wait cut short by a signal counts as not ready, and the next turn asks again.
    return ready < 0 && errno == EINTR ? 0 : ready;
}

// Sleeps for the time, or until the thread is told to stop; false then.
bool sleepUnlessStopped(std::chrono::milliseconds time, const std::stop_token& stop) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    // The predicate is never true, so a spurious wake-up does not end the sleep; the timeout or
    // the stop does.
    std::condition_variable_any().wait_for(lock, stop, time, [] { return false; });
    return !stop.stop_requested();
}

}  // namespace

// Runs until a stop is requested or a step fails. After a failure the thread closes the socket
// itself; after a stop it just returns, and disconnect() closes once the thread has ended.
// `incoming` carries an unfinished package from one turn to the next.
void SocketConnection::serve(const std::stop_token& stop) {
    std::vector<uint8_t> incoming;
    incoming.reserve(INT16_MAX);
    while (sleepUnlessStopped(isLowPriority() ? LowPriorityTurn : Turn, stop)) {
        if (!sendOneRequest() || !receiveOnePackage(incoming)) return closeSocket();
    }
}

bool SocketConnection::sendOneRequest() {
    if (!IsHaveDataSend()) return true;
    const int ready = waitFor(_socket, POLLOUT);
    if (ready < 0) eng::log("%s:%d socket select send error ,disconnect", _address.c_str(), _port);
    // The request is still queued here, so a socket that is not ready merely delays it.
    if (ready <= 0) return ready == 0;

    auto request = getSendQueueNode();
    eng::log("request command %d", request->GetCommand());
    const auto bytes = request->GetData();
    const ssize_t sent = send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    eng::log("send %d bytes", static_cast<int>(sent));
    // A partial send ends the connection: the rest is not kept, and the next package would begin
    // inside this one.
    if (sent == std::ssize(bytes)) return true;
    eng::log("%s:%d socket send data error ,disconnect", _address.c_str(), _port);
    return false;
}

bool SocketConnection::receiveOnePackage(std::vector<uint8_t>& bytes) {
    // A full queue holds back only a new package; one already begun is finished.
    if (bytes.empty() && recvQueueBytes() >= ReceiveQueueBound) return true;
    const bool hadHeader = bytes.size() >= PackageStruct::Size;
    if (!receiveUpTo(bytes, PackageStruct::Size)) return false;
    if (bytes.size() < PackageStruct::Size) return true;

    // The length includes the header: bytes 0x01 0x2C give 300, which leaves 291 for the body.
    const int length = BufferTools::BigShortRead(bytes.data());
    if (!hadHeader) eng::log("header.recv %d bytes", length);
    if (length < static_cast<int>(PackageStruct::Size)) {
        eng::log("%s:%d sent a package shorter than its header, disconnect", _address.c_str(), _port);
        return false;
    }
    if (!receiveUpTo(bytes, length)) return false;
    if (std::ssize(bytes) < length) return true;

    RecvPackage package(bytes);
    if (package.isBroken()) {
        eng::log("%s:%d sent a package that inflates past %d bytes, disconnect", _address.c_str(), _port,
                 static_cast<int>(RecvPackage::LargestInflated));
        return false;
    }
    eng::log("response command %d", package.GetCommand());
    addRecvQueueNode(std::move(package));
    bytes.clear();
    // Cleared after the package is queued, so isBusy() has no gap in which to miss it.
    _receiving = false;
    return true;
}

bool SocketConnection::receiveUpTo(std::vector<uint8_t>& bytes, size_t size) {
    const size_t have = bytes.size();
    if (have >= size) return true;
    const int ready = waitFor(_socket, POLLIN);
    if (ready < 0) eng::log("%s:%d socket read select return %d, disconnect", _address.c_str(), _port, ready);
    if (ready <= 0) return ready == 0;

    _receiving = true;
    bytes.resize(size);
    const int received = static_cast<int>(recv(_socket, bytes.data() + have, size - have, 0));
    if (have >= PackageStruct::Size) eng::log("returnvalue= %d", received);
    if (received <= 0) {
        eng::log("%s:%d socket read return %d, disconnect", _address.c_str(), _port, received);
        return false;
    }
    // Trims the room made for recv() to what came. With 9 bytes held, 300 wanted and 120 received,
    // 129 remain and the next turn asks for 171.
    bytes.resize(have + received);
    return true;
}
