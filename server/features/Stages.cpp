// The story and elite stages: the chapter list, fights and their souls, sweeps and resets.
#include "server/model/Stages.h"

#include <utility>

#include "data/sheets/ItemRows.h"
#include "data/sheets/PlayerRows.h"
#include "server/core/Feature.h"
#include "server/model/MysteryShop.h"

namespace server {

namespace status {
enum { SweepMustBePaid = 206, NoResetsLeft = 207, TooFewStars = 208 };
}

namespace {

// The values after the first count up by one, so a command put in the middle would renumber those
// behind it.
enum Command { ChapterList = 200, StageInfo, ResetAttempts, FightStage, Sweep, CollectSouls };

// Holds for limited boss stages; other stages cost stamina alone.
constexpr int AttemptsPerDay = 3;
constexpr int ResetsPerDay = 2;
constexpr int FreeSweepsPerDay = 10;
constexpr int SweepPrice = 2;
// More than the 3 attempts of a day, so a limited boss can be swept one at a time but never ten at
// once.
constexpr int ManySweeps = 10;

constexpr int SweepLevel = 10;
constexpr int ManySweepsVip = 1;
constexpr int ResetVip = 5;
constexpr int DoubleCoinsVip = 8;

// The veteran has a plain stage and the final boss ahead of her, and an elite stage that is beyond her.
constexpr int VeteransStage = 23;
constexpr int VeteransEliteStage = 1008;
constexpr int VeteransTwoStarStage = 21;

struct StageDay {
    static constexpr const char* Key = "stage day";

    std::map<int, int> attemptsUsed;  // By stage id.
    std::map<int, int> resetsUsed;
    // Counts down, unlike the two maps, so a fresh day starts with all ten through this default.
    int freeSweepsLeft = FreeSweepsPerDay;

    // Indexing the map adds a zero for a stage not yet met today, which is why neither of these
    // methods is const.
    int attemptsLeft(const dic_data_pass& stage) { return AttemptsPerDay - attemptsUsed[stage.id]; }
    int resetsLeft(const dic_data_pass& stage) { return ResetsPerDay - resetsUsed[stage.id]; }
    void fields(Archive& a) { a(attemptsUsed, resetsUsed, freeSweepsLeft); }
    void checkLoaded() {
        Archive::clampValues(attemptsUsed, 0, Archive::MostTimes);
        Archive::clampValues(resetsUsed, 0, Archive::MostTimes);
        freeSweepsLeft = std::clamp(freeSweepsLeft, 0, FreeSweepsPerDay);
    }
};

// What the souls of the last fight hold, until the client says which were tapped.
struct LooseSouls {
    static constexpr const char* Key = "loose souls";

    // Keyed by the index of the wave, from 0. grantPrize fills it and collectSouls empties it.
    std::map<int, Reward> byWave;

    void fields(Archive& a) { a(byWave); }
};

void listChapters(Call& call) {
    const bool elite = call.in.GetBool();
    if (elite) call.role.requireFeature(feature::EliteStages);
    // The map puts the chapters in order of id, and a chapter gets an entry only together with its
    // first stage, so front() below always exists.
    std::map<int, std::vector<const dic_data_pass*>> chapters;
    for (const auto& [id, stage] : call.world.rows<dic_data_pass>())
        if (isElite(stage) == elite) chapters[stage.chapterId].push_back(&stage);

    const StageProgress& progress = call.role.state<StageProgress>();
    call.out.list8(chapters, [&](const auto& chapter) {
        const auto& [id, stages] = chapter;
        int stars = 0;
        for (const auto* stage : stages) stars += progress.starsOf(stage->id);
        // A chapter counts as open when the first of its stages is.
        const bool open = isOpen(call.role, *stages.front());
        call.out.i32(id).i32(stars).i8(open);
        // The entry of a closed chapter ends after the flag, with no list of stages, so whoever
        // reads it must look at the flag first.
        if (!open) return;
        call.out.list8(stages, [&](const dic_data_pass* stage) {
            call.out.i32(stage->id).i8(isOpen(call.role, *stage)).i8(progress.starsOf(stage->id));
        });
    });
    call.out.i32(elite ? call.role.profile().highestEliteStage : call.role.profile().highestStage).i32(SweepPrice);
}

// Null, and the request is refused, unless the role may enter it.
const dic_data_pass* readStage(Call& call) {
    const auto* stage = call.world.row<dic_data_pass>(call.in.GetInt());
    if (!stage)
        call.refuse(status::BadRequest);
    else if (!isOpen(call.role, *stage))
        call.refuse(status::NotNow);
    else if (isElite(*stage))
        call.role.requireFeature(feature::EliteStages);
    // requireFeature reports through the world's refusal and not through a result used here, so
    // one look at that covers all three checks.
    return call.world.refused() ? nullptr : stage;
}

void describeStage(Call& call) {
    const auto* stage = readStage(call);
    if (!stage) return;
    StageDay& day = call.role.daily<StageDay>();
    call.out.i32(day.resetsLeft(*stage)).i32(day.attemptsLeft(*stage)).i32(day.freeSweepsLeft);
}

void resetAttempts(Call& call) {
    const auto* stage = readStage(call);
    if (!stage) return;
    StageDay& day = call.role.daily<StageDay>();
    if (call.role.profile().vip < ResetVip) return call.refuse(status::FeatureLocked);
    // A reset is for used up attempts only. Stages that are not limited bosses never use any, so
    // they stop here.
    if (day.attemptsLeft(*stage) > 0) return call.refuse(status::NotNow);
    if (day.resetsLeft(*stage) == 0) return call.refuse(status::NoResetsLeft);
    ++day.resetsUsed[stage->id];
    // Gives back the full 3 attempts, while the reset itself stays counted for the day.
    day.attemptsUsed[stage->id] = 0;
    call.out.i32(day.attemptsLeft(*stage)).i32(day.resetsLeft(*stage));
}

// Checks attempts but does not use them up, which countWins does after a win. Stamina is taken for
// all tries in advance: ten at a cost of 6 take 60. False means the caller must stop.
bool payForTries(Call& call, const dic_data_pass& stage, int tries) {
    if (call.role.daily<StageDay>().attemptsLeft(stage) < tries && stage.mode == dic_data_pass::LimitedBoss) {
        call.refuse(status::NoAttemptsLeft);
        return false;
    }
    return call.role.pay({Reward::Stamina, stage.staminaCost * tries});
}

// Only a win uses up an attempt.
void countWins(Role& role, const dic_data_pass& stage, int wins) {
    if (stage.mode == dic_data_pass::LimitedBoss) role.daily<StageDay>().attemptsUsed[stage.id] += wins;
    // These deeds are what the tasks and achievements for won stages count. Ten sweeps add ten.
    role.did(isElite(stage) ? Deed::WinEliteStage : Deed::WinStage, wins);
    // Called once for the whole batch, so ten sweeps bring a single chance of meeting the
    // merchant, not ten.
    maybeMeetMerchant(role);
}

// Works out and grants what a won fight brings, and returns the same for the record. The fight's
// own data is changed too, as the party's levels are brought up to date.
StagePrize grantPrize(Role& role, const dic_data_pass& stage, std::vector<Fight>& waves) {
    // Must be read before recordWin stores the stars, or no win would look like a first one.
    const bool firstClear = role.state<StageProgress>().starsOf(stage.id) == 0;
    std::vector<Entrant>& party = waves.front().first.entrants;
    // The first wave tells who set out and the last who is still standing. If five set out and
    // three stand, two fell, and the win gives two stars less than the most, but never below one.
    const int fallen = std::ssize(party) - waves.back().first.survivors();
    StagePrize prize{expOf(role, stage, firstClear), std::max(1, MostStars - fallen),
                     role.profile().vip >= DoubleCoinsVip};
    // One list of drops for each wave, though everything below goes into the last.
    prize.drops.resize(waves.size());

    std::vector<Reward> rewards = rollItems(role.world(), stage, firstClear);
    // The coins go in last, because the doubling below finds them as rewards.back().
    rewards.push_back(rollCoins(role.world(), stage));
    for (const Reward& reward : rewards) prize.drops.back().push_back({0, reward});
    role.grant(rewards);
    if (prize.coinsDoubled) role.grant(rewards.back());
    if (const auto bonus = soulBonusOf(stage)) {
        prize.drops.back().push_back({waves.back().second.entrants.front().cardId, *bonus});
        // Shown in the result but not granted yet. After three waves it is kept under 2, and
        // collectSouls hands it over once the client names that wave.
        role.state<LooseSouls>().byWave[std::ssize(waves) - 1] = *bonus;
    }

    // The player's level comes first, since it caps the cards'.
    role.grant({Reward::Exp, prize.exp.player});
    for (Entrant& entrant : party) {
        Card& card = *findCard(role, entrant.cardId);
        gainCardExp(role, card, prize.exp.eachCard);
        // gainCardExp may have raised the card's level, and the entrant still holds the one from
        // the start of the fight.
        entrant.level = card.level;  // The result shows it on her icon.
    }
    recordWin(role, stage, prize.stars);
    countWins(role, stage, 1);
    return prize;
}

void fightStage(Call& call) {
    const auto* stage = readStage(call);
    if (!stage || !payForTries(call, *stage, 1)) return;
    const Team team = teamOf(call.role);
    std::vector<Fight> waves = simulateWaves(call.world, team, wavesOf(call.world, *stage));
    if (team.members.empty() || waves.empty()) return call.refuse(status::NotNow);

    // Also done after a defeat, so souls left from the fight before are gone once a new one has
    // been fought.
    call.role.state<LooseSouls>().byWave.clear();
    writeStageRecord(call.out, waves, waves.back().won() ? grantPrize(call.role, *stage, waves) : StagePrize{});
}

void collectSouls(Call& call) {
    // The store is emptied whatever the client lists, so a second request gets nothing and souls
    // that were not named are lost.
    std::map<int, Reward> souls = std::exchange(call.role.state<LooseSouls>().byWave, {});
    for (const int wave : readList(call.in, call.in.GetChar(), &ReadBuffer::GetChar))
        if (const auto soul = souls.extract(wave)) call.role.grant(soul.mapped());
}

// Wins a stage again without a fight. No party takes part, so no card gains exp, coins are not
// doubled and no loose soul is left to collect.
void sweep(Call& call) {
    const auto* stage = readStage(call);
    const int count = call.in.GetChar();
    const bool agreesToPay = call.in.GetBool();
    if (!stage) return;
    Role& role = call.role;
    // Plain stages cannot be swept, and the count must be exactly 1 or 10.
    if (stage->mode == dic_data_pass::Plain || (count != 1 && count != ManySweeps))
        return call.refuse(status::BadRequest);
    // A single sweep asks for role level 10, ten at once for VIP level 1; neither condition stands
    // in for the other.
    if (count == 1 ? role.profile().level < SweepLevel : role.profile().vip < ManySweepsVip)
        return call.refuse(status::FeatureLocked);
    if (role.state<StageProgress>().starsOf(stage->id) < MostStars) return call.refuse(status::TooFewStars);
    if (!payForTries(call, *stage, count)) return;

    StageDay& day = role.daily<StageDay>();
    // With 4 free sweeps left and 10 asked for, 4 are free and 6 cost 2 premium each, 12 in all,
    // provided the client agreed to pay.
    const int free = std::min(count, day.freeSweepsLeft);
    if (free < count && !agreesToPay) return call.refuse(status::SweepMustBePaid);
    if (free < count && !role.pay({Reward::Premium, (count - free) * SweepPrice})) return;
    day.freeSweepsLeft -= free;

    // Worked out once before anything is granted, so every run gives the same exp. It is granted
    // after the loop in one sum.
    const int exp = expOf(role, *stage, false).player * count;
    call.out.i32(exp).list16(std::views::iota(0, count), [&](int) {
        const std::vector<Reward> items = rollItems(call.world, *stage, false);
        const Reward coins = rollCoins(call.world, *stage);
        // Here a soul counts as goods.
        call.out.list8(
            items, [&](const Reward& item) { call.out.i8(isWeaponId(item.id) ? 1 : 2).i32(item.id).i32(item.count); });
        call.out.i32(coins.count);
        role.grant(items);
        role.grant(coins);
    });
    role.grant({Reward::Exp, exp});
    countWins(role, *stage, count);
    call.out.i32(day.freeSweepsLeft).i32(day.attemptsLeft(*stage)).i32(role.profile().premium);
}

void advanceVeteran(Role& role) {
    for (const auto& [id, stage] : role.world().rows<dic_data_pass>())
        if (id < (isElite(stage) ? VeteransEliteStage : VeteransStage))
            recordWin(role, stage, id == VeteransTwoStarStage ? 2 : MostStars);
}

// A new role starts at the first stage of each kind, whatever their ids.
void startAtFirstStages(Role& role) {
    const auto& stages = role.world().rows<dic_data_pass>();
    if (!stages.empty()) role.profile().highestStage = stages.begin()->first;
    // lower_bound finds the first elite id even if FirstEliteStage itself has no row. Without
    // elite stages the profile keeps its value.
    if (const auto elite = stages.lower_bound(FirstEliteStage); elite != stages.end())
        role.profile().highestEliteStage = elite->first;
}

const Feature stages("stages", [](Registry& on) {
    on.request(ChapterList, listChapters);
    on.request(StageInfo, describeStage);
    on.request(ResetAttempts, resetAttempts);
    on.request(FightStage, fightStage);
    on.request(Sweep, sweep);
    on.request(CollectSouls, collectSouls);
    on.newRole(startAtFirstStages);
    on.veteran(advanceVeteran);
    on.login(remindOfMerchant);
});

}  // namespace

}  // namespace server
