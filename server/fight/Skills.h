#pragma once

#include "data/sheets/BattleRows.h"

namespace server {

// What lasts on a fighter for some of her turns.
enum class Condition { None, Poisoned, Burning, Bleeding, Stunned, Rallied, Shielded, Brittle, Mending, Storing };

// What a skill does, read from its row and from the twist that it adds to it.
struct Skill {
    enum Purpose { Harm, Heal, Strengthen };
    enum Reach { One, Lane, Row, All };
    enum Twist {
        None,
        Combo,     // Strikes three times.
        Drains,    // Heals the caster by part of the damage.
        Reckless,  // Stronger, and costs the caster HP.
        Slow,      // Stronger, after a turn of storing power.
        Daunts,    // Lowers its victims' morale.
        Inspires,  // Raises the team's morale.
    };

    int id = 0;  // 0: there is none.
    Purpose purpose = Harm;
    Reach reach = One;
    Twist twist = None;
    Condition leaves = Condition::None;

    // Null gives no skill.
    static Skill of(const dic_data_skills* row);
    // On each target, as a multiple of a plain attack.
    double power() const;
};

}  // namespace server
