/*
 * Owns the life of the store, audio, socket and HTTP managers: starts them at launch, ends them in
 * its destructor, and passes background and foreground changes on to sockets and audio.
 */
#include "app/Client.h"

#include "core/AudioMgr.h"
#include "core/StoreMgr.h"
#include "net/HttpConnect.h"
#include "net/SocketMgr.h"

Client::~Client() {
    StoreMgr::destroyInstance();
    AudioMgr::destroyInstance();
    SocketMgr::destroyInstance();
    HttpConnect::destroyInstance();
}

// The result is that of the socket manager alone.
bool Client::appDidFinishLaunching() {
    StoreMgr::getInstance()->loadDatabase();
    AudioMgr::getInstance()->initAudioConfig();
    HttpConnect::getInstance()->initialize();
    return SocketMgr::getInstance()->Initialize(nullptr, nullptr);
}

void Client::appDidEnterBackground() {
    SocketMgr::getInstance()->SocketEnterBackground();
    AudioMgr::getInstance()->audioDidEnterBackground();
}

void Client::appWillEnterForeground() {
    SocketMgr::getInstance()->SocketEnterForeground();
    AudioMgr::getInstance()->audioWillEnterForeground();
}
