/*
 * Creates the VIP, recharge and shop screens, and hands charge reports to the VIP screen that
 * getShader gives. With no such screen a report is dropped.
 */
#include "base/Routes.h"
#include "commerce/shop/ShopLayer.h"
#include "commerce/shop/SpaceShopLayer.h"
#include "commerce/vip/VipLayer.h"

namespace routes {

Screen createVip() { return VipLayer::create(); }

// Recharge is the VIP screen switched by tempLayout, not a class of its own.
Screen createRecharge() {
    const eng::Ref<VipLayer> screen = VipLayer::create();
    screen->tempLayout();
    return screen;
}

// Lays the recharge screen over the parent instead of replacing the scene; a null parent means
// nothing opens.
void openRecharge(eng::Node* parent, int zOrder) {
    if (parent) parent->addChild(createRecharge(), zOrder);
}

Screen createShop() { return ShopLayer::create(); }

Screen createHonourShop() {
    const eng::Ref<ShopLayer> shop = ShopLayer::create();
    // The tab is chosen before the caller gets the shop, so it is set by the time the shop is
    // shown.
    shop->openTab = ShopLayer::HonourList;
    return shop;
}

Screen createMysteryShop() { return SpaceShopLayer::create(); }

void reportGooglePlayCharge(const std::string& first, const std::string& second, const std::string& third) {
    if (VipLayer* screen = VipLayer::getShader()) screen->sendGooglePlayCharge(first, second, third);
}

void reportGooglePlayChannelCharge(const std::string& first, const std::string& second, const std::string& third,
                                   const std::string& fourth) {
    if (VipLayer* screen = VipLayer::getShader()) screen->sendGooglePlayChargeChannel(first, second, third, fourth);
}

void reportPlatformCharge() {
    if (VipLayer* screen = VipLayer::getShader()) screen->sendPelkoCharge();
}

}  // namespace routes
