// The hub: refills, the tutorial's progress, red dots, announcements and the rating reward.
#include <fmt/format.h>

#include <utility>

#include "server/core/Feature.h"

namespace server {

namespace status {
enum { CannotHoldMore = 401 };
}

namespace {

enum Command { BuyRefill = 6, RefillOffer = 8, ReportGuideStep = 11, HubState = 15, ReportRating = 18 };
enum RefillKind { CoinRefill = 1, EnergyRefill = 2, StaminaRefill = 3 };

// Compared with what she holds before the purchase, so a player with 499 energy can still buy 50
// and end at 549.
constexpr int NoRefillFrom = 500;
constexpr int RatingReward = 50;

struct RefillsBought {
    static constexpr const char* Key = "refills";

    std::map<int, int> byKind;

    void fields(Archive& a) { a(byKind); }
    void checkLoaded() { Archive::clampValues(byKind, 0, Archive::MostTimes); }
};

struct HubMemory {
    static constexpr const char* Key = "hub";

    // Holds 0 or 1, from the flag in reportRating, so there are at most two rewards per role.
    std::set<int> ratedOn;
    // Whether one of the dots that travel only in the push was lit at the last HubState request.
    bool dotsPushed = false;

    void fields(Archive& a) { a(ratedOn, dotsPushed); }
};

// An offer worked out for one request: what is bought and the price in premium currency.
struct Refill {
    int kind;
    Reward goods;
    int cost;
};

// Reads the kind and answers with today's offer, which gets dearer with every purchase.
Refill quoteRefill(Call& call) {
    const int kind = call.in.GetChar();
    Refill refill{kind};
    switch (kind) {
    // The coins grow with the player's level: at level 10 it is 5000 + 2500 = 7500. The other two
    // refills are of a fixed size.
    case CoinRefill: refill = {kind, {Reward::Coins, 5000 + 250 * call.role.profile().level}, 10}; break;
    case EnergyRefill: refill = {kind, {Reward::Energy, 50}, 20}; break;
    case StaminaRefill: refill = {kind, {Reward::Stamina, 60}, 20}; break;
    default: call.refuse(status::BadRequest);
    }
    // Each earlier purchase of the kind that day adds half the base price: 20, then 30, then 40.
    // Multiplying before halving keeps this whole, as the base prices are even.
    refill.cost += refill.cost * call.role.daily<RefillsBought>().byKind[kind] / 2;
    call.out.i8(kind).i32(refill.goods.count).i32(refill.cost);
    return refill;
}

// quoteRefill both reads the request and writes the whole reply, so the client sees the price it
// is paying now. The count goes up only afterwards and affects the next quote.
void buyRefill(Call& call) {
    const Refill refill = quoteRefill(call);
    const Profile& own = call.role.profile();
    // Coins count as 0 held, so the ceiling never stops a coin refill.
    const int held = refill.kind == EnergyRefill ? own.energy : refill.kind == StaminaRefill ? own.stamina : 0;
    if (held >= NoRefillFrom) return call.refuse(status::CannotHoldMore);

    call.role.pay({Reward::Premium, refill.cost});
    call.role.grant(refill.goods);
    ++call.role.daily<RefillsBought>().byKind[refill.kind];
    call.role.did(Deed::BuyRefill);
}

// The login's role block sends this step back to the client.
void reportGuideStep(Call& call) { call.role.profile().guideStep = call.in.GetInt(); }

// Gathers the dots by running the hook of each feature that registered one; the ladder, for
// example, sets the arena's dot.
RedDots redDotsOf(Role& role) {
    RedDots dots;
    Feature::all().redDots.run(role, dots);
    return dots;
}

void pushRedDots(Role& role, const RedDots& dots) {
    Writer body;
    // The client tells the dots apart by position alone, so their order is part of the message.
    for (const bool dot : {dots.formation, dots.arena, dots.mail, dots.freeStamina, dots.dailyTasks, dots.friends,
                           dots.cardSummon, dots.cardAdvance, dots.cardWeapon, dots.cardSkill, dots.favour, dots.pets})
        body.i8(dot);
    role.push(push::AllRedDots, body, PendingPush::AfterReply);
}

void hubState(Call& call) {
    const RedDots dots = redDotsOf(call.role);
    call.out.i16(call.role.profile().stamina).i16(call.role.profile().energy);
    call.out.i8(dots.friends).i8(dots.freeStamina).i8(dots.dailyTasks).i8(dots.favour).i8(dots.pets);
    call.out.i8(dots.featureValueA).i8(dots.featureValueB).i8(dots.achievements);

    // The other dots travel only in the push, which is needed while one is lit and once more to put it out.
    const bool lit = dots.formation || dots.arena || dots.mail || dots.cardSummon || dots.cardAdvance ||
                     dots.cardWeapon || dots.cardSkill;
    // The exchange stands first so that it runs each time and stores the new state. Lit before and
    // dark now still pushes, to put the dots out; dark both times pushes nothing.
    if (std::exchange(call.role.state<HubMemory>().dotsPushed, lit) || lit) pushRedDots(call.role, dots);
}

void reportRating(Call& call) {
    const bool onFacebook = call.in.GetBool();
    // The set reports whether the value was new, so repeating a rating of the same sort answers 0
    // and grants nothing.
    const bool firstTime = call.role.state<HubMemory>().ratedOn.insert(onFacebook).second;
    call.out.i8(firstTime);
    if (!firstTime) return;
    call.role.grant({Reward::Premium, RatingReward});
    call.role.pushPremium();
}

void welcome(Role& role) {
    const std::string lines[] = {
        fmt::format("Welcome, {}!", role.profile().name),
        "This is a practice server: the other players are bots, and payments are pretend.",
        "Stamina and energy return over time, even while you are away.",
    };
    Writer body;
    body.list8(lines, [&](const std::string& line) { body.i8(0).str(line); });
    role.push(push::Announcements, body, PendingPush::AfterReply);
    // Sent at login whether or not a dot is lit, so the client starts from the full state.
    pushRedDots(role, redDotsOf(role));
}

const Feature hub("hub", [](Registry& on) {
    // The quote needs no handler of its own, because quoteRefill already writes the complete
    // answer.
    on.request(RefillOffer, quoteRefill);
    on.request(BuyRefill, buyRefill);
    on.request(ReportGuideStep, reportGuideStep);
    on.request(HubState, hubState);
    on.request(ReportRating, reportRating);
    on.login(welcome);
});

}  // namespace

}  // namespace server
