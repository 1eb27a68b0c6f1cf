#pragma once

#include "data/sheets/StageRows.h"
#include "server/fight/Records.h"

namespace server {

constexpr int MostStars = 3;

// The stages that a role has won. The furthest that it may fight are in its profile.
struct StageProgress {
    static constexpr const char* Key = "stages";

    std::map<int, int> stars;  // By stage id; never 0.

    int starsOf(int stageId) const { return stars.contains(stageId) ? stars.at(stageId) : 0; }
    void fields(Archive& a) { a(stars); }
};

inline bool isElite(const dic_data_pass& stage) { return stage.id >= FirstEliteStage; }
bool isOpen(const Role& role, const dic_data_pass& stage);
// Keeps the best stars and opens the next stage.
void recordWin(Role& role, const dic_data_pass& stage, int stars);

// Two waves, or three on a boss stage. The first enemy of the row leads the last; the others make up the rest.
std::vector<Team> wavesOf(World& world, const dic_data_pass& stage);

// What one win or sweep brings.
ExpGain expOf(const Role& role, const dic_data_pass& stage, bool firstClear);
Reward rollCoins(World& world, const dic_data_pass& stage);
// All the items of its row on a first clear, else some of them.
std::vector<Reward> rollItems(World& world, const dic_data_pass& stage, bool firstClear);
// One more of its first item that is no weapon, for the soul of the last wave's leader.
std::optional<Reward> soulBonusOf(const dic_data_pass& stage);

}  // namespace server
