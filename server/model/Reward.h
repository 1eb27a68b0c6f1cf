#pragma once

#include <string>
#include <vector>

#include "server/core/Archive.h"

namespace server {

// An amount of anything that a role can be given or can pay.
struct Reward {
    // The first three are the currencies' numbers on the wire.
    enum Kind : int { Premium = 1, Coins = 2, Third = 3, Stamina, Energy, Exp, Item, Card, Pet };

    Kind kind = Coins;
    int count = 0;
    int id = 0;  // Of the item (goods, soul or weapon), card or pet.

    static Reward item(int id, int count = 1) { return {Item, count, id}; }
    static Reward card(int id) { return {Card, 1, id}; }
    static Reward pet(int id) { return {Pet, 1, id}; }
    // From a sheet's "type_id_count,...", where type 1 is premium currency, 2 coins and 3 an item.
    static std::vector<Reward> parseList(const std::string& text);

    void fields(Archive& a) { a(kind, count, id); }
    // A kind of its own is no reward.
    void checkLoaded() {
        if (kind < Premium || kind > Pet || count < 0) *this = {};
    }
};

}  // namespace server
