/*
 * Turns a stage's sheet row into its enemy waves and its rewards, and records wins. The waves are
 * built from the row's enemy ids, then scaled so that their fight value follows the recommended
 * power. Progress is kept in two places: the best stars in StageProgress, and the furthest open
 * stage in the profile, with one mark for normal stages and one for elite stages.
 */
#include "server/model/Stages.h"

#include "base/StrUtils.h"
#include "data/sheets/ItemRows.h"

namespace server {

namespace {

// A wave's fight value, as a share of the stage's recommended power.
constexpr double EarlyWaveShare = 0.6;
constexpr double LastWaveShare = 0.85;
constexpr double BossHealthFactor = 2.2;
constexpr double BossAttackFactor = 1.3;

// Station by place in the enemy list: the first enemy stands on 1, the second on 0, the fourth on
// 4.
constexpr int MiddleFirst[CardPositions] = {1, 0, 2, 4, 3, 5};
constexpr int BackMiddle = 4;

constexpr int SoulsOnFirstClear = 5;
constexpr int ItemPercent = 55;
constexpr int WeaponPercent = 15;

Team lineUp(World& world, const std::vector<int>& cardIds, int level) {
    Team team = enemyTeam(world, cardIds, level);
    for (size_t index = 0; index < team.members.size(); ++index) team.members[index].station = MiddleFirst[index];
    return team;
}

void scale(Member& member, Attribute type, double factor) {
    // Truncation could bring a small attribute down to 0, hence the lower limit of 1.
    member.attributes[type] = std::max(1, static_cast<int>(member.attributes[type] * factor));
}

void scaleTo(Team& team, double fightValue) {
    // A team worth 5000 that should be worth 6000 gets the factor 1.2 on all five attributes,
    // which keeps their proportions. The divisor is at least 1, so a worthless team causes no
    // division by zero.
    const double factor = fightValue / std::max(1, team.fightValue());
    for (Member& member : team.members)
        for (const Attribute type : {Health, Attack, Defence, Resistance, Speed}) scale(member, type, factor);
}

std::vector<int> itemIdsOf(const dic_data_pass& stage) {
    std::vector<int> ids;
    for (const std::string& entry : StrUtils::split(stage.rewards, ','))
        if (const std::vector<int> parts = sheet::numbers(entry, '_'); parts.size() >= 2) ids.push_back(parts[1]);
    return ids;
}

// Gives a reference into the profile, so recordWin can write through it.
int& furthestOf(const Role& role, const dic_data_pass& stage) {
    return isElite(stage) ? role.profile().highestEliteStage : role.profile().highestStage;
}

}  // namespace

bool isOpen(const Role& role, const dic_data_pass& stage) { return stage.id <= furthestOf(role, stage); }

void recordWin(Role& role, const dic_data_pass& stage, int stars) {
    // This creates the entry, so stars must be at least 1 to keep the map free of zeros.
    int& best = role.state<StageProgress>().stars[stage.id];
    best = std::max(best, stars);

    const auto& stages = role.world().rows<dic_data_pass>();
    // Stage ids may have gaps, so the next stage is the next row of the sheet. The last normal
    // stage does not open the first elite one, and winning an old stage again never lowers the
    // mark.
    const auto next = stages.upper_bound(stage.id);
    if (next != stages.end() && isElite(next->second) == isElite(stage))
        furthestOf(role, stage) = std::max(furthestOf(role, stage), next->first);
}

std::vector<Team> wavesOf(World& world, const dic_data_pass& stage) {
    const bool hasBoss = stage.mode != dic_data_pass::Plain;
    const std::vector<int> enemies = sheet::numbers(stage.enemyIds);
    std::vector<Team> waves;
    if (enemies.empty()) return waves;

    std::vector<int> followers(enemies.begin() + 1, enemies.end());
    for (int wave = 0; wave < (hasBoss ? 2 : 1) && !followers.empty(); ++wave) {
        scaleTo(waves.emplace_back(lineUp(world, followers, stage.level)), stage.recommendedPower * EarlyWaveShare);
        // A boss stage's second wave has the same enemies in reverse order. A row with a single
        // enemy has no followers and gets only the last wave.
        std::ranges::reverse(followers);
    }

    // The leader takes the middle of the back row, and whoever stood there takes its place.
    Team& last = waves.emplace_back(lineUp(world, enemies, stage.level));
    Member& leader = last.members.front();
    // The leader's old station must be handed over before it is overwritten. With fewer than four
    // enemies nobody stands on 4, and the leader just moves there.
    for (Member& member : last.members)
        if (member.station == BackMiddle) member.station = leader.station;
    leader.station = BackMiddle;
    if (hasBoss) {
        scale(leader, Health, BossHealthFactor);
        scale(leader, Attack, BossAttackFactor);
    }
    // Comes after the boss factors, so they shift strength to the leader without lifting the wave
    // above its share: 8500 for a recommended power of 10,000.
    scaleTo(last, stage.recommendedPower * LastWaveShare);
    return waves;
}

// A first clear is worth a level to a player of the stage's own level, and never more: the game introduces its features
// at exact levels.
ExpGain expOf(const Role& role, const dic_data_pass& stage, bool firstClear) {
    const int level = stage.level;
    const int player = std::min(Role::expToLeave(level) / (firstClear ? 1 : 3), role.nextLevelExp());
    return {player, 100 + 30 * level + level * level};
}

Reward rollCoins(World& world, const dic_data_pass& stage) {
    const int usual = (60 + 10 * stage.level) * stage.staminaCost;
    // At level 10 and a stamina cost of 6 the usual sum is 960, and a roll of 90 makes it 864.
    // Dividing first would turn 90 / 100 into 0.
    return {Reward::Coins, usual * world.random(90, 110) / 100};
}

std::vector<Reward> rollItems(World& world, const dic_data_pass& stage, bool firstClear) {
    const std::vector<int> ids = itemIdsOf(stage);
    std::vector<Reward> items;
    for (const int id : ids) {
        // A first clear skips the roll, so it brings every item listed.
        if (!firstClear && !world.chance(isWeaponId(id) ? WeaponPercent : ItemPercent)) continue;
        items.push_back(Reward::item(id, !isSoulId(id) ? 1 : firstClear ? SoulsOnFirstClear : world.random(1, 2)));
    }
    // A repeated win that rolled nothing still brings an item, unless the row lists only weapons.
    if (const auto consolation = soulBonusOf(stage); consolation && items.empty()) items.push_back(*consolation);
    return items;
}

std::optional<Reward> soulBonusOf(const dic_data_pass& stage) {
    for (const int id : itemIdsOf(stage))
        if (!isWeaponId(id)) return Reward::item(id);
    return std::nullopt;
}

}  // namespace server
