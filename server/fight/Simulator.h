/*
 * Declares the state and the steps of one fight between two teams. Fighters of both sides share
 * one vector, and the side is told apart by the `firstTeam` flag. The fight is decided once either
 * side has nobody standing.
 */
#pragma once

#include "server/fight/Combatant.h"

namespace server {

// Computes one fight: round by round, the quickest first, each with her skill when her morale is full.
class Simulator {
public:
    Simulator(World& world, const Team& first, const Team& second, const FightRules& rules);
    Fight run();

private:
    Side enlist(const Team& team, bool firstTeam, const std::map<int, int>& startHp);
    void enlistPet(const Team& team, bool firstTeam);

    Combatants standing(bool firstTeam);
    // Also true when both sides are empty, or when a team has nobody standing from the start.
    bool decided() { return standing(true).empty() || standing(false).empty(); }
    Combatant& opponentOf(const Combatant& attacker);
    Combatants targetsOf(const Combatant& caster);

    void playRound();
    void takeTurn(Combatant& who);
    void sufferConditions(Combatant& who);
    void wearOffConditions(Combatant& who);
    bool wantsSkill(const Combatant& who);
    void attack(Combatant& who, Combatant& target, bool counter);
    void useSkill(Combatant& who);
    void changeForm(Combatant& who);
    void help(Combatant& who);
    void harm(Combatant& who);
    int landSkill(Combatant& who, Combatant& target, double power);

    int damage(const Combatant& attacker, const Combatant& target, double power);
    bool rolls(int basePercent, int rating);

    // Held by reference, so the world must outlive the simulator.
    World& _world;
    int _lastRound;
    int _round = 0;
    // Stores the fighters by value: adding one may move the rest and leave references into the
    // vector dangling.
    std::vector<Combatant> _combatants;
    Chronicle _log;
    Fight _fight;
};

}  // namespace server
