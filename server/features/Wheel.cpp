// The lucky wheel: its prizes grow with each spin of a day, and its score buys further rewards.
#include "data/sheets/ItemRows.h"
#include "server/core/Feature.h"

namespace server {

namespace status {
enum { NotEnoughScore = 693 };
}

namespace {

enum Command { ShowWheel = 691, Spin = 692, Exchange = 693 };

constexpr int FreeSpinsPerDay = 1;
constexpr int SpinPrice = 50;
constexpr int ScorePerSpin = 10;
constexpr int VeteranScore = 120;

// The prize of a day's first spin, what each spin made that day adds to its count, and its weight
// in the draw. A step of 0 keeps the prize fixed.
struct Slot {
    Reward prize;
    int step;
    int weight;
};

// The weights add up to 100, so each reads as a percentage; a changed weight shifts the odds of
// all slots. The position counts too: showWheel() numbers the slots by it, and spin() answers with
// it.
const Slot Slots[] = {
    {{Reward::Premium, 200}, 5, 3},    {Reward::item(10022, 3), 0, 14}, {{Reward::Coins, 8000}, 500, 15},
    {Reward::item(20002, 3), 0, 4},    {Reward::item(10031, 2), 0, 12}, {Reward::item(30202), 0, 8},
    {{Reward::Premium, 30}, 1, 12},    {Reward::item(100003), 0, 2},    {Reward::item(10052, 3), 0, 12},
    {{Reward::Coins, 30000}, 1000, 5}, {Reward::item(20007, 3), 0, 5},  {Reward::item(10032, 2), 0, 8},
};

struct ScoreReward {
    Reward goods;
    int score;
};

// Their ids count from 1.
const ScoreReward ScoreRewards[] = {
    {Reward::item(10023), 30},
    {Reward::item(30301), 100},
    {Reward::item(20004, 10), 200},
    {Reward::item(100011), 400},
};

struct SpinsToday {
    static constexpr const char* Key = "wheel spins";

    int made = 0;

    int freeLeft() const { return std::max(0, FreeSpinsPerDay - made); }
    // The step is multiplied by the spins already made: after 3 spins the first slot holds 200 + 5
    // * 3 = 215.
    Reward prizeOf(const Slot& slot) const {
        return {slot.prize.kind, slot.prize.count + slot.step * made, slot.prize.id};
    }
    void fields(Archive& a) { a(made); }
    void checkLoaded() {
        // prizeOf() multiplies by this count. At the bound the steepest step adds 1000 * 10,000 =
        // 10 million, which fits an int with ease.
        constexpr int MostSpinsInADay = 10'000;
        made = std::clamp(made, 0, MostSpinsInADay);
    }
};

struct Score {
    static constexpr const char* Key = "wheel score";

    int points = 0;

    void fields(Archive& a) { a(points); }
    void checkLoaded() {
        // The bound leaves an int ample room for the points that later spins add.
        constexpr int MostPoints = 999'999'999;
        points = std::clamp(points, 0, MostPoints);
    }
};

// Slots and score rewards share this layout. The last number is the step for a slot and the price
// in points for a score reward.
void writeGood(Writer& out, int id, const Reward& good, int last) {
    enum { GoodsOrSoul = 1, Weapon = 2, Premium = 3, Coins = 4 };
    // The kind is tested before the id, since only what is neither premium nor coins is told apart
    // by its id.
    const int type = good.kind == Reward::Premium ? Premium
                     : good.kind == Reward::Coins ? Coins
                     : isWeaponId(good.id)        ? Weapon
                                                  : GoodsOrSoul;
    out.i32(id).i8(type).i32(good.id).i32(good.count).i32(last);
}

void showWheel(Call& call) {
    const SpinsToday& spins = call.role.daily<SpinsToday>();
    call.out.i16(0).i8(0).i32(spins.freeLeft()).i32(call.role.state<Score>().points);
    int slotId = 0, rewardId = 0;
    // Ids count from 1. The prizes are shown as the next spin would pay them.
    call.out.list8(Slots, [&](const Slot& slot) { writeGood(call.out, ++slotId, spins.prizeOf(slot), slot.step); });
    call.out.list8(ScoreRewards,
                   [&](const ScoreReward& reward) { writeGood(call.out, ++rewardId, reward.goods, reward.score); });
    call.out.i32(call.role.profile().premium);
}

int rollSlot(World& world) {
    std::vector<int> weights;
    for (const Slot& slot : Slots) weights.push_back(slot.weight);
    // Gives an index from 0, each with a probability of its weight over the sum of all weights.
    return std::discrete_distribution(weights.begin(), weights.end())(world.generator());
}

void spin(Call& call) {
    SpinsToday& spins = call.role.daily<SpinsToday>();
    if (spins.freeLeft() == 0) call.role.pay({Reward::Premium, SpinPrice});
    const int slot = rollSlot(call.world);
    // The grant must come before the count goes up, or the player would get a prize one step
    // larger than the one shown.
    call.role.grant(spins.prizeOf(Slots[slot]));
    ++spins.made;
    const int score = call.role.state<Score>().points += ScorePerSpin;
    call.role.did(Deed::SpinWheel);
    call.out.i32(slot).i32(score).i32(call.role.profile().premium).i32(spins.freeLeft());
}

void exchange(Call& call) {
    const int id = call.in.GetInt();
    // The id comes from the client and is checked before it becomes an index; id 1 is the first
    // reward.
    if (id < 1 || id > std::ssize(ScoreRewards)) return call.refuse(status::BadRequest);
    const ScoreReward& reward = ScoreRewards[id - 1];
    int& score = call.role.state<Score>().points;
    if (score < reward.score) return call.refuse(status::NotEnoughScore);
    // The check above keeps the score from going below 0. With 130 points, the reward for 100
    // leaves 30. A reward can be bought again as long as the points last.
    score -= reward.score;
    call.role.grant(reward.goods);
    call.out.i32(score);
}

const Feature wheel("wheel", [](Registry& on) {
    on.request(ShowWheel, showWheel);
    on.request(Spin, spin);
    on.request(Exchange, exchange);
    // This sets the score and does not add to it. 120 points reach the first two rewards, but not
    // the third at 200.
    on.veteran([](Role& role) { role.state<Score>().points = VeteranScore; });
});

}  // namespace

}  // namespace server
