/*
 * Runs one fight, or a chain of waves in which the first team carries its wounds along. Each wave
 * is a complete simulate() of its own; between waves the team is rebuilt from its original members
 * and the HP left in the wave before. The result holds one Fight for each wave that was met, and
 * only the last can be lost.
 */
#include "server/fight/Fight.h"

#include <algorithm>

#include "server/fight/Simulator.h"

namespace server {

int Side::survivors() const {
    return std::ranges::count_if(entrants, [](const Entrant& entrant) { return entrant.endHp > 0; });
}

int Side::damageDealt() const {
    int total = 0;
    for (const Entrant& entrant : entrants) total += entrant.damageDealt;
    return total;
}

std::map<int, int> Side::hpLeft() const {
    std::map<int, int> left;
    for (const Entrant& entrant : entrants) left[entrant.station] = entrant.endHp;
    return left;
}

Fight simulate(World& world, const Team& first, const Team& second, const FightRules& rules) {
    return Simulator(world, first, second, rules).run();
}

std::vector<Fight> simulateWaves(World& world, const Team& team, const std::vector<Team>& waves) {
    std::vector<Fight> fights;
    Team marching = team;
    std::map<int, int> dealtBefore;
    for (const Team& wave : waves) {
        Fight& fight = fights.emplace_back(simulate(world, marching, wave));
        // The simulator counts one wave, so earlier waves are added by station: 300 and then 200
        // shows 500.
        for (Entrant& entrant : fight.first.entrants)
            entrant.damageDealt = dealtBefore[entrant.station] += entrant.damageDealt;
        if (!fight.won()) break;

        // The game starts each wave with full bars, so what a member carries over is her maximum for that wave.
        std::map<int, int> left = fight.first.hpLeft();
        marching.members.clear();
        for (Member member : team.members) {
            if (left[member.station] == 0) continue;
            // The original maximum is averaged with what is left: 1000 with 600 left starts the
            // next wave at 800.
            member.attributes[Health] = (member.attributes[Health] + left[member.station]) / 2;
            marching.members.push_back(member);
        }
    }
    return fights;
}

}  // namespace server
