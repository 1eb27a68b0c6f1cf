/*
 * Routes that need no particular screen: launch state, toasts, message boxes, the level-up effect
 * and the guide figure. Boxes and effects go to the director's next scene, the figure to the
 * running one.
 */
#include "base/Routes.h"

#include "app/AppDelegate.h"
#include "engine/app/Director.h"
#include "ui/popups/MessageBoxTest.h"
#include "ui/popups/Toast.h"
#include "ui/popups/UserGradeEffect.h"
#include "ui/widgets/SpiritBose.h"

namespace routes {

bool hasLaunched() { return AppDelegate::m_bStart; }

void showToast(const std::string& text, float seconds) { Toast::getInstence()->showToast(text, seconds); }

void showConfirmBox(const std::string& text, int type, std::function<void()> onOk, std::function<void()> onCancel) {
    // Notice gets the box that tells; every other type gets the one that asks.
    const auto show =
        MessageBoxTestType(type) == MessageBoxTestType::Notice ? MessageBoxTest::tell : MessageBoxTest::ask;
    show(eng::director().nextScene(), text, std::move(onOk), std::move(onCancel));
}

void showLevelUp() {
    if (eng::Scene* scene = eng::director().nextScene())
        scene->addChild(UserGradeEffect::create(), UserGradeEffect::ZOrder);
}

void showGuideFigure() {
    eng::Scene* scene = eng::director().runningScene();
    if (!scene) return;
    // Whatever holds the figure's tag goes first, so repeated scene changes don't pile figures up.
    scene->removeChildByTag(SpiritBose::Tag);
    scene->addChild(SpiritBose::create(), SpiritBose::ZOrder, SpiritBose::Tag);
}

}  // namespace routes
