#pragma once

#include "commerce/shop/ShopProtocol.h"
#include "ui/items/Items.h"

// A row of any shop, as cells and popups show it.
struct Ware {
    // The tags of the widgets that show one.
    struct Tags {
        int picture, name, price, currency;
    };

    explicit Ware(const ShopItem& row);
    explicit Ware(const SpaceShopItem& offer);

    // A shop's own cells and popups frame a weapon by its heroine's card, the highest frame without one.
    static constexpr items::WareFrames ShopFrames{5};
    void show(eng::Node& layout, const Tags& tags, std::optional<items::WareFrames> frames = {}) const;

    Item item;  // Empty for an unknown kind or id.
    int count;
    bool soldOut;
    Currency currency;
    int price;
};
