#pragma once

#include <memory>
#include <string>

#include "base/Singleton.h"
#include "net/SocketConnection.h"

// The single entry to the game server: connects, sends in a screen's name, and hands on one package per tick.
class SocketMgr : public Singleton<SocketMgr> {
public:
    // Called once for each loss of the connection.
    using ReconnectCallback = void (*)();
    // Sees every package before any screen; true when it has consumed it.
    using PushCallback = bool (*)(RecvPackage*);

    ~SocketMgr();

    // Starts the ticks afresh, with these callbacks and no handlers.
    bool Initialize(ReconnectCallback onLoss, PushCallback onPush);
    bool SetSocketCB(ReconnectCallback onLoss, PushCallback onPush);
    ReconnectCallback lossCallback() const { return _onLoss; }
    PushCallback pushCallback() const { return _onPush; }

    // Replaces the connection; what the last one kept or received goes with it.
    bool ConnectServer(const std::string& address, int port);
    // Null before the first connect.
    SocketConnection* GetSocket() const { return _connection.get(); }
    bool SendData(SendPackage package, const SocketHandler* handler, bool keep);

    void RegisterSocketHandler(SocketHandler* handler);
    void UnRegisterSocketHandler(SocketHandler* handler);

    // Whether the loss has been reported. Clearing this has a lasting loss reported again.
    bool GetReConnect() const { return _lossReported; }
    void SetReConnect(bool reported) { _lossReported = reported; }

    void SocketEnterBackground();
    void SocketEnterForeground();
    void Update(float dt);

private:
    ReconnectCallback _onLoss = nullptr;
    PushCallback _onPush = nullptr;
    std::unique_ptr<SocketConnection> _connection;
    bool _lossReported = false;
};
