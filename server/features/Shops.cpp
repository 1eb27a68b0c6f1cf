// The main shop, restocked each day, and the travelling merchant's offers.
#include <utility>

#include "data/sheets/ItemRows.h"
#include "data/sheets/PlayerRows.h"
#include "server/core/Feature.h"
#include "server/model/Cards.h"
#include "server/model/FreeDraw.h"
#include "server/model/MysteryShop.h"
#include "server/model/Pets.h"

namespace server {

namespace status {
enum { SoldOut = 311, MerchantHasLeft = 316 };
}

namespace {

enum Command { ListShop = 371, BuyInShop = 372, ListOffers = 377, FlushOffers = 378, BuyOffer = 379 };
enum WareKind { WeaponKind = 1, GoodsKind = 2, SoulKind = 3, GemKind = 4, PetKind = 5 };

// The page size of the shop, and also the number of offers that rollOffers fills the merchant's
// list up to, so a change here alters both.
constexpr int RowsPerPage = 8;
constexpr int FlushPrice = 50;
constexpr int VipWithLastingMerchant = 7;
constexpr int LastingVisitSeconds = 3600;
// The two rates say what one premium is worth: 40 premium come to 8000 coins or 80 honour in
// priceIn.
constexpr int PremiumInCoins = 200;
constexpr int PremiumInHonour = 2;

// Goods that are always for sale.
struct Staple {
    int itemId;
    int perDay;
    Reward::Kind currency;
    // In units of its own currency, not in premium. rollOffers divides by the rate to get back to
    // premium.
    int price;
};

constexpr Staple Staples[] = {
    {10031, 5, Reward::Premium, 15},  {10032, 5, Reward::Premium, 15},  {10021, 20, Reward::Coins, 800},
    {10022, 10, Reward::Coins, 3500}, {10023, 5, Reward::Premium, 60},  {10051, 10, Reward::Coins, 1000},
    {10052, 10, Reward::Coins, 2000}, {10053, 5, Reward::Premium, 15},  {10054, 5, Reward::Premium, 20},
    {10071, 10, Reward::Coins, 1000}, {10072, 10, Reward::Coins, 2000}, {10073, 5, Reward::Premium, 15},
};

struct Ware {
    int id = 0;
    Reward goods;
    Reward price;
    // Falls by one with each sale. A ware at 0 stays in the list, where sell refuses it and where
    // it still counts when buyInShop works out pages.
    int left = 0;

    void fields(Archive& a) { a(id, goods, price, left); }
};

// Ids are never used twice, so a request from an old list buys nothing.
struct LastWareId {
    static constexpr const char* Key = "last ware id";

    // Read through state while the stock is read through daily, so the count goes on when a new
    // day's stock is made. The shop and the merchant draw from the same counter, which keeps their
    // ids apart too.
    int id = 0;

    void fields(Archive& a) { a(id); }
};

// Starts the day empty and is filled by stockOf on first use, whether that is a listing or a
// purchase.
struct Stock {
    static constexpr const char* Key = "shop stock";

    std::vector<Ware> wares;

    void fields(Archive& a) { a(wares); }
};

struct Offers {
    static constexpr const char* Key = "merchant offers";

    // The end time of the visit these wares were rolled for. offersOf compares it with the current
    // visit to tell whether the wares are out of date.
    int64_t visitEndsAt = 0;
    std::vector<Ware> wares;

    void fields(Archive& a) { a(visitEndsAt, wares); }
};

Ware makeWare(Role& role, Reward goods, Reward price, int left) {
    // The counter is raised before it is read, so the first ware gets id 1 and 0 is never handed
    // out.
    return {++role.state<LastWareId>().id, goods, price, left};
}

// What is worth `premium` of the premium currency, priced in any of the three.
Reward priceIn(Reward::Kind currency, int premium) {
    return {currency, premium * (currency == Reward::Coins   ? PremiumInCoins
                                 : currency == Reward::Third ? PremiumInHonour
                                                             : 1)};
}

// The worths are in premium for a single piece. At quality 3 a soul is worth 10, a weapon 120 and
// a gem 270.
int soulWorth(const dic_data_soldier& heroine) { return 5 * (heroine.quality - 1); }
int weaponWorth(const dic_data_soldier& heroine) { return 40 * heroine.quality; }
int gemWorth(int quality) { return 10 * quality * quality * quality; }
int gemId(int quality, int type) { return FirstGemId + 100 * quality + type; }

std::vector<const dic_data_soldier*> shuffledHeroines(World& world) {
    auto all = heroines(world);
    // A heroine without a row in the soul sheet is dropped, since her soul could not be sold. Her
    // weapon goes with her, because both callers pick weapons from this same list.
    std::erase_if(all, [&](const auto* row) { return !world.row<dic_data_soul>(SoulIdOffset + row->id); });
    std::ranges::shuffle(all, world.generator());
    return all;
}

// Returns the list inside the role's daily state, not a copy, so the count that sell lowers is the
// one the next request sees. The 12 staples and 4 gems fill exactly two pages of 8, so the honour
// rows after them start on a page of their own.
std::vector<Ware>& stockOf(Role& role) {
    std::vector<Ware>& wares = role.daily<Stock>().wares;
    // Sales never remove a ware, so an empty list means that today's stock has not been made yet.
    if (!wares.empty()) return wares;
    const auto add = [&](int itemId, Reward price, int left) {
        wares.push_back(makeWare(role, Reward::item(itemId), price, left));
    };
    for (const Staple& staple : Staples) add(staple.itemId, {staple.currency, staple.price}, staple.perDay);
    // One gem of each quality from 2 to 5, of a random type, at 80, 270, 640 and 1250 premium.
    for (int quality = 2; quality <= 5; ++quality)
        add(gemId(quality, role.world().random(1, GemSockets)), priceIn(Reward::Premium, gemWorth(quality)), 3);

    // Each page for honour has five souls and three weapons.
    constexpr int SoulsPerPage = 5, Pages = 4;
    const auto all = shuffledHeroines(role.world());
    // Souls and weapons walk through the shuffled heroines with separate counters, 20 and 12 steps
    // long. With fewer heroines the remainder starts over and some appear again. The test for an
    // empty list also keeps that remainder from dividing by zero.
    for (size_t row = 0, souls = 0, weapons = 0; row < Pages * RowsPerPage && !all.empty(); ++row) {
        if (row % RowsPerPage < SoulsPerPage) {
            const dic_data_soldier& heroine = *all[souls++ % all.size()];
            add(SoulIdOffset + heroine.id, priceIn(Reward::Third, soulWorth(heroine)), 5);
        } else {
            const dic_data_soldier& heroine = *all[weapons++ % all.size()];
            add(WeaponIdOffset + heroine.id, priceIn(Reward::Third, weaponWorth(heroine)), 1);
        }
    }
    return wares;
}

WareKind kindOf(const Reward& goods) {
    // Pets come first because their ids are not item ids. Weapons and souls are tested before the
    // gems, whose range has no upper end here.
    if (goods.kind == Reward::Pet) return PetKind;
    if (isWeaponId(goods.id)) return WeaponKind;
    if (isSoulId(goods.id)) return SoulKind;
    return goods.id >= FirstGemId ? GemKind : GoodsKind;
}

void writeTotals(Call& call) {
    const Profile& own = call.role.profile();
    call.out.i32(own.premium).i32(own.coins).i32(own.third);
}

// Sells one of the ware that the request names; null when there is none.
const Ware* sell(Call& call, std::vector<Ware>& wares) {
    const auto ware = std::ranges::find(wares, call.in.GetInt(), &Ware::id);
    if (ware == wares.end() || ware->left == 0) {
        call.refuse(status::SoldOut);
        return nullptr;
    }
    --ware->left;
    call.role.pay(ware->price);
    call.role.grant(ware->goods);
    // Purchases from the merchant pass through here as well, so they count for the same task as
    // those in the shop.
    call.role.did(Deed::BuyInShop);
    return &*ware;
}

void listShop(Call& call) {
    call.out.list8(stockOf(call.role), [&](const Ware& ware) {
        call.out.i32(ware.id).i32(ware.goods.id).i8(kindOf(ware.goods)).i32(ware.left);
        call.out.i8(ware.price.kind).i32(ware.price.count);
    });
    call.out.i32(World::secondsUntilTomorrow()).i32(call.role.state<FreeDraw>().secondsLeft());
    writeTotals(call);
}

void buyInShop(Call& call) {
    std::vector<Ware>& wares = stockOf(call.role);
    const Ware* sold = sell(call, wares);
    if (!sold) return;

    const auto costsHonour = [](const Ware& ware) { return ware.price.kind == Reward::Third; };
    const auto* vip = call.world.row<dic_data_vip>(call.role.profile().vip);
    // The page is counted among the honour wares alone, from 0. With 11 of them ahead of the sold
    // one it is 11 / 8 = 1, which needs a shopPages of at least 2. as_const makes both ends of the
    // range the same pointer type.
    const auto page = std::count_if(std::as_const(wares).data(), sold, costsHonour) / RowsPerPage;
    if (costsHonour(*sold) && vip && page >= vip->shopPages) return call.refuse(status::FeatureLocked);
    call.out.i32(sold->left);
    writeTotals(call);
}

// Bundles at four fifths of their worth.
std::vector<Ware> rollOffers(Role& role) {
    constexpr Reward::Kind Currencies[] = {Reward::Premium, Reward::Coins, Reward::Third};
    constexpr int Bundle = 5, SoulOffers = 3, PetWorth = 600;
    World& world = role.world();
    std::vector<Ware> wares;
    const auto add = [&](Reward goods, int worth) {
        // The currency follows from the place in the list: the first offer costs premium, the
        // second coins, the third honour, and so on in turn.
        const Reward::Kind currency = Currencies[wares.size() % std::size(Currencies)];
        // Five souls worth 10 each give 10 * 5 * 4 / 5 = 40 premium before conversion. Multiplying
        // first keeps the integer division from losing more than the last fraction.
        wares.push_back(makeWare(role, goods, priceIn(currency, worth * goods.count * 4 / 5), 1));
    };
    for (const auto& [id, pet] : world.rows<dic_data_pet_adv>()) {
        // Each pet the role lacks gets a draw until one succeeds, so there is at most one. It
        // takes the first place, and its price is therefore in premium.
        if (wares.empty() && !findPet(role, id) && world.chance(25)) add(Reward::pet(id), PetWorth);
    }
    const auto all = shuffledHeroines(world);
    for (const auto* heroine : all | std::views::take(SoulOffers))
        add(Reward::item(SoulIdOffset + heroine->id, Bundle), soulWorth(*heroine));
    // Taken from the other end of the list than the souls, so with more than three heroines it
    // belongs to someone else.
    if (!all.empty()) add(Reward::item(WeaponIdOffset + all.back()->id), weaponWorth(*all.back()));
    for (const int quality : {2, 3}) add(Reward::item(gemId(quality, world.random(1, GemSockets))), gemWorth(quality));
    // Steps of 5 through the 12 staples meet all of them before one repeats, so the places left
    // are filled without duplicates.
    for (size_t next = world.random(0, std::size(Staples)); wares.size() < RowsPerPage; next += 5) {
        const Staple& staple = Staples[next % std::size(Staples)];
        // A staple at 800 coins is worth 800 / 200 = 4 premium; fractions are dropped.
        add(Reward::item(staple.itemId, Bundle), staple.price / priceIn(staple.currency, 1).count);
    }
    return wares;
}

// Of the visit that is going on; without one, the request is refused.
std::vector<Ware>& offersOf(Call& call) {
    MerchantVisit& visit = call.role.state<MerchantVisit>();
    if (visit.secondsLeft() == 0) {
        if (call.role.profile().vip < VipWithLastingMerchant) call.refuse(status::MerchantHasLeft);
        // A new end time also makes the comparison below fail, so a lasting merchant brings new
        // wares with each hour's visit.
        visit.endsAt = World::now() + LastingVisitSeconds;
    }
    Offers& offers = call.role.state<Offers>();
    // While the visit stays the same, listing again neither rolls new wares nor refills those that
    // were sold.
    if (offers.visitEndsAt != visit.endsAt) offers = {visit.endsAt, rollOffers(call.role)};
    return offers.wares;
}

void writeOffers(Call& call) {
    call.out.list8(offersOf(call), [&](const Ware& ware) {
        // A pet is sent under the id of its form 1, while the ware keeps the id of the sheet's row
        // for granting.
        const auto* pet = ware.goods.kind == Reward::Pet ? call.world.row<dic_data_pet_adv>(ware.goods.id) : nullptr;
        call.out.i32(ware.id).i8(ware.left).i32(pet ? pet->formId(1) : ware.goods.id).i8(kindOf(ware.goods));
        call.out.i32(ware.goods.count).i8(ware.price.kind).i32(ware.price.count);
    });
    // Read after the list, because offersOf may just have begun a new visit.
    call.out.i32(call.role.state<MerchantVisit>().secondsLeft());
}

void listOffers(Call& call) {
    writeOffers(call);
    writeTotals(call);
}

void flushOffers(Call& call) {
    // Replaces the wares but leaves visitEndsAt alone, so writeOffers finds them current and sends
    // this very list.
    offersOf(call) = rollOffers(call.role);
    call.role.pay({Reward::Premium, FlushPrice});
    writeOffers(call);
    call.out.i32(call.role.profile().premium);
}

void buyOffer(Call& call) {
    sell(call, offersOf(call));
    writeTotals(call);
}

const Feature shops("shops", [](Registry& on) {
    on.request(ListShop, listShop);
    on.request(BuyInShop, buyInShop);
    on.request(ListOffers, listOffers);
    on.request(FlushOffers, flushOffers);
    on.request(BuyOffer, buyOffer);
});

}  // namespace

}  // namespace server
