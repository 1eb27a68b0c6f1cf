/*
 * Opens the details of a shop row and passes a tap on its buy button back to the shop. openFor
 * picks the popup class by the row's kind, fills it and only then shows it. Both classes share the
 * loading and the common widgets through the tags in their Form, and add their own texts in
 * showTexts. fill writes into the panel that loadSource sets, so loadSource must have run first.
 */
#include "commerce/shop/WarePopups.h"

#include "data/ConstantsLoader.h"
#include "data/sheets/ItemRows.h"
#include "engine/widgets/Text.h"

namespace {

namespace goods_tag {
enum { Picture = 428, Name = 429, Description = 430, Close = 431, Buy = 432, CurrencyIcon = 439, Price = 440 };
}

namespace weapon_tag {
enum { Picture = 418, Name = 420, Detail = 421, Description = 423, Buy = 424, Close = 425 };
enum { CurrencyIcon = 436, Price = 437 };
}  // namespace weapon_tag

// Returns the base type, as the two branches in openFilled need one common pointer type.
template <class Popup>
WarePopup* create(eng::Node& shop) {
    return Popup::popupCreate(&shop, enum_layer_ani::Scale, -1, true);
}

WarePopup* openFilled(eng::Node& shop, const auto& row, WarePopup::OnBuy onBuy) {
    WarePopup* popup = row.kind == WareKind::Weapon ? create<PageWeaponMsg>(shop) : create<PageGoodsMsg>(shop);
    popup->setShowData(row, std::move(onBuy));
    popup->show();
    return popup;
}

}  // namespace

WarePopup* WarePopup::openFor(eng::Node& shop, const ShopItem& row, OnBuy onBuy) {
    return openFilled(shop, row, std::move(onBuy));
}

WarePopup* WarePopup::openFor(eng::Node& shop, const SpaceShopItem& offer, OnBuy onBuy) {
    return openFilled(shop, offer, std::move(onBuy));
}

void WarePopup::loadSource() {
    _panel = &loadPanel(_form.layout, [this](eng::Widget& button) {
        if (button.tag() == _form.close) quit();
        // Buying leaves the popup open unless the callback closes it; without a callback the tap
        // does nothing.
        if (button.tag() == _form.buy && _onBuy) _onBuy();
    });
}

void WarePopup::fill(const Ware& ware, OnBuy onBuy) {
    _onBuy = std::move(onBuy);
    ware.show(*_panel, _form.ware, Ware::ShopFrames);
    showTexts(*_panel, ware.item);
}

PageGoodsMsg::PageGoodsMsg()
    : WarePopup({"scenes/quorvel_shop/quorvel_shop_msg_good.ExportJson",
                 {goods_tag::Picture, goods_tag::Name, goods_tag::Price, goods_tag::CurrencyIcon},
                 goods_tag::Buy,
                 goods_tag::Close}) {}

// A pet shows its name where other items show their description.
void PageGoodsMsg::showTexts(eng::Widget& panel, const Item& item) {
    panel.get<eng::Text>(goods_tag::Description).setText(item.kind == Item::Kind::Pet ? item.name : item.description);
}

PageWeaponMsg::PageWeaponMsg()
    : WarePopup({"scenes/quorvel_shop/quorvel_shop_msg_weapon.ExportJson",
                 {weapon_tag::Picture, weapon_tag::Name, weapon_tag::Price, weapon_tag::CurrencyIcon},
                 weapon_tag::Buy,
                 weapon_tag::Close}) {}

void PageWeaponMsg::showTexts(eng::Widget& panel, const Item& item) {
    panel.get<eng::Text>(weapon_tag::Description).setText(item.description);
    // A weapon without a row in the sheet keeps the detail text of the layout.
    if (const auto* row = ConstantsLoader::weaponConf(item.id))
        panel.get<eng::Text>(weapon_tag::Detail).setText(row->detail);
}
