/*
 * Gives screens their shared touch, closing and waiting behaviour. showWaiting() puts up an
 * overlay and starts a timer, and hideWaiting() takes both away. If the timer wins, the connection
 * is dropped.
 */
#include "core/BaseLayer.h"

#include "base/Routes.h"
#include "core/WaitLayer.h"
#include "engine/base/Log.h"
#include "net/SocketMgr.h"

namespace {

constexpr int WaitingTag = 20000;
constexpr int WaitingZOrder = 10000;
constexpr const char* WaitingTimer = "waitingTimeout";

}  // namespace

bool BaseLayer::init() {
    if (!Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool BaseLayer::onTouchBegan(const eng::Touch&) {
    eng::log("baselayer ontouckbegan");
    // Claiming the touch is what keeps it from the layers below.
    return true;
}

void BaseLayer::onExit() {
    Layer::onExit();
    // A hub that is leaving along with its pages could not take the reply.
    if (refreshesHub() && routes::isHub(parent()) && parent()->isRunning()) routes::refreshHubRedDots(parent());
}

void BaseLayer::showWaiting(float seconds) {
    // Clears an earlier overlay and its timer first, so a second call restarts the countdown
    // instead of stacking spinners.
    hideWaiting();
    addChild(WaitLayer::create(), WaitingZOrder, WaitingTag);
    scheduleOnce(WaitingTimer, seconds, [this] { waitingTimeoutTimer(); });
}

void BaseLayer::hideWaiting() {
    unschedule(WaitingTimer);
    removeChildByTag(WaitingTag);
}

void BaseLayer::waitingTimeoutTimer() {
    // The overlay goes even when there is no connection left to drop, so the player is not stuck
    // behind it.
    hideWaiting();
    eng::log("baselayer::waitingTimeoutTimer");
    SocketMgr& sockets = *SocketMgr::getInstance();
    if (SocketConnection* connection = sockets.GetSocket()) {
        connection->disconnect();
        sockets.SetReConnect(false);
    }
}
