/*
 * Shows a logo cover and later swaps it for a waiting display, then starts the platform login
 * through the Java bridge.
 */
#include "login/LogLayer.h"

#include "bridge/GameJniHelper.h"
#include "login/LoginArt.h"

bool LogLayer::init() {
    if (!BaseLayer::init()) return false;
    _cover = addLogoCover(*this, GameJniHelper::gGetHaveLogo() == "1" ? "logo_SDK.png" : "logo_2.png");
    return true;
}

void LogLayer::leaveLogoForPlatformLogin(BaseLayer& screen, eng::Node& cover) {
    constexpr float SecondsUntilLogin = 0.1f;
    cover.removeFromParent();
    screen.showWaiting();
    // The lambda holds the screen by reference, so the screen must still exist when it runs.
    screen.after(SecondsUntilLogin, [&screen] { exitDelayTimer1(screen); });
}

void LogLayer::exitDelayTimer1(BaseLayer& screen) {
    screen.showWaiting();
    GameJniHelper::LoginSDK();
}
