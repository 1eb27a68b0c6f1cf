#pragma once

#include "commerce/shop/Ware.h"
#include "ui/popups/PopupWindows.h"

// The details of what a shop sells, with a buy button that calls the shop back.
class WarePopup : public PopupWindows {
public:
    using OnBuy = std::function<void()>;

    // Shows the popup that fits the row, as the shop's child, so `onBuy` may capture the shop.
    static WarePopup* openFor(eng::Node& shop, const ShopItem& row, OnBuy onBuy);
    static WarePopup* openFor(eng::Node& shop, const SpaceShopItem& offer, OnBuy onBuy);

    void setShowData(const ShopItem& row, OnBuy onBuy) { fill(Ware(row), std::move(onBuy)); }
    void setShowData(const SpaceShopItem& offer, OnBuy onBuy) { fill(Ware(offer), std::move(onBuy)); }

protected:
    struct Form {
        const char* layout;
        Ware::Tags ware;
        int buy, close;
    };

    explicit WarePopup(const Form& form) : _form(form) {}
    void loadSource() override;
    virtual void showTexts(eng::Widget& panel, const Item& item) = 0;

private:
    void fill(const Ware& ware, OnBuy onBuy);

    Form _form;
    eng::Widget* _panel = nullptr;
    OnBuy _onBuy;
};

// For goods, souls and pets.
class PageGoodsMsg : public WarePopup, public PopupWindowsCreator<PageGoodsMsg> {
public:
    PageGoodsMsg();

private:
    void showTexts(eng::Widget& panel, const Item& item) override;
};

// For weapons.
class PageWeaponMsg : public WarePopup, public PopupWindowsCreator<PageWeaponMsg> {
public:
    PageWeaponMsg();

private:
    void showTexts(eng::Widget& panel, const Item& item) override;
};
