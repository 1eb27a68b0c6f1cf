#pragma once

#include <string>
#include <vector>

#include "base/ReadBuffer.h"
#include "battle/record/FightDataMgr.h"
#include "heroines/formation/FormationData.h"

// An opponent of the ladder or the race, or a row of their rankings.
struct FighterInfo {
    std::string id;
    std::string name;
    int level = 0;
    int icon = 0;  // Her avatar: a card id.
    int rank = 0;
    int power = 0;
    int score = 0;  // In the race.

    FighterInfo() = default;
    // In the ladder's order, which has no score.
    explicit FighterInfo(ReadBuffer* in);
};

// The player's place on the ladder, and whom she may challenge.
struct LadderList {
    std::string ownId;
    int ownRank = 0;
    int energy = 0;
    int points = 0;
    std::vector<FighterInfo> rivals;
};

// The formation of a rival on the ladder.
struct LadderFormation {
    std::string rivalId;
    Zhen zhen = emptyZhen();
};

// The player's standing in the race, and the pool that her opponents are drawn from.
struct RaceList {
    int score = 0;
    int energy = 0;
    int place = 0;
    std::string league;
    std::vector<FighterInfo> rivals;
};

// Those who have beaten the player in the race.
struct RevengeList {
    int capacity = 0;
    std::vector<FightReport> entries;
};

// What follows the opponent in a request for a race fight.
enum class RaceFightKind : char { Challenge = 0, Revenge = 1 };

LadderList readLadder(ReadBuffer& body);
LadderFormation readLadderFormation(ReadBuffer& body);
RaceList readRace(ReadBuffer& body);
RevengeList readRevengeList(ReadBuffer& body);
std::vector<FightReport> readReports(ReadBuffer& body);

// Both give the rows in the order shown, each with its row number as its rank.
std::vector<FighterInfo> readLadderRanking(ReadBuffer& body);
std::vector<FighterInfo> readRaceRanking(ReadBuffer& body);
