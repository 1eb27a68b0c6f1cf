/*
 * Holds the rules for what a role owns and does: giving and taking amounts, counting deeds,
 * gaining levels and refilling with time. grant sends a reward to the bag, a purse of the profile,
 * gainExp, gainCard or gainPet, and pay takes from the bag or a purse, or refuses the request.
 * Spent premium, spent coins and gained levels are reported through did, which updates the counts
 * and then runs the features' deed handlers. catchUp settles the time that has passed and starts a
 * new day. The checkLoaded methods bring values back into range.
 */
#include "server/model/Role.h"

#include "data/sheets/PlayerRows.h"
#include "server/core/Feature.h"
#include "server/model/Cards.h"
#include "server/model/Pets.h"

namespace server {

namespace {

constexpr int SecondsPerRefill = 6 * 60;
constexpr int LargestStack = 9999;
constexpr int LargestFortune = 999'999'999;

// Kept twice for a role, as state for all time and as daily for today; did() raises both.
struct DeedCounts {
    static constexpr const char* Key = "deeds";

    std::map<Deed, int> counts;

    int of(Deed deed) const { return counts.contains(deed) ? counts.at(deed) : 0; }
    void fields(Archive& a) { a(counts); }
    void checkLoaded() { Archive::clampValues(counts, 0, LargestFortune); }
};

// Where a role keeps one of its plain amounts.
struct Purse {
    int Profile::*amount;
    int largest;
    int statusWhenShort;
};

// Kinds that are not listed have no plain amount: grant handles them in its switch, and pay
// refuses them, except for items.
const std::map<Reward::Kind, Purse> Purses{
    {Reward::Premium, {&Profile::premium, LargestFortune, status::NotEnoughPremium}},
    {Reward::Coins, {&Profile::coins, LargestFortune, status::NotEnoughCoins}},
    {Reward::Third, {&Profile::third, LargestFortune, status::NotEnoughThird}},
    {Reward::Stamina, {&Profile::stamina, LargestStack, status::NotEnoughStamina}},
    {Reward::Energy, {&Profile::energy, LargestStack, status::NotEnoughEnergy}},
};

// An amount that is already above the cap stays there.
void addUpTo(int& amount, int64_t gain, int cap) {
    // The sum is made in 64 bits, so a large gain cannot overflow before the cap cuts it. With a
    // cap of 100, 98 plus 5 gives 100, and 120 stays 120.
    amount = std::max(amount, static_cast<int>(std::min<int64_t>(amount + gain, cap)));
}

}  // namespace

void Profile::checkLoaded() {
    constexpr int HighestVip = 15;
    constexpr int64_t LatestTime = int64_t{1} << 40;
    for (int* amount : {&exp, &vipExp, &avatar, &guideStep, &guildId}) *amount = std::max(*amount, 0);
    level = std::clamp(level, 1, HighestPlayerLevel);
    vip = std::clamp(vip, 0, HighestVip);
    for (const auto& [kind, purse] : Purses) this->*purse.amount = std::clamp(this->*purse.amount, 0, purse.largest);
    universalFragments = std::clamp(universalFragments, 0, LargestStack);
    refilledAt = std::clamp<int64_t>(refilledAt, 0, LatestTime);
    highestStage = std::max(highestStage, 1);
    highestEliteStage = std::max(highestEliteStage, 1);
    createdDay = std::clamp(createdDay, 0, World::today());
    lastDay = std::clamp(lastDay, 0, World::today());
}

void Bag::checkLoaded() {
    for (auto& [id, count] : counts) count = std::clamp(count, 0, LargestStack);
    // itemCount reads a missing entry as 0, so entries of 0 carry no meaning.
    std::erase_if(counts, [](const auto& entry) { return entry.second == 0; });
}

int Role::itemCount(int itemId) const {
    const auto& counts = state<Bag>().counts;
    const auto found = counts.find(itemId);
    return found == counts.end() ? 0 : found->second;
}

void Role::grant(const Reward& reward) {
    // Also keeps the subscript below from leaving an entry of 0 in the bag.
    if (reward.count <= 0) return;
    switch (reward.kind) {
    case Reward::Exp: return gainExp(reward.count);
    case Reward::Item: return addUpTo(state<Bag>().counts[reward.id], reward.count, LargestStack);
    case Reward::Card: gainCard(*this, reward.id); return;
    case Reward::Pet: return gainPet(*this, reward.id);
    default: break;
    }
    if (const auto purse = Purses.find(reward.kind); purse != Purses.end())
        addUpTo(profile().*purse->second.amount, reward.count, purse->second.largest);
}

void Role::grant(const std::vector<Reward>& rewards) {
    for (const Reward& reward : rewards) grant(reward);
}

bool Role::pay(const Reward& price) {
    const auto refuse = [this](int status) {
        _world->refuse(status);
        return false;
    };
    // Taking off a negative count would add to the amount.
    if (price.count < 0) return refuse(status::BadRequest);

    if (price.kind == Reward::Item) {
        if (itemCount(price.id) < price.count) return refuse(status::NotEnoughItems);
        auto& counts = state<Bag>().counts;
        // An item used up leaves the bag. A price of 0 for an item that is not there creates an
        // entry of 0, which is erased at once.
        if ((counts[price.id] -= price.count) == 0) counts.erase(price.id);
        return true;
    }

    const auto purse = Purses.find(price.kind);
    if (purse == Purses.end()) return refuse(status::BadRequest);
    int& amount = profile().*purse->second.amount;
    // Checked before anything changes, so a refused payment takes nothing and counts no deed.
    if (amount < price.count) return refuse(purse->second.statusWhenShort);
    amount -= price.count;
    if (price.kind == Reward::Premium) did(Deed::SpendPremium, price.count);
    if (price.kind == Reward::Coins) did(Deed::SpendCoins, price.count);
    return true;
}

bool Role::requireFeature(int featureId) {
    const auto* rule = _world->row<dic_data_funcopen>(featureId);
    if (!rule) return true;
    RedDots dots;
    // The handlers run just for rules that test a feature's own values; level and stage come from
    // the profile.
    if (rule->test > dic_data_funcopen::NormalStage) Feature::all().redDots.run(*this, dots);
    if (rule->passes(profile().level, profile().highestStage, dots.featureValueA, dots.featureValueB)) return true;
    _world->refuse(status::FeatureLocked);
    return false;
}

void Role::did(Deed deed, int times) {
    addUpTo(state<DeedCounts>().counts[deed], times, LargestFortune);
    addUpTo(daily<DeedCounts>().counts[deed], times, LargestFortune);
    // Runs after both counts are raised, so a handler that reads them finds this deed included.
    Feature::all().deed.run(*this, deed, times);
}

int Role::deeds(Deed deed) const { return state<DeedCounts>().of(deed); }

int Role::deedsToday(Deed deed) const { return daily<DeedCounts>().of(deed); }

void Role::push(int command, const Writer& body, PendingPush::When when) const {
    _world->push({_id, {command, 0, 0, body.bytes()}, when});
}

void Role::pushPremium() const {
    const Profile& own = profile();
    push(push::PaymentResult, Writer().i32(own.premium).i32(0).i16(own.vip).i32(own.vipExp));
}

int Role::expToLeave(int level) { return 20 + 10 * level + level * level; }

int Role::staminaCap() const {
    constexpr int CapWithoutRow = 100;
    const auto* vip = _world->row<dic_data_vip>(profile().vip);
    return vip ? vip->staminaCap : CapWithoutRow;
}

void Role::catchUp() {
    Profile& own = profile();
    const int64_t refills = std::max<int64_t>(0, (World::now() - own.refilledAt) / SecondsPerRefill);
    // Moves on by whole refills only, so the remainder counts towards the next one: after 800
    // seconds, two refills use 720 and 80 are kept. Refills that find the amount at its cap are
    // used up too.
    own.refilledAt += refills * SecondsPerRefill;
    addUpTo(own.stamina, refills, staminaCap());
    addUpTo(own.energy, refills, EnergyCap);

    if (own.lastDay >= World::today()) return;
    // Set before the handlers run, so that a call of catchUp from one of them would not start the
    // day again.
    own.lastDay = World::today();
    Feature::all().newDay.run(*this);
    // Comes after newDay, so the features have begun the day when the login is counted.
    did(Deed::LogInOnADay);
}

void Role::gainExp(int exp) {
    Profile& own = profile();
    const int previousLevel = own.level;
    // Taken before the level changes, to tell below whether the new level opened a position.
    const int previousPositions = unlockedPositions(*this);
    addUpTo(own.exp, exp, LargestFortune);
    // The exp is paid at the level being left, before it is raised, and one large gain can cross
    // several levels.
    for (; own.level < HighestPlayerLevel && own.exp >= nextLevelExp(); ++own.level) own.exp -= nextLevelExp();
    // At the highest level the exp stops one short of the next level and the surplus is lost.
    own.exp = std::min(own.exp, nextLevelExp() - 1);
    if (own.level == previousLevel) return;

    const bool positionOpened = unlockedPositions(*this) > previousPositions;
    push(push::LevelUp, Writer().i32(previousLevel).i32(own.level).i8(positionOpened).i32(own.exp).i32(nextLevelExp()));
    did(Deed::GainLevel, own.level - previousLevel);
}

}  // namespace server
