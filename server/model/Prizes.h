#pragma once

namespace server {

// A gift as lists send it: -1 out of reach, 0 claimable, 1 claimed.
constexpr int claimState(bool reached, bool claimed) { return claimed ? 1 : reached ? 0 : -1; }

// Rows of the goods sheet that features give as rewards.
namespace prize {
enum {
    SmallPotion = 10021,
    MediumPotion = 10022,
    LargePotion = 10023,
    StaminaCake = 10031,
    EnergyTea = 10032,
    CoinPurse = 10033,
    Tome = 10034,
    Bouquet = 10052,
    PearlNecklace = 10054,
    PetSnack = 10071,
    FirstVipGift = 10101,
    CutRuby = 30201,
    FineTopaz = 30302,
    RoyalRuby = 30401,
};
}

}  // namespace server
