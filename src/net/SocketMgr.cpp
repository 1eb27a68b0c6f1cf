/*
 * Owns the connection and passes on what comes from it. Update() takes at most one package a call,
 * offers it to the push callback and, if that declines, gives it to the dispatcher. While the
 * connection is down it reports the loss instead.
 */
#include "net/SocketMgr.h"

#include "net/GlobalSchedule.h"
#include "net/SocketDispatcher.h"

SocketMgr::~SocketMgr() {
    SocketDispatcher::destroyInstance();
    GlobalSchedule::stop();
}

bool SocketMgr::Initialize(ReconnectCallback onLoss, PushCallback onPush) {
    constexpr float EveryFrame = 0;
    GlobalSchedule::start(EveryFrame, 0);
    SocketDispatcher::getInstance()->Initialize();
    return SetSocketCB(onLoss, onPush);
}

bool SocketMgr::SetSocketCB(ReconnectCallback onLoss, PushCallback onPush) {
    _onLoss = onLoss;
    _onPush = onPush;
    return true;
}

bool SocketMgr::ConnectServer(const std::string& address, int port) {
    _connection = std::make_unique<SocketConnection>(address, port);
    // A player who answered the last loss by going back to the login must still hear of the next one.
    _lossReported = false;
    return _connection->connectServer();
}

bool SocketMgr::SendData(SendPackage package, const SocketHandler* handler, bool keep) {
    // Before the first connect nothing is queued, and `keep` has no effect.
    return _connection && _connection->sendData(std::move(package), handler, keep);
}

void SocketMgr::RegisterSocketHandler(SocketHandler* handler) {
    SocketDispatcher::getInstance()->RegisterSocketHandler(handler);
}

void SocketMgr::UnRegisterSocketHandler(SocketHandler* handler) {
    SocketDispatcher::getInstance()->UnRegisterSocketHandler(handler);
}

void SocketMgr::SocketEnterBackground() { GlobalSchedule::pause(); }

void SocketMgr::SocketEnterForeground() { GlobalSchedule::resume(); }

void SocketMgr::Update(float) {
    if (!_connection) return;
    // Packages that are still queued at a loss stay there until the same connection is up again.
    if (!_connection->isConnect()) {
        // Without a callback the flag stays clear, so one that is set later still hears of a
        // lasting loss.
        if (_onLoss && !std::exchange(_lossReported, true)) _onLoss();
        return;
    }
    auto package = _connection->getRecvData();
    if (!package || (_onPush && _onPush(&*package))) return;
    SocketDispatcher::getInstance()->Dispatch(&*package);
}
