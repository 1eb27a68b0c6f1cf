#include "app/Hooks.h"

#include "base/Routes.h"
#include "core/HelpData.h"
#include "engine/base/Log.h"

void screenCallback(const eng::Touch& touch) { routes::showTouchSparkle(touch.location); }

void buttonCallback(int value) { eng::log("buttonCallback : %d", value); }

void sceneCallback() {
    eng::log("the scene has changed");
    if (!HelpData::getInstance()->figureHidden) routes::showGuideFigure();
}

void clickCallback(int what) {
    constexpr int Tapped = 1;
    if (what == Tapped) routes::showHelpPicture();
}
