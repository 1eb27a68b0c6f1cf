/*
 * Opens the connection and passes packages between its callers and its thread through a send queue
 * and a receive queue. Requests that must survive a loss are also copied to `_kept`, where they
 * stay until their reply arrives or the list is cleared, so that Reconnect() can queue them again.
 * Each of the three containers has its own lock. Where `_keptLock` and `_sendLock` are held
 * together, `_keptLock` is taken first; the opposite order could deadlock.
 */
#include "net/SocketConnection.h"

#include <netdb.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>

#include "engine/base/Log.h"

namespace {

constexpr unsigned NoHandler = 0;

bool isReconnectRequest(const SendPackage& package) { return Command(package.GetCommand()) == Command::Reconnect; }

// What a received package takes while it waits.
size_t bytesHeld(RecvPackage& package) { return sizeof package + package.GetBuffer().GetSize(); }

template <class Package>
std::optional<Package> takeFront(std::deque<Package>& queue) {
    if (queue.empty()) return {};
    Package front = std::move(queue.front());
    queue.pop_front();
    return front;
}

std::optional<sockaddr_in> resolve(const std::string& host, int port) {
    addrinfo wanted{};
    // Asking for IPv4 alone is what makes the cast to `sockaddr_in` below valid.
    wanted.ai_family = AF_INET;
    wanted.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    // The port is checked before it is narrowed to 16 bits, where 65536 would turn into 0. The
    // lookup blocks the calling thread.
    if (port < 0 || port > UINT16_MAX || getaddrinfo(host.c_str(), nullptr, &wanted, &found) != 0) return {};
    sockaddr_in address = *reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    freeaddrinfo(found);
    address.sin_port = htons(static_cast<uint16_t>(port));
    return address;
}

// True means that the connection was begun without an error so far. The socket does not block, so
// connect() usually reports EINPROGRESS, and a later refusal reaches the connection's thread
// through its polls, sends and reads.
bool startConnect(int socket, const std::string& host, int port) {
    const auto address = resolve(host, port);
    if (!address) {
        eng::log("get server IP fail");
        return false;
    }
    const auto ip = std::bit_cast<std::array<uint8_t, 4>>(address->sin_addr);
    eng::log("get server ip :%d.%d.%d.%d:%d", ip[0], ip[1], ip[2], ip[3], port);

    int error = 0;
    socklen_t errorSize = sizeof error;
    if (connect(socket, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0 && errno != EINPROGRESS)
        error = errno;
    else if (getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &errorSize) != 0)
        return false;
    eng::log("socket connect error %d", error);
    return error == 0;
}

}  // namespace

bool SocketConnection::connectServer() {
    // Ends the previous thread first, so two threads never serve this object at once.
    disconnect();
    eng::log("start connect server %s:%d", _address.c_str(), _port);
    const int opened = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (opened < 0) return false;
    eng::log("init socket finish");
    if (!startConnect(opened, _address, _port)) {
        // closeSocket() would not do here, as it ignores a socket that has not been marked
        // connected.
        close(opened);
        return false;
    }
    eng::log("connect success");
    _socket = opened;
    _connected = true;
    // Started last, because serve() uses `_socket` from its first turn.
    _thread = std::jthread([this](const std::stop_token& stop) { serve(stop); });
    return true;
}

// For callers outside the connection's thread, which cannot wait for its own end and calls
// closeSocket() directly.
void SocketConnection::disconnect() {
    _thread = {};  // wakes the thread and waits for its end
    closeSocket();
}

void SocketConnection::closeSocket() {
    const std::lock_guard lock(_sendLock);
    // The exchange lets one call through per connection, so the descriptor is not closed twice
    // when the thread has already closed it.
    if (!_connected.exchange(false)) return;
    close(_socket.exchange(-1));
    eng::log("disconnect from %s:%d", _address.c_str(), _port);
    // Unsent requests are dropped, but the copies in `_kept` remain for Reconnect().
    _sendQueue.clear();
    _receiving = _reconnecting = false;
}

bool SocketConnection::sendData(SendPackage package, const SocketHandler* handler, bool keep) {
    if (!package.fits()) {
        eng::log("request %d is too long to send", package.GetCommand());
        return false;
    }
    SetCanReconnect(keep);
    // The reconnect request itself is not kept, or Reconnect() would send it again along with the
    // others.
    if (handler && _canReconnect && !isReconnectRequest(package)) {
        SendPackage copy(package.GetDataSize());
        package.CloneSelf(copy);
        // Kept before it is queued: a reply can then not arrive ahead of the copy it should
        // remove, and a request refused for want of a connection still waits for Reconnect().
        AddReconnectInfo({std::move(copy), handler->handlerId(), keep});
    }
    return enqueue(std::move(package), handler ? handler->handlerId() : NoHandler);
}

bool SocketConnection::enqueue(SendPackage package, unsigned handlerId) {
    // Checked under the lock, or a request could slip in behind a loss and reach the server twice.
    const std::lock_guard lock(_sendLock);
    if (!_connected) return false;
    // Lets the reply name the handler that asked. Without a handler the package keeps the order it
    // has.
    if (handlerId != NoHandler) package.SetOrder(static_cast<int16_t>(orderOf(handlerId)));
    if (isReconnectRequest(package)) _reconnecting = true;
    _sendQueue.push_back(std::move(package));
    eng::log("add socket package!!!");
    return true;
}

bool SocketConnection::sendReconnectReq(const std::string& token, const SocketHandler* handler) {
    // True tells only that the request was queued, not that the server accepted it.
    const bool queued = sendData(makeRequest(Command::Reconnect, token), handler, false);
    eng::log("%s", queued ? "send ReconnectReq!!" : "send ReconnectReq fail!!");
    return queued;
}

bool SocketConnection::Reconnect() {
    const std::lock_guard lock(_keptLock);
    const auto resend = [this](const T_RECONNECT_INFO& info) { return enqueue(info.package, info.handlerId); };
    // Queues copies in their original order and leaves `_kept` as it is, since only the replies
    // remove entries. Stops at the first refusal, and gives false when nothing is kept.
    return !_kept.empty() && std::ranges::all_of(_kept, resend);
}

void SocketConnection::AddReconnectInfo(T_RECONNECT_INFO info) {
    const std::lock_guard lock(_keptLock);
    eng::log("add recnnect package : %d", info.package.GetCommand());
    _kept.push_back(std::move(info));
}

void SocketConnection::DeleteReconnectByCode(int replyCommand) {
    const std::lock_guard lock(_keptLock);
    // Removes the oldest match only, so two kept requests with the same command need two replies.
    // A reply of 1203 removes a kept `StageFight`, which is 203.
    const auto answered = std::ranges::find(
        _kept, replyCommand, [](const T_RECONNECT_INFO& info) { return replyTo(Command(info.package.GetCommand())); });
    if (answered != _kept.end()) _kept.erase(answered);
}

void SocketConnection::InitReconnectInfo() {
    const std::lock_guard lock(_keptLock);
    _kept.clear();
}

bool SocketConnection::IsHaveDataSend() {
    const std::lock_guard lock(_sendLock);
    return !_sendQueue.empty();
}

std::optional<SendPackage> SocketConnection::getSendQueueNode() {
    const std::lock_guard lock(_sendLock);
    return takeFront(_sendQueue);
}

void SocketConnection::addRecvQueueNode(RecvPackage package) {
    DeleteReconnectByCode(package.GetCommand());
    if (package.GetCommand() == replyTo(Command::Reconnect)) _reconnecting = false;
    const std::lock_guard lock(_receiveLock);
    // Counted under the queue's lock, so the total that receiveOnePackage() compares with its
    // bound always matches the queue.
    _receiveQueueBytes += bytesHeld(package);
    _receiveQueue.push_back(std::move(package));
}

size_t SocketConnection::recvQueueBytes() {
    const std::lock_guard lock(_receiveLock);
    return _receiveQueueBytes;
}

std::optional<RecvPackage> SocketConnection::getRecvData() {
    const std::lock_guard lock(_receiveLock);
    auto package = takeFront(_receiveQueue);
    // The size is that of the whole buffer, not of what is left to read, so it equals what was
    // added.
    if (package) _receiveQueueBytes -= bytesHeld(*package);
    return package;
}

void SocketConnection::ClearRecvData() {
    const std::lock_guard lock(_receiveLock);
    _receiveQueue.clear();
    _receiveQueueBytes = 0;
}

bool SocketConnection::isBusy() {
    // Looks along the way that a reply travels, so that one in motion cannot be missed between two looks.
    {
        const std::lock_guard keptLock(_keptLock);
        const std::lock_guard sendLock(_sendLock);
        // Without a connection the answer is false, even if kept requests or received packages are
        // waiting.
        if (!_connected) return false;
        int unread = 0;
        // Counts the bytes that have reached the socket but that the thread has not read; it stays
        // 0 if the call fails.
        ioctl(_socket, FIONREAD, &unread);
        if (!_kept.empty() || !_sendQueue.empty() || _reconnecting || unread > 0 || _receiving) return true;
    }
    const std::lock_guard lock(_receiveLock);
    return !_receiveQueue.empty();
}

bool SocketConnection::gameReconnect(int code) const {
    // The code is logged and has no influence on the result.
    eng::log("GameReconnect Code: %d", code);
    return true;
}
