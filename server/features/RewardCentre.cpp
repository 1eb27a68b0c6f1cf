// The reward centre: the daily sign-in, VIP gifts, the rewards for levels and the chests of the opening days.
#include "server/core/Feature.h"
#include "server/model/Prizes.h"

namespace server {

namespace {

// Hands out rewards that depend on a role's age in days, her level or her VIP level. What has been
// taken is kept in two states: SignIns, which starts afresh every thirty days, and ClaimedGifts,
// which has no such reset. The reward tables are computed on each request and not stored, so a
// listing and a claim agree because both use the same function. Claims follow one pattern: check
// that the reward is due, insert it into the set of taken ones, then grant it.
enum Command { ListDays = 651, SignIn = 652, ListRewards = 671, ClaimReward, ListVipGifts, ClaimVipGift };
// The client sends these values, and they are also the saved keys of rowsByList, so changing one
// would detach the claims already recorded.
enum ListType { OpeningChests = 1, LevelRewards = 2 };

constexpr int PeriodDays = 30;
constexpr int FirstReSignCost = 20;
constexpr int HighestVip = 10;

struct SignIns {
    static constexpr const char* Key = "sign-ins";

    int period = 0;
    std::set<int> days;
    int reSigns = 0;

    // The price grows with each re-sign in the period: 20, 40, 60 and so on.
    int reSignCost() const { return FirstReSignCost * (reSigns + 1); }
    void fields(Archive& a) { a(period, days, reSigns); }
    void checkLoaded() {
        period = std::max(period, 0);
        // Days outside 1 to 30 would never match a listed day, so they are dropped on loading. The
        // bound on reSigns keeps the price at 620 or less.
        std::erase_if(days, [](int day) { return day < 1 || day > PeriodDays; });
        reSigns = std::clamp(reSigns, 0, PeriodDays);
    }
};

struct ClaimedGifts {
    static constexpr const char* Key = "claimed gifts";

    std::set<int> vipLevels;
    std::map<int, std::set<int>> rowsByList;

    void fields(Archive& a) { a(vipLevels, rowsByList); }
};

// A creation day that lies after today counts as age 0, which keeps the period and day below from
// going negative.
int ageInDays(const Role& role) { return std::max(0, World::today() - role.profile().createdDay); }

// A role's periods follow each other from the day that it was made. Their days count from 1.
int dayOfPeriod(const Role& role) { return ageInDays(role) % PeriodDays + 1; }

SignIns& signInsOf(const Role& role) {
    SignIns& kept = role.state<SignIns>();
    // At age 30 the period turns from 0 to 1, and the assignment also empties days and sets
    // reSigns back to 0. Code that reads sign-ins should come through here, since the stored state
    // may still belong to an earlier period.
    if (const int period = ageInDays(role) / PeriodDays; kept.period != period) kept = {period};
    return kept;
}

Reward rewardOfDay(int day) {
    constexpr int Columns = 6, GuestHeroine = 7;
    constexpr std::array Supplies{prize::MediumPotion, prize::StaminaCake, prize::Bouquet, prize::EnergyTea,
                                  prize::PetSnack};
    constexpr std::array Treasures{prize::CutRuby, prize::LargePotion, prize::PearlNecklace, prize::FineTopaz};
    // Has to stay ahead of the table. Day 30 is a multiple of 6 in row 4, and Treasures ends at
    // row 3.
    if (day == PeriodDays) return Reward::card(GuestHeroine);
    const int row = (day - 1) / Columns;
    // The month is laid out in rows of six days. Day 15 is in row 2 with remainder 3, so it gives
    // three of Supplies[2], the bouquet.
    switch (day % Columns) {
    case 1: return {Reward::Coins, 5000 * (row + 1)};
    case 2: return {Reward::Premium, 30 + 10 * row};
    case 3: return Reward::item(Supplies[row], 3);
    case 4: return {Reward::Premium, 50 + 10 * row};
    // Shifted by one row against the third column so that a row does not offer the same item
    // twice. Day 29 in row 4 wraps round to Supplies[0].
    case 5: return Reward::item(Supplies[(row + 1) % Supplies.size()], 2);
    default: return Reward::item(Treasures[row]);
    }
}

void listDays(Call& call) {
    enum State { NotDue, Missed, Today, Signed };
    static const std::map<Reward::Kind, int> TypeOfKind{
        {Reward::Item, 1}, {Reward::Card, 2}, {Reward::Premium, 3}, {Reward::Coins, 4}};
    const SignIns& signIns = signInsOf(call.role);
    const int today = dayOfPeriod(call.role);
    call.out.list8(std::views::iota(1, PeriodDays + 1), [&](int day) {
        const Reward reward = rewardOfDay(day);
        // Signed is tested first, so today shows as signed once it has been taken. The client
        // receives the position in State, from 0 to 3, which makes the order of its names part of
        // the reply.
        const State state = signIns.days.contains(day) ? Signed : day < today ? Missed : day == today ? Today : NotDue;
        // The lookup throws for a kind missing from TypeOfKind, so a new kind of reward in
        // rewardOfDay needs an entry there.
        call.out.i8(day).i8(state).i8(TypeOfKind.at(reward.kind)).i32(reward.id).i32(reward.count);
    });
    call.out.i32(signIns.reSignCost());
}

void signIn(Call& call) {
    const int day = call.in.GetInt();
    SignIns& signIns = signInsOf(call.role);
    // Earlier days of the present period may still be signed, but not those to come.
    if (day < 1 || day > dayOfPeriod(call.role)) return call.refuse(status::NotNow);
    if (!signIns.days.insert(day).second) return call.refuse(status::AlreadyClaimed);
    if (day < dayOfPeriod(call.role)) {
        call.role.pay({Reward::Premium, signIns.reSignCost()});
        ++signIns.reSigns;
    }
    call.role.grant(rewardOfDay(day));
    call.role.did(Deed::SignIn);
    call.out.i32(signIns.reSignCost()).i8(0);
}

void listVipGifts(Call& call) {
    const auto& claimed = call.role.state<ClaimedGifts>().vipLevels;
    call.out.list8(std::views::iota(1, HighestVip + 1), [&](int vip) {
        // The gift items have consecutive ids, so VIP 1 gets FirstVipGift itself and VIP 10 the id
        // nine higher.
        call.out.i8(vip).i32(prize::FirstVipGift + vip - 1);
        call.out.i8(claimState(vip <= call.role.profile().vip, claimed.contains(vip)));
    });
}

void claimVipGift(Call& call) {
    const int vip = call.in.GetChar();
    // Every level up to her own can be claimed separately, so a gift passed over earlier is not
    // lost. The smaller of the two bounds keeps the item id within the ten gifts.
    if (vip < 1 || vip > std::min(HighestVip, call.role.profile().vip)) return call.refuse(status::NotNow);
    if (!call.role.state<ClaimedGifts>().vipLevels.insert(vip).second) return call.refuse(status::AlreadyClaimed);
    call.role.grant(Reward::item(prize::FirstVipGift + vip - 1));
}

// A row's id is its day or its level, less one.
struct RewardList {
    std::map<int, std::vector<Reward>> rows;
    // The last row she has reached, whether or not such a row exists. At level 12 it is 11, which
    // opens the rows of levels 5 and 10 but not that of 15.
    int furthestRow = 0;
};

RewardList rewardList(Call& call, int type) {
    RewardList list;
    if (type == OpeningChests) {
        constexpr std::array Items{prize::SmallPotion, prize::StaminaCake, prize::MediumPotion, prize::EnergyTea,
                                   prize::CutRuby,     prize::LargePotion, prize::FineTopaz};
        for (int day = 1; day <= std::ssize(Items); ++day)
            list.rows[day - 1] = {
                {Reward::Premium, 40 * day}, {Reward::Coins, 5000 * day}, Reward::item(Items[day - 1], 3)};
        // Age 0 opens row 0 on the first day. The chests do not expire, as a greater age leaves
        // all seven within reach.
        list.furthestRow = ageInDays(call.role);
    } else if (type == LevelRewards) {
        for (const int level : {5, 10, 15, 20, 30, 40, 50, HighestPlayerLevel}) {
            const int potion = level < 30 ? prize::MediumPotion : prize::LargePotion;
            // Level 20 gives 200 premium and 2 + 2 = 4 medium potions; level 30 gives 300 premium
            // and 5 large ones.
            list.rows[level - 1] = {{Reward::Premium, 10 * level}, Reward::item(potion, 2 + level / 10)};
        }
        list.furthestRow = call.role.profile().level - 1;
    } else {
        call.refuse(status::BadRequest);
    }
    return list;
}

void listRewards(Call& call) {
    const int type = call.in.GetChar();
    const RewardList list = rewardList(call, type);
    const auto& claimed = call.role.state<ClaimedGifts>().rowsByList[type];
    call.out.list8(list.rows, [&](const auto& row) {
        call.out.i8(row.first).i8(claimState(row.first <= list.furthestRow, claimed.contains(row.first)));
        call.out.list8(row.second, [&](const Reward& reward) {
            call.out.i32(reward.kind == Reward::Item ? reward.id : reward.kind).i32(reward.count);
        });
    });
}

void claimReward(Call& call) {
    const int row = call.in.GetChar();
    const int type = call.in.GetChar();
    const RewardList list = rewardList(call, type);
    // Both tests are needed: a row may be within reach and yet hold no reward, such as row 5 for
    // level 6. An unknown type has no rows and so fails here.
    if (!list.rows.contains(row) || row > list.furthestRow) return call.refuse(status::NotNow);
    if (!call.role.state<ClaimedGifts>().rowsByList[type].insert(row).second)
        return call.refuse(status::AlreadyClaimed);
    call.role.grant(list.rows.at(row));
    call.out.i32(call.role.profile().premium).i32(call.role.profile().coins);
}

// She is on her fourth day, and has signed in on the first alone.
void ageVeteran(Role& role) {
    // Comes before signInsOf, which works out the period from this day. An age of 3 makes today
    // day 4.
    role.profile().createdDay = World::today() - 3;
    role.did(Deed::LogInOnADay, 2);
    // Marks the day without granting its reward.
    signInsOf(role).days.insert(1);
}

const Feature rewardCentre("reward centre", [](Registry& on) {
    on.request(ListDays, listDays);
    on.request(SignIn, signIn);
    on.request(ListVipGifts, listVipGifts);
    on.request(ClaimVipGift, claimVipGift);
    on.request(ListRewards, listRewards);
    on.request(ClaimReward, claimReward);
    on.veteran(ageVeteran);
});

}  // namespace

}  // namespace server
