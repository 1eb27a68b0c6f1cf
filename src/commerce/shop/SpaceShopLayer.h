#pragma once

#include "commerce/shop/ShopScreen.h"

// The travelling merchant's shop, whose offers can each be bought once before her time is up.
class SpaceShopLayer : public ShopScreen {
public:
    SpaceShopLayer();
    static eng::Ref<SpaceShopLayer> create() { return eng::make<SpaceShopLayer>(); }
    bool init() override;

    // Whether the player has that much; if not, tells her.
    static bool check(Currency kind, int amount);
    void socketEventHandler(RecvPackage* reply) override;

private:
    void onEnter() override;
    void buttonCallback(eng::Widget& button) override;
    void showDetails(int index) override;
    void buyCell(int index) override { buy(_offers[index]); }
    void timeUp() override;

    void takeOffers(const OfferList& list);
    void buy(const SpaceShopItem& offer);
    void markBought();
    void closeDetails();
    void close();
    void closeAndClear();

    std::vector<SpaceShopItem> _offers;
    int _buyId = 0;
};
