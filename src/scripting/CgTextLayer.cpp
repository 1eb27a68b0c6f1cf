/*
 * Starts the intro video on entry, clears the "cgplay" setting, then checks each frame whether
 * playback has ended before opening the login.
 */
#include "scripting/CgTextLayer.h"

#include "base/Routes.h"
#include "bridge/GameJniHelper.h"
#include "engine/services/KeyValueStore.h"

void CgTextLayer::onEnter() {
    BaseLayer::onEnter();
    GameJniHelper::PlayView("cg.mp4");
    eng::settings().setBool("cgplay", false);
    scheduleUpdate();
}

void CgTextLayer::update(float) {
    if (!GameJniHelper::gPlayVideoEnd) return;
    unscheduleUpdate();
    routes::showLoginScreen();
}
