#pragma once

#include "server/fight/Fight.h"
#include "server/model/Guilds.h"

// The guild war: four guilds fight for twelve strongholds, which earn score for as long as they are held.
namespace server {

// A guild in the war.
struct Army {
    int guildId = 0;
    std::string name;
    int icon = 0;
    int score = 0;
    int wins = 0;
    int losses = 0;

    void fields(Archive& a) { a(guildId, name, icon, score, wins, losses); }
};

struct Stronghold {
    int id = 0;
    int stars = 1;
    int guildId = 0;  // 0: nobody's.
    std::string guardId;

    void fields(Archive& a) { a(id, stars, guildId, guardId); }
};

// What one role has done in the war.
struct Warrior {
    int points = 0;
    int wins = 0;
    int defences = 0;  // In a row.
    int postId = 0;    // The stronghold that she took last, while she holds it.
    int64_t restsUntil = 0;

    int restLeft() const { return static_cast<int>(std::max<int64_t>(restsUntil - World::now(), 0)); }
    void fields(Archive& a) { a(points, wins, defences, postId, restsUntil); }
};

// The running war, or the last one.
struct War {
    static constexpr const char* Key = "guild war";

    bool running = false;
    int64_t endsAt = 0;
    int64_t nextTurnAt = 0;
    std::vector<Army> armies;  // The highest score first.
    std::vector<Stronghold> strongholds;
    std::map<std::string, Warrior> warriors;  // By role id.

    // Null for a guild that takes no part.
    Army* armyOf(int guildId);
    int rankOf(const Army& army) const { return static_cast<int>(&army - armies.data()) + 1; }
    void fields(Archive& a) { a(running, endsAt, nextTurnAt, armies, strongholds, warriors); }
};

// A fight as one of its two sides saw it.
struct WarReport {
    int id = 0;
    bool attacked = false;
    std::string attacker;
    std::string defender;
    int points = 0;
    int64_t foughtAt = 0;
    Fight fight;

    // What a report and its broadcast share.
    void write(Writer& out) const { out.i8(fight.won()).i8(attacked).str(attacker).str(defender).i32(points); }
    void fields(Archive& a) { a(id, attacked, attacker, defender, points, foughtAt, fight); }
};

// A player's reports of the running war, the latest first.
struct WarReports {
    static constexpr const char* Key = "war reports";

    std::vector<WarReport> list;
    int lastId = 0;

    void fields(Archive& a) { a(list, lastId); }
};

struct Assault {
    std::optional<Fight> fight;  // None for a stronghold without a guard.
    bool taken = true;
    int points = 0;
};

// The guilds that are waiting to fight this one.
std::vector<const Guild*> warRivals(World& world, int guildId);
void startWar(World& world, const Guild& guild);
// The attacker's guild is in the war, and does not hold the stronghold.
Assault assault(Role& attacker, Stronghold& stronghold);
// Plays a turn when one is due, and ends the war when its time is up.
void advanceWar(World& world);
// Has the bots fight a whole war unannounced, so that there are rankings to look at.
void inventLastWar(World& world, const Guild& guild);

}  // namespace server
