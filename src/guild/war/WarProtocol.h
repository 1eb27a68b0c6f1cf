#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/ReadBuffer.h"
#include "battle/record/FightRecord.h"
#include "guild/GuildProtocol.h"

// A guild in the war.
struct GangTopData {
    int id = 0;
    std::string name;
    int icon = 0;
    int strongholds = 0;  // as the server ranks it
    int wins = 0;
    int losses = 0;
    int score = 0;
    int held = 0;  // counted on the map
};

// A player of the war's ranking.
struct PersonTopData {
    std::string name;
    int level = 0;
    int wins = 0;
    int points = 0;
};

struct StrongholdData {
    int id = 0;
    int type = 0;     // 1 to 5
    int ownerId = 0;  // 0: nobody
    int ownerIcon = 0;
    std::string ownerName;
};

// One fight of the player's, as a report or a broadcast tells it.
struct WarClash {
    bool attackerWon = false;
    int kind = 0;  // 0: she defended
    std::string attacker;
    std::string defender;
    int points = 0;

    bool isDefence() const { return kind == 0; }
};

struct ReportData {
    int id = 0;
    WarClash clash;
    bool flag = false;
    std::string time;
};

struct WarLobby {
    std::vector<GangMakeInfo> entrants;
    bool open = false;
    std::vector<GangTopData> guilds;
    std::vector<PersonTopData> players;
};

// How the war stands for the player.
struct WarStanding {
    int guildRank = 0;
    int markedId = 0;  // the stronghold that she guards
    int points = 0;
    int cooldown = 0;
    int defences = 0;  // in a row
    int secondsLeft = 0;
};

// A refresh gives only the guilds' ids and scores and the strongholds' ids and owners.
struct WarSnapshot {
    std::vector<GangTopData> guilds;
    std::vector<StrongholdData> strongholds;
    std::vector<PersonTopData> players;
    int ownGuildId = 0;
    WarStanding standing;
};

struct WarAttack {
    bool taken = false;
    std::optional<FightRecord> fight;
    int ownScore = 0;
    int points = 0;
    int pointsGained = 0;
    int honourGained = 0;
    int cooldown = 0;
};

struct WarRanking {
    std::vector<GangTopData> guilds;
    std::vector<PersonTopData> players;
    int ownRank = 0;
    int ownWins = 0;
    int points = 0;
};

struct WarBroadcast {
    WarClash clash;
    int points = 0;
    int cooldown = 0;
    bool resync = false;
};

// The player's totals when she leaves.
struct WarPurse {
    int coins = 0;
    int third = 0;
};

WarLobby readWarLobby(ReadBuffer& in);
WarSnapshot readWarState(ReadBuffer& in);
WarSnapshot readWarRefresh(ReadBuffer& in);
WarAttack readWarAttack(ReadBuffer& in);
std::vector<ReportData> readWarReports(ReadBuffer& in);
WarRanking readWarRanking(ReadBuffer& in);
WarBroadcast readWarBroadcast(ReadBuffer& in);
WarPurse readWarPurse(ReadBuffer& in);
