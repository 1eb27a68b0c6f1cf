// Soul fusion. The screen's rules and labels quote these prices.
#include "data/sheets/CardRows.h"
#include "data/sheets/ItemRows.h"
#include "server/core/Feature.h"
#include "server/model/Cards.h"

namespace server {
namespace status {
enum { NothingToFuse = 393 };
}
namespace {

enum Command { Fuse = 393, Show = 394 };
enum Option { WithCoins = 0, WithPremium = 1 };

constexpr int SoulsPerFusion = 6;
constexpr int FreePerDay = 5;
constexpr int TopFusableStar = 5;
constexpr int SixStarChanceWithCoins = 40;
const Reward PlainPrice{Reward::Coins, 5000};
const Reward CoinsPrice{Reward::Coins, 20'000};
const Reward PremiumPrice{Reward::Premium, 50};

struct FreeFusions {
    static constexpr const char* Key = "fusions";
    // Counts down from five; at zero payFor charges the plain price instead.
    int left = FreePerDay;

    void fields(Archive& a) { a(left); }
};

// 0 for an item that cannot be fused.
int starOf(World& world, int itemId) {
    const auto* card = isSoulId(itemId) ? world.row<dic_data_soldier>(itemId - SoulIdOffset) : nullptr;
    // A non-soul item, a card with no row and a card above five stars all end up as 0, so callers
    // need a single test.
    return card && card->quality <= TopFusableStar ? card->quality : 0;
}

void show(Call& call) {
    // This is a copy, so erasing from it trims the reply and leaves the bag as it is.
    auto souls = call.role.state<Bag>().counts;
    std::erase_if(souls, [&](const auto& stack) { return starOf(call.world, stack.first) == 0; });
    call.out.list16(souls, [&](const auto& stack) { call.out.i32(stack.first).i32(stack.second); });
    call.out.i8(call.role.daily<FreeFusions>().left);
}

// Gives the star of the result.
int payFor(Call& call, int star, int option) {
    // Below five stars the result is certain to be one star higher, and option is neither checked
    // nor used.
    if (star < TopFusableStar) {
        // Held by reference, so that the decrement reaches the stored daily record.
        int& free = call.role.daily<FreeFusions>().left;
        if (free > 0)
            --free;
        else
            call.role.pay(PlainPrice);
        return star + 1;
    }
    if (option != WithCoins && option != WithPremium) call.refuse(status::BadRequest);
    call.role.pay(option == WithPremium ? PremiumPrice : CoinsPrice);
    // The bool adds 0 or 1. Five stars with premium always give 6; with coins, a failed draw
    // leaves 5, and the player gets another five-star soul.
    return star + (option == WithPremium || call.world.chance(SixStarChanceWithCoins));
}

void fuse(Call& call) {
    const int soulId = call.in.GetInt();
    const int option = call.in.GetChar();
    const int star = starOf(call.world, soulId);
    if (star == 0) return call.refuse(status::NothingToFuse);
    call.role.pay(Reward::item(soulId, SoulsPerFusion));

    const int resultStar = payFor(call, star, option);
    auto candidates = heroines(call.world);
    // Excluding the soul that was fed in matters when five stars stay five; otherwise the star
    // already rules it out.
    std::erase_if(candidates,
                  [&](const auto* card) { return card->quality != resultStar || SoulIdOffset + card->id == soulId; });
    if (candidates.empty()) return call.refuse(status::NotNow);
    // Cards are picked by card id, but the bag holds item ids, so the offset that starOf subtracts
    // is added back.
    const int result = SoulIdOffset + call.world.pick(candidates)->id;
    call.role.grant(Reward::item(result));
    call.role.did(Deed::FuseSouls);
    // Read after paying and granting, so the reply carries the new balances.
    const Profile& own = call.role.profile();
    call.out.i32(result).i32(own.coins).i32(own.premium).i8(call.role.daily<FreeFusions>().left);
}

const Feature fusion("fusion", [](Registry& on) {
    on.request(Show, show);
    on.request(Fuse, fuse);
});

}  // namespace
}  // namespace server
