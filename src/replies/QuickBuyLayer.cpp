/*
 * Opens a popup over the running scene, with a layout chosen by what the player is short of, and
 * leads on from its buttons. The type picks only the layout. What a button does depends on its tag
 * alone, so a new layout has to use the tags that onButton() knows.
 */
#include "replies/QuickBuyLayer.h"

#include "base/Routes.h"
#include "engine/app/Director.h"

namespace {

namespace tag {
enum { BuyCoins = 5, Recharge = 10, BuyStamina = 18, BuyEnergy = 22 };
}

constexpr int PopupZOrder = 125;
constexpr int RechargeZOrder = 100;

const char* layoutOf(quickBuyType type) {
    switch (type) {
    case quickBuyType::Premium: return "scenes/quorvel_quickbuy/quorvel_quickbuy_2.ExportJson";
    case quickBuyType::Coins: return "scenes/quorvel_quickbuy/quorvel_quickbuy_1.ExportJson";
    case quickBuyType::Energy: return "scenes/quorvel_quickbuy/quorvel_quickbuy_4.ExportJson";
    case quickBuyType::Stamina: return "scenes/quorvel_quickbuy/quorvel_quickbuy_3.ExportJson";
    }
    // Reached only by a value outside the four enumerators, which a cast from int can produce.
    return "scenes/quorvel_pack/pack_sell.ExportJson";
}

}  // namespace

void QuickBuyLayer::openOverScene(quickBuyType type) {
    constexpr int NoValue = -1;
    QuickBuyLayer* popup = popupCreate(eng::director().runningScene(), enum_layer_ani::Scale, NoValue, true);
    popup->setShowData(type);
    popup->show();
    popup->setZOrder(PopupZOrder);
}

void QuickBuyLayer::setShowData(quickBuyType type) {
    loadPanel(layoutOf(type), std::bind_front(&QuickBuyLayer::onButton, this));
}

void QuickBuyLayer::onButton(eng::Widget& button) {
    // The popup's parent is read after this, so the object has to outlive the call to quit(). A
    // button with any other tag just closes the popup.
    quit();
    switch (button.tag()) {
    case tag::BuyCoins: routes::openBuyDialog(parent(), BuyKind::Coins, PopupZOrder); break;
    case tag::BuyEnergy: routes::openBuyDialog(parent(), BuyKind::Energy, PopupZOrder); break;
    case tag::BuyStamina: routes::openBuyDialog(parent(), BuyKind::Stamina, PopupZOrder); break;
    case tag::Recharge: routes::openRecharge(parent(), RechargeZOrder); break;
    }
}
