#pragma once

#include "server/model/Team.h"

namespace server {

// One thing that a fighter does or suffers. Events of one order start together, each fighter's one after another.
struct FightEvent {
    enum Code : int {
        Round = 1,
        PlainAttack,
        SkillAttack,
        Hurt,
        SkillHurt,
        CriticalHurt,
        PoisonHurt,
        ParriedHurt,
        MoraleGain,
        MoraleLoss,
        Dodged,
        Heal,
        Death,
        BuffStarts,
        BuffEnds,
        CriticalSkillHurt,
        Drain,
        ComboHurt,
        SpendHp,
        ComboAttack,
        ComboEnds,
        BurnHurt,
        BleedHurt,
        Transform,
        StorePower,
    };

    int order = 0;
    Code code = Round;
    bool firstTeam = true;
    int station = 0;
    int targets = 0;  // A bit for each station of the other team that takes part.
    int value = 0;
    int argument = 0;

    void fields(Archive& a) { a(order, code, firstTeam, station, targets, value, argument); }
};

// How a member entered and left one wave.
struct Entrant {
    int station = 0;
    int cardId = 0;
    int level = 1;
    int rank = 0;
    int maxHp = 0;
    int startHp = 0;
    int endHp = 0;
    int damageDealt = 0;  // In this wave and those before it.

    void fields(Archive& a) { a(station, cardId, level, rank, maxHp, startHp, endHp, damageDealt); }
};

// One team in one wave.
struct Side {
    std::vector<Entrant> entrants;
    int petFighterId = 0;

    int survivors() const;
    int damageDealt() const;
    // For FightRules, when wounds last from one fight to the next.
    std::map<int, int> hpLeft() const;
    void fields(Archive& a) { a(entrants, petFighterId); }
};

// A fight between two teams, or one wave of a stage. It can be saved for a replay.
struct Fight {
    Side first;
    Side second;
    std::vector<FightEvent> events;

    // Whether the first team won. It has lost when the rounds run out.
    bool won() const { return first.survivors() > 0 && second.survivors() == 0; }
    void fields(Archive& a) { a(first, second, events); }
};

// What sets one mode's fights apart.
struct FightRules {
    int rounds = 15;
    // By station, for members who start wounded. One at 0 stays out.
    std::map<int, int> firstHp;
    std::map<int, int> secondHp;
};

Fight simulate(World& world, const Team& first, const Team& second, const FightRules& rules = {});

// The team meets the waves in turn until it loses one. Its fallen stay behind, and the others carry on with half of
// their wounds.
std::vector<Fight> simulateWaves(World& world, const Team& team, const std::vector<Team>& waves);

}  // namespace server
