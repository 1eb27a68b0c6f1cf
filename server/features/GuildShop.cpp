// The guild shop, whose wares cost Honour and grow with the guild's level.
#include "server/core/Feature.h"
#include "server/model/Guilds.h"

namespace server {

namespace status {
enum { BoughtAllOfToday = 441 };
}

namespace {

enum Command { ShowStock = 717, Buy = 718 };
enum Kind { Weapon = 1, Goods = 2, Soul = 3, Gem = 4 };

// An offer is on sale to guilds of guildLevel and above.
struct Offer {
    int id, guildLevel;
    Kind kind;
    int itemId, price, dailyLimit;
};

// Each id must stay unique, because buy looks offers up by it and GuildPurchases counts by it. A
// guild of level 2 gets the rows of levels 1 and 2, ids 1 to 8.
constexpr Offer Offers[] = {
    {1, 1, Goods, 10022, 40, 10},    {2, 1, Goods, 10031, 60, 3},    {3, 1, Gem, 30201, 80, 5},
    {4, 1, Soul, 20008, 100, 5},     {5, 1, Weapon, 100010, 400, 1}, {6, 2, Goods, 10032, 60, 3},
    {7, 2, Gem, 30203, 80, 5},       {8, 2, Soul, 20007, 150, 5},    {9, 3, Goods, 10023, 120, 5},
    {10, 3, Weapon, 100012, 600, 1}, {11, 4, Soul, 20011, 200, 3},   {12, 4, Gem, 30302, 220, 3},
    {13, 5, Goods, 10054, 150, 3},   {14, 6, Soul, 20002, 200, 3},   {15, 8, Weapon, 100003, 1200, 1},
};

struct GuildPurchases {
    static constexpr const char* Key = "guild purchases";

    std::map<int, int> byOffer;

    void fields(Archive& a) { a(byOffer); }
    // A negative count would allow extra purchases: from -5, a limit of 1 would let six through.
    void checkLoaded() { Archive::clampValues(byOffer, 0, Archive::MostTimes); }
};

std::vector<Offer> offersOf(const Guild& guild) {
    std::vector<Offer> offers;
    std::ranges::copy_if(Offers, std::back_inserter(offers),
                         [&](const Offer& each) { return each.guildLevel <= guild.level; });
    return offers;
}

void showStock(Call& call) {
    const Guild* guild = requireGuild(call.role);
    if (!guild) return;
    call.out.list8(offersOf(*guild), [&](const Offer& offer) {
        call.out.i32(offer.id).i8(offer.kind).i32(offer.itemId).i32(offer.price).i16(offer.dailyLimit);
    });
    call.out.i16(guild->level).i32(call.role.profile().third);
}

void buy(Call& call) {
    const Guild* guild = requireGuild(call.role);
    if (!guild) return;
    const std::vector<Offer> offers = offersOf(*guild);
    // The search covers only what the guild's level unlocks, so an offer above that level is
    // refused just like an unknown id.
    const auto offer = std::ranges::find(offers, call.in.GetInt(), &Offer::id);
    if (offer == offers.end()) return call.refuse(status::BadRequest);
    // The count starts at 0 and rises before the comparison. With a limit of 3, the third purchase
    // compares 3 > 3 and passes, and the fourth compares 4 > 3 and is refused.
    if (++call.role.daily<GuildPurchases>().byOffer[offer->id] > offer->dailyLimit)
        return call.refuse(status::BoughtAllOfToday);

    call.role.pay({Reward::Third, offer->price});
    call.role.grant(Reward::item(offer->itemId));
    call.role.did(Deed::BuyInShop);
    // Written after the payment, so the client gets the Honour that is left.
    call.out.i32(call.role.profile().third);
}

const Feature shop("guild shop", [](Registry& on) {
    on.request(ShowStock, showStock);
    on.request(Buy, buy);
});

}  // namespace
}  // namespace server
