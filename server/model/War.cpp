/*
 * Runs the guild war, whose armies, strongholds and warriors all live in one War state of the
 * world. startWar sets up a fresh war and plays some turns ahead; after that advanceWar, called
 * again and again, plays a turn when one is due and finally ends the war. In a turn the
 * strongholds pay their holders and one bot attacks through assault, which moves points, posts and
 * ownership. endWar turns the final order of the armies into prizes.
 */
#include "server/model/War.h"

#include <fmt/format.h>

#include <algorithm>

#include "server/model/Mail.h"

namespace server {

namespace {

// The rules panel tells the player these figures.
constexpr int WarSeconds = 5 * 60;
constexpr int TurnSeconds = 6;
constexpr int RestSeconds = 15;
constexpr int PointsPerStar = 10;
constexpr int DefencePoints = 10;
constexpr int DefeatPoints = 2;
constexpr std::array PrizeCoins{20'000, 12'000, 8000, 5000};

// One prize for each place, so a war has at most four armies. More rivals would need more prizes,
// since endWar looks the prize up by rank.
constexpr size_t Rivals = PrizeCoins.size() - 1;
constexpr std::array StrongholdStars{1, 2, 2, 1, 3, 5, 4, 3, 1, 3, 2, 2};
constexpr int OpeningTurns = 6;
constexpr int DefenceCounterLimit = 10;
constexpr int GuildExpPerPrizeCoins = 100;
constexpr size_t ReportsKept = 10;

std::vector<Role> rolesAtWar(World& world) {
    std::vector<Role> roles;
    for (const Army& army : world.state<War>().armies) {
        if (const Guild* guild = findGuild(world, army.guildId))
            std::ranges::copy(membersOf(world, *guild), std::back_inserter(roles));
    }
    return roles;
}

// The report's attacked flag is true for the side that attacked. Bots get neither news nor stored
// reports.
void tell(const Role& role, WarReport report) {
    if (role.profile().isBot) return;
    const Warrior& warrior = role.world().state<War>().warriors[role.id()];
    // The fight is seen from the attacker's side, so a won fight means that the guard lost.
    const bool lostGround = !report.attacked && report.fight.won();
    Writer news;
    report.write(news);
    role.push(push::WarEvent, news.i32(warrior.points).i16(warrior.restLeft()).i8(lostGround));

    WarReports& reports = role.state<WarReports>();
    report.id = ++reports.lastId;
    // The newest comes first, so the one dropped beyond ten is the oldest.
    reports.list.insert(reports.list.begin(), std::move(report));
    if (reports.list.size() > ReportsKept) reports.list.pop_back();
}

// Settles a fight for the guard, and reports it to both sides.
void settleDefence(const Role& attacker, const Role& guard, const Stronghold& stronghold, const Assault& result) {
    War& war = guard.world().state<War>();
    Warrior& defender = war.warriors[guard.id()];
    const int defencePoints = result.taken ? 0 : DefencePoints;
    defender.points += defencePoints;
    defender.wins += !result.taken;
    // Counts defences in a row and starts over at the tenth: 9 becomes 0. A lost stronghold also
    // sets it to 0.
    defender.defences = result.taken ? 0 : (defender.defences + 1) % DefenceCounterLimit;
    // postId names only the stronghold that the guard took last; losing an earlier one leaves it
    // alone.
    if (result.taken && defender.postId == stronghold.id) defender.postId = 0;

    // Both guilds must have an army in this war, since armyOf gives null for others.
    Army& attackers = *war.armyOf(attacker.profile().guildId);
    Army& defenders = *war.armyOf(stronghold.guildId);
    ++(result.taken ? attackers : defenders).wins;
    ++(result.taken ? defenders : attackers).losses;

    const auto report = [&](bool attacked, int points) {
        return WarReport{
            0, attacked, attacker.profile().name, guard.profile().name, points, World::now(), *result.fight};
    };
    tell(attacker, report(true, result.points));
    tell(guard, report(false, defencePoints));
}

// The strongholds pay their guilds, and one bot attacks: an empty stronghold for as long as many are.
void playTurn(World& world) {
    War& war = world.state<War>();
    for (const Stronghold& stronghold : war.strongholds) {
        if (Army* army = war.armyOf(stronghold.guildId)) army->score += stronghold.stars;
    }
    // Armies with equal scores keep their order. Sorting moves them about, so a pointer from
    // armyOf must not be kept across a turn.
    std::ranges::stable_sort(war.armies, std::greater(), &Army::score);

    std::vector<Role> idle = rolesAtWar(world);
    // Bots that hold a post stay there. The lookup uses find because indexing would add a warrior
    // for each bot that has not fought.
    std::erase_if(idle, [&](const Role& role) {
        const auto warrior = war.warriors.find(role.id());
        return !role.profile().isBot || (warrior != war.warriors.end() && warrior->second.postId != 0);
    });
    if (idle.empty()) return;
    Role bot = world.pick(idle);

    std::vector<Stronghold*> foreign, empty;
    for (Stronghold& stronghold : war.strongholds) {
        if (stronghold.guildId != bot.profile().guildId) foreign.push_back(&stronghold);
        if (stronghold.guildId == 0) empty.push_back(&stronghold);
    }
    // With twelve strongholds, seven or more empty ones limit the choice to those. At six or fewer
    // the bot picks from all that its guild does not hold, empty ones included.
    if (!foreign.empty()) assault(bot, *world.pick(empty.size() * 2 > war.strongholds.size() ? empty : foreign));
}

void muster(World& world, const Guild& guild, int turns) {
    War& war = world.state<War>() = {};
    std::vector<const Guild*> guilds = warRivals(world, guild.id);
    guilds.push_back(&guild);
    for (const Guild* entrant : guilds) war.armies.push_back({entrant->id, entrant->name, entrant->icon});
    // Ids run from 1 to 12, because a postId of 0 means no post.
    for (int id = 0; const int stars : StrongholdStars) war.strongholds.push_back({++id, stars});
    for (int turn = 0; turn < turns; ++turn) playTurn(world);
}

void endWar(World& world) {
    War& war = world.state<War>();
    war.running = false;
    for (const Army& army : war.armies) {
        Guild* guild = findGuild(world, army.guildId);
        if (!guild) continue;
        // Second place, for example, gives 12,000 coins and 120 guild experience.
        const int rank = war.rankOf(army), coins = PrizeCoins[rank - 1];
        const std::string outcome = fmt::format("The guild finished the war in place {}.", rank);
        guild->note(outcome);
        guild->gainExp(coins / GuildExpPerPrizeCoins);
        for (const Role& member : membersOf(world, *guild)) {
            if (member.profile().isBot) continue;
            member.push(push::WarEnds);
            // Every player of the guild hears of the end, but only those who attacked or defended
            // have a warrior and get the parcel. Each receives the full sum; it is not divided.
            if (!war.warriors.contains(member.id())) continue;
            sendMail(member, {.kind = Mail::Parcel,
                              .title = "Spoils of war",
                              .summary = outcome,
                              .body = outcome + " Here is your share of the spoils.",
                              .gifts = {{Reward::Coins, coins}}});
        }
    }
}

}  // namespace

Army* War::armyOf(int guildId) {
    const auto found = std::ranges::find(armies, guildId, &Army::guildId);
    return found == armies.end() ? nullptr : &*found;
}

std::vector<const Guild*> warRivals(World& world, int guildId) {
    std::vector<const Guild*> rivals;
    for (const auto& [id, guild] : world.state<Guilds>().byId) {
        if (id != guildId && rivals.size() < Rivals) rivals.push_back(&guild);
    }
    return rivals;
}

void startWar(World& world, const Guild& guild) {
    muster(world, guild, OpeningTurns);
    War& war = world.state<War>();
    war.running = true;
    war.endsAt = World::now() + WarSeconds;
    war.nextTurnAt = World::now() + TurnSeconds;
    // The turns played ahead involve only bots, so the reports cleared here stem from an earlier
    // war.
    for (const Role& role : rolesAtWar(world)) {
        if (role.profile().isBot) continue;
        role.state<WarReports>().list.clear();
        role.push(push::WarStarts);
    }
}

Assault assault(Role& attacker, Stronghold& stronghold) {
    World& world = attacker.world();
    Role guard(world, stronghold.guardId);
    Assault result;
    // An unheld stronghold has no guard to fight, so fight stays empty and settleDefence is
    // skipped.
    if (stronghold.guildId != 0) {
        result.fight = simulate(world, teamOf(attacker), teamOf(guard));
        result.taken = result.fight->won();
    }
    // Taking a stronghold of 5 stars brings 50 points, a lost fight 2.
    result.points = result.taken ? stronghold.stars * PointsPerStar : DefeatPoints;

    Warrior& warrior = world.state<War>().warriors[attacker.id()];
    warrior.points += result.points;
    warrior.wins += result.taken;
    warrior.restsUntil = World::now() + RestSeconds;
    // Must come before the change of owner below, because it finds the defending army by the
    // stronghold's guildId. It may also add the guard to warriors while the warrior reference is
    // still in use, so that container must keep references valid.
    if (result.fight) settleDefence(attacker, guard, stronghold, result);
    if (result.taken) {
        stronghold.guildId = attacker.profile().guildId;
        stronghold.guardId = attacker.id();
        warrior.postId = stronghold.id;
    }
    return result;
}

void advanceWar(World& world) {
    War& war = world.state<War>();
    // endWar clears this flag, so the prizes are paid only once.
    if (!war.running) return;
    if (World::now() >= war.endsAt) return endWar(world);
    if (World::now() < war.nextTurnAt) return;
    // Counted from now and not from the time that was due, so a late call plays one turn and does
    // not catch up on missed ones.
    war.nextTurnAt = World::now() + TurnSeconds;
    playTurn(world);
}

void inventLastWar(World& world, const Guild& guild) {
    // Plays 300 / 6 = 50 turns at once, as many as fit into a war's length. endWar is not called,
    // so nobody gets prizes, and a war that already has armies is left alone.
    if (world.state<War>().armies.empty()) muster(world, guild, WarSeconds / TurnSeconds);
}

}  // namespace server
