// Recharge products and VIP levels. Payments are pretend: any report of a charge settles the open order, once.
#include "server/model/Recharge.h"

#include <fmt/format.h>

#include <utility>

#include "data/sheets/PlayerRows.h"
#include "server/core/Feature.h"

namespace server {

namespace status {
// Sells premium currency through pretend orders. A role has at most one open order, held as a
// product id in Orders, and the charge commands end in settleOrder, which closes it, grants the
// premium and updates totals and VIP level. The charge handlers differ in how they answer: some
// push the new premium, others write it into the reply with the VIP standing.
enum { NoOpenOrder = 631 };
}

namespace {

enum Command {
    ListProducts = 631,
    Charge = 632,
    PlaceOrder = 633,
    IosCharge = 635,
    StoreCharge = 636,
    StoreChannelCharge = 637,
    PlatformCharge = 638,
};

struct Product {
    int id;  // Its row of the recharge sheet.
    int cents;
    int premium;
    int bonus;  // After the first purchase, which is doubled.
};

constexpr int MonthCardId = 1;
// The ids start at 1 because 0 in openProductId means that no order is open. setUpPastRecharges
// takes an entry by its position, so the order of the rows matters as well.
constexpr Product Products[] = {
    {MonthCardId, 499, 300, 0}, {2, 99, 60, 5},       {3, 499, 300, 30},
    {4, 1499, 980, 120},        {5, 4999, 3280, 600}, {6, 9999, 6480, 1600},
};

struct Orders {
    static constexpr const char* Key = "orders";

    int placed = 0;
    int openProductId = 0;
    std::set<int> bought;

    std::string lastId() const { return fmt::format("pretend-{}", placed); }
    bool doubles(const Product& product) const { return product.id != MonthCardId && !bought.contains(product.id); }
    // Product 2 gives 60 + 60 = 120 the first time and 60 + 5 = 65 after that. The month card is
    // never doubled and has no bonus, so it stays at 300.
    int bonusFor(const Product& product) const { return doubles(product) ? product.premium : product.bonus; }
    void fields(Archive& a) { a(placed, openProductId, bought); }
};

const Product* findProduct(int id) {
    const auto* found = std::ranges::find(Products, id, &Product::id);
    return found == std::end(Products) ? nullptr : found;
}

void writeStanding(Call& call) { call.out.i16(call.role.profile().vip).i32(call.role.profile().vipExp); }

void listProducts(Call& call) {
    const Orders& orders = call.role.state<Orders>();
    call.out.list8(Products, [&](const Product& product) {
        const bool timed = product.id == MonthCardId;
        // The padding to two digits keeps cents such as 5 from printing as one digit; 499 becomes
        // "$4.99".
        call.out.i32(product.id).i8(timed).str(fmt::format("${}.{:02}", product.cents / 100, product.cents % 100));
        // This field is present for the month card alone, so whoever reads the reply must look at
        // the timed flag before it.
        if (timed) call.out.i32(MonthCard::Days);
        call.out.str(std::to_string(product.premium)).i32(orders.doubles(product));
        call.out.str(std::to_string(timed ? MonthCard::DailyPremium : orders.bonusFor(product)));
    });
    writeStanding(call);
}

void openOrder(Call& call, int productId) {
    if (!findProduct(productId)) return call.refuse(status::BadRequest);
    Orders& orders = call.role.state<Orders>();
    ++orders.placed;
    // A new order replaces one that is still open, and the replaced one can no longer be settled.
    orders.openProductId = productId;
}

void placeOrder(Call& call) {
    call.in.GetString();  // the channel
    openOrder(call, call.in.GetInt());
    call.out.str(call.role.state<Orders>().lastId());
}

void gainVipExp(Role& role, int exp) {
    Profile& own = role.profile();
    own.vipExp += exp;
    // Experience adds up and is not spent on a level, so each target is a total. The target for
    // leaving a level stands in that level's own row. One large purchase may climb several levels,
    // and the climb ends where the sheet has no next row.
    while (role.world().row<dic_data_vip>(own.vip + 1)) {
        const auto* level = role.world().row<dic_data_vip>(own.vip);
        if (!level || own.vipExp < level->rechargeTarget) break;
        ++own.vip;
    }
}

void settleOrder(Call& call) {
    Role& role = call.role;
    Orders& orders = role.state<Orders>();
    // The order is closed as it is read. A repeated report then finds id 0, which matches no
    // product, and is refused.
    const Product* product = findProduct(std::exchange(orders.openProductId, 0));
    if (!product) return call.refuse(status::NoOpenOrder);

    // Must come before the insertion into bought; otherwise the first purchase would already count
    // as a repeat and lose its doubling.
    role.grant({Reward::Premium, product->premium + orders.bonusFor(*product)});
    orders.bought.insert(product->id);
    if (product->id == MonthCardId) role.state<MonthCard>().extend();
    // The same sums go into the lasting record and the daily one. The bonus is left out of both,
    // as it is from the VIP experience below.
    for (Recharged* total : {&role.state<Recharged>(), &role.daily<Recharged>()}) {
        total->cents += product->cents;
        total->premium += product->premium;
    }
    gainVipExp(role, product->premium);
    role.did(Deed::Recharge);
}

void settleByPush(Call& call) {
    settleOrder(call);
    call.role.pushPremium();
}

void settleByReply(Call& call) {
    settleOrder(call);
    call.out.i32(call.role.profile().premium).i32(0);
    writeStanding(call);
}

void platformCharge(Call& call) {
    call.in.GetString();  // the channel
    const Orders& orders = call.role.state<Orders>();
    if (call.in.GetInt() != orders.openProductId) return call.refuse(status::NoOpenOrder);
    settleByPush(call);
    call.out.str(orders.lastId());
}

void charge(Call& call) {
    openOrder(call, call.in.GetInt());
    settleByReply(call);
}

// What the veteran has paid for her VIP level.
void setUpPastRecharges(Role& role) {
    const Product& usual = Products[1];
    const int premium = role.profile().vipExp;
    // Multiplies before dividing to keep the fraction: 100 premium gives 100 * 99 / 60 = 165
    // cents, whereas 99 / 60 alone would round down to 1. The profile's vipExp has to be set
    // before this runs.
    role.state<Recharged>() = {premium * usual.cents / usual.premium, premium};
}

const Feature recharge("recharge", [](Registry& on) {
    on.request(ListProducts, listProducts);
    on.request(PlaceOrder, placeOrder);
    on.request(PlatformCharge, platformCharge);
    on.request(StoreCharge, settleByPush);
    on.request(StoreChannelCharge, settleByPush);
    on.request(Charge, charge);
    on.request(IosCharge, settleByReply);
    on.veteran(setUpPastRecharges);
});

}  // namespace

}  // namespace server
