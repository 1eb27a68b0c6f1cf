#pragma once

#include <gmock/gmock.h>

#include "core/SceneMgr.h"
#include "engine/app/Director.h"
#include "net/SocketMgr.h"
#include "tests/support/Eventually.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/LoopbackPeer.h"

// The game's lower floors on a director without a window, with the test as their server.
struct StagedTest : testing::Test {
    ~StagedTest() override {
        eng::director().shutDown();
        Singletons::destroyAll();
    }

    static SocketMgr& sockets() { return *SocketMgr::getInstance(); }
    void connect(SocketMgr::ReconnectCallback onLoss = nullptr, SocketMgr::PushCallback onPush = nullptr) {
        sockets().Initialize(onLoss, onPush);
        EXPECT_TRUE(sockets().ConnectServer(LoopbackPeer::Address, server.port()));
        server.accept();
    }

    template <class Screen>
    static eng::Ref<Screen> show() {
        const eng::Ref<Screen> screen = eng::make<Screen>();
        SceneMgr::getInstance()->replace(screen);
        tick();
        return screen;
    }

    // No game time passes, unless it is given.
    static void tick(float seconds = 0) { eng::director().update(seconds); }
    template <class Condition>
    static bool tickUntil(Condition condition) {
        return eventually([&] { return tick(), condition(); });
    }

    LogRecorder log;
    LoopbackPeer server;
};
