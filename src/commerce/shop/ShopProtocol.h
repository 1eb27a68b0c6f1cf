#pragma once

#include <array>
#include <vector>

#include "ui/items/Currency.h"

class ReadBuffer;

// What a shop's row sells. Only the time-limited shop has pets.
enum class WareKind { Weapon = 1, Goods = 2, Soul = 3, Pet = 5 };

// A row of the main shop or the guild shop.
struct ShopItem {
    int shopId = 0;
    int itemId = 0;
    WareKind kind = WareKind::Goods;
    int remaining = 0;  // 0: sold out.
    Currency currency = Currency::Premium;
    int price = 0;
};

// An offer of the time-limited shop, which can be bought once.
struct SpaceShopItem {
    int id = 0;
    bool available = false;
    int itemId = 0;
    WareKind kind = WareKind::Goods;
    int count = 0;
    Currency currency = Currency::Premium;
    int price = 0;
};

// The player's three currencies.
struct Totals {
    int premium = 0;
    int coins = 0;
    int third = 0;
};

struct ShopList {
    std::vector<ShopItem> rows;
    int refreshSeconds = 0;
    int drawCoolDown = 0;
    Totals totals;
};

struct ShopPurchase {
    int remaining = 0;
    Totals totals;
};

struct OfferList {
    std::vector<SpaceShopItem> offers;
    int secondsLeft = 0;
    Totals totals;  // After a flush, only the premium one.
};

// One byte; gems, which are 4, count as goods.
WareKind readWareKind(ReadBuffer& body);
Totals readTotals(ReadBuffer& body);
ShopList readShopList(ReadBuffer& body);
ShopPurchase readShopPurchase(ReadBuffer& body);
OfferList readOfferList(ReadBuffer& body);
OfferList readFlushedOffers(ReadBuffer& body);

// The rows that cost the third currency, at most `thirdLimit` of them, and all the others.
std::array<std::vector<ShopItem>, 2> splitByCurrency(const std::vector<ShopItem>& rows, int thirdLimit);
