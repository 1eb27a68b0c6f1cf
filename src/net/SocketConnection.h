#pragma once

#include <atomic>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "net/RecvPackage.h"
#include "net/SendPackage.h"
#include "net/SocketHandler.h"

// A request that is kept for resending until its reply arrives.
struct T_RECONNECT_INFO {
    SendPackage package;
    unsigned handlerId = 0;  // not a pointer: the screen may be gone by the time of the resend
    bool keep = true;
};

// One TCP connection to a game server and the thread that serves it. The public functions belong to the main
// thread. Locks nest in one way only: the kept list's, then the send queue's.
class SocketConnection {
public:
    // The received packages wait for the main thread, which takes none while the game is in the background. While
    // they hold this many bytes, the network thread reads no further package and the server's bytes wait in the
    // socket: nothing is lost, and no server can make the game grow without end. The socket is read a package a turn,
    // far slower than the game takes them, so the bound is generous (some seven thousand chat lines): what a long
    // time away leaves of ordinary traffic drains at the game's pace, not the socket's.
    static constexpr size_t ReceiveQueueBound = 1 << 20;

    SocketConnection(std::string address, int port) : _address(std::move(address)), _port(port) {}
    ~SocketConnection() { disconnect(); }

    // Starts connecting. True also while the connect is under way: a later failure shows as a lost connection.
    // May be called again after a loss; the received packages and the kept requests carry over.
    bool connectServer();
    // Ends the thread, closes the socket and drops the requests that were not written yet.
    void disconnect();

    // Queues a request in the handler's name. With `keep`, a copy stays until the reply arrives, even when the
    // connection is down. False when it was not queued.
    bool sendData(SendPackage package, const SocketHandler* handler, bool keep);
    bool sendReconnectReq(const std::string& token, const SocketHandler* handler = nullptr);
    // Queues every kept request again. False when there is none or the connection is down.
    bool Reconnect();
    void InitReconnectInfo();

    // Takes the oldest received package.
    std::optional<RecvPackage> getRecvData();
    void ClearRecvData();
    // What the received packages take while they wait.
    size_t recvQueueBytes();

    // Whether, while connected, a request is unanswered or anything that the server sent is still on its way in.
    bool isBusy();

    bool isConnect() const { return _connected; }
    int getSocket() const { return _socket; }
    const std::string& getServerIP() const { return _address; }
    int getServerPort() const { return _port; }

    // At low priority a turn takes a second.
    bool isLowPriority() const { return _lowPriority; }
    void setLowPriority(bool low) { _lowPriority = low; }
    void setAutoReconnect(bool automatic) { _autoReconnect = automatic; }
    void SetCanReconnect(bool can) { _canReconnect = can; }
    bool isLastReqEqual(int /*command*/) const { return false; }
    bool gameReconnect(int code) const;

private:
    void AddReconnectInfo(T_RECONNECT_INFO info);
    void DeleteReconnectByCode(int replyCommand);
    bool enqueue(SendPackage package, unsigned handlerId);
    void closeSocket();

    // The network thread's side (NetworkThread.cpp). A step gives false when the connection is lost.
    void serve(const std::stop_token& stop);
    bool sendOneRequest();
    bool receiveOnePackage(std::vector<uint8_t>& bytes);
    bool receiveUpTo(std::vector<uint8_t>& bytes, size_t size);
    bool IsHaveDataSend();
    std::optional<SendPackage> getSendQueueNode();
    void addRecvQueueNode(RecvPackage package);

    const std::string _address;
    const int _port;
    std::atomic<int> _socket = -1;
    std::atomic<bool> _connected = false;
    std::atomic<bool> _lowPriority = false;
    std::atomic<bool> _receiving = false;     // from a package's first byte until it is queued
    std::atomic<bool> _reconnecting = false;  // the one request that is never kept awaits its reply
    bool _autoReconnect = false;
    bool _canReconnect = true;

    std::mutex _sendLock;  // also held while the socket is closed
    std::deque<SendPackage> _sendQueue;
    std::mutex _receiveLock;
    std::deque<RecvPackage> _receiveQueue;
    size_t _receiveQueueBytes = 0;
    std::mutex _keptLock;
    std::vector<T_RECONNECT_INFO> _kept;

    std::jthread _thread;
};
