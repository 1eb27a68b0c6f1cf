/*
 * Opens the hub, returns to it and passes updates to it. Some routes build a new MainLayer, while
 * others reach the present one through s_pMainLayer or a cast and do nothing when there is none.
 */
#include "base/Routes.h"
#include "core/SceneMgr.h"
#include "hub/MainBuy.h"
#include "hub/MainLayer.h"

namespace routes {

Screen createHub() { return MainLayer::create(); }

void showHub() { SceneMgr::getInstance()->replace(MainLayer::create()); }

void leaveForHub(eng::Node& screen) {
    const auto* scene = dynamic_cast<eng::Scene*>(screen.parent());
    // A daily task's Go may add the screen to the scene, over the hub that holds the tasks screen.
    if (!screen.parent() || (scene && scene->content() == &screen))
        showHub();
    else
        screen.removeFromParent();
}

void loadHubAhead() { MainLayer::loadAhead(); }

void showHubAfterLogin() {
    const eng::Ref<MainLayer> hub = MainLayer::create();
    // The request goes out before the hub replaces the login screen.
    hub->sendQuorvelesReq();
    SceneMgr::getInstance()->replace(hub);
}

// Null gives false, as the cast of a null pointer is null.
bool isHub(const eng::Node* node) { return dynamic_cast<const MainLayer*>(node) != nullptr; }

void refreshHubRedDots(eng::Node* node) {
    if (auto* hub = dynamic_cast<MainLayer*>(node)) hub->sendTipsAllMsg();
}

void returnToHub(const eng::Node* closingScreen) {
    // The hub gets the closing screen's serial, not a pointer to it.
    if (MainLayer::s_pMainLayer) MainLayer::s_pMainLayer->ReturnMainLayer(closingScreen->serial());
}

void setHubShopSeconds(int seconds) {
    if (MainLayer::s_pMainLayer) MainLayer::s_pMainLayer->setSpaceShopLefttime(seconds);
}

void openBuyDialog(eng::Node* parent, BuyKind kind, int zOrder) {
    if (parent) parent->addChild(MainBuy::create(kind), zOrder);
}

}  // namespace routes
