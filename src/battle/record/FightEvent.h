#pragma once

#include <vector>

// What a fight event does, and what its value means.
enum class FightCode {
    round = 1,        // the round's number
    atkCom,           // 1: a counter-attack
    atkSkill,         // 999: plays as a plain attack. An argument other than 0: a combo follows
    hurtCom,          // damage
    hurtSkill,        // damage; the argument is the skill
    hurtCrit,         // damage
    hurtPoison,       // damage
    hurtParry,        // damage
    moraleAdd,        // morale; an argument of -1 shows no mark
    moraleSub,        // morale
    dodge,            // the argument is the skill that misses
    addHp,            // health; the argument is the skill, or 0
    death,            //
    bufferIn,         // a tagbuffer; the argument is the skill. A target mask of 2 lowers an attribute
    bufferOut,        // a tagbuffer
    hurtSkillCrit,    // damage; the argument is the skill
    ReverseAddHp,     // health drawn back from a hit
    HurtCombo,        // damage
    ConsumeHP,        // health spent
    AtkCombo,         //
    AtkComboEnd,      //
    hurtFiring,       // damage
    hurtStreamBleed,  // damage
    Transformation,   //
    AbilityToStore,   //
};

// A battle holds the first team by station, and the second by station plus this.
constexpr int SecondTeamKeys = 10;
constexpr int stationKey(bool firstTeam, int station) { return firstTeam ? station : station + SecondTeamKeys; }

// One fight event. Neighbours of equal order form a group that starts together.
struct msgObject {
    static constexpr int MaskStations = 7;

    int order = 0;
    FightCode code{};
    bool firstTeam = true;
    int station = 0;
    int targetMask = 0;  // Stations of the other team: the targets of an attack, the attacker of a hurt.
    int value = 0;
    int argument = 0;

    int key() const { return stationKey(firstTeam, station); }
    // The mask's stations, lowest first.
    std::vector<int> targets() const {
        std::vector<int> stations;
        for (int bit = 0; bit < MaskStations; ++bit) {
            if (targetMask >> bit & 1) stations.push_back(bit);
        }
        return stations;
    }
};
