#pragma once

#include <string>
#include <vector>

#include "base/ReadBuffer.h"
#include "data/GameRecords.h"

// One thing that came out of a pack.
struct PackEntry {
    enum Type { Weapon = 1, Card = 2, Goods = 3, Coins = 4, Premium = 6 };

    int type = 0;
    game_data_goods item;  // its id and count hold for every type

    bool goesInBag() const { return type == Weapon || type == Goods; }
};

// What using an item gave: a pack's contents, or one effect.
struct ItemUse {
    enum Effect { None, Coins, Stamina, Energy, Experience };

    int itemId = 0;
    std::vector<PackEntry> contents;
    int effect = None;
    int amount = 0;
};

ItemUse readItemUse(ReadBuffer& body);
// "Received 500 Coins, 3 x Bouquet"
std::string summaryOf(const ItemUse& use);
// Adds it to the player and her bag. The used piece is the caller's to take.
void receive(const ItemUse& use);
