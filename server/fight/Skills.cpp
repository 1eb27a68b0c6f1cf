/*
 * Builds a skill from two sources, the clamped columns of its sheet row and a table of extras
 * keyed by skill id, and derives from the result how hard it hits each target.
 */
#include "server/fight/Skills.h"

#include <algorithm>

namespace server {

namespace {

struct Extra {
    Skill::Twist twist;
    // The default lets a table entry name a twist alone.
    Condition leaves = Condition::None;
};

// By skill id. A skill that is not listed does just what its row says.
const std::map<int, Extra> Extras{
    {2, {Skill::None, Condition::Stunned}},
    {3, {Skill::None, Condition::Burning}},
    {6, {Skill::Combo, Condition::Bleeding}},
    {7, {Skill::None, Condition::Brittle}},
    {8, {Skill::Slow}},
    {10, {Skill::None, Condition::Mending}},
    {11, {Skill::None, Condition::Burning}},
    {12, {Skill::Daunts}},
    {13, {Skill::None, Condition::Stunned}},
    {14, {Skill::Reckless}},
    {15, {Skill::Inspires, Condition::Rallied}},
    {16, {Skill::Drains}},
    {18, {Skill::None, Condition::Shielded}},
    {10017, {Skill::None, Condition::Burning}},
    {1002, {Skill::None, Condition::Poisoned}},
    {1003, {Skill::Drains}},
    {1004, {Skill::Combo, Condition::Bleeding}},
    {1005, {Skill::Reckless}},
    {1006, {Skill::Slow}},
    {1007, {Skill::None, Condition::Burning}},
    {1008, {Skill::Daunts}},
    {2001, {Skill::None, Condition::Burning}},
    {2004, {Skill::None, Condition::Brittle}},
};

}  // namespace

Skill Skill::of(const dic_data_skills* row) {
    if (!row) return {};
    // Clamping keeps the casts within the enums. `power` depends on it, since it uses `reach` as
    // an array index.
    Skill skill{row->id, static_cast<Purpose>(std::clamp<int>(row->buffKind, Harm, Strengthen)),
                static_cast<Reach>(std::clamp<int>(row->moveType, One, All))};
    if (const auto extra = Extras.find(row->id); extra != Extras.end()) {
        skill.twist = extra->second.twist;
        skill.leaves = extra->second.leaves;
    }
    return skill;
}

double Skill::power() const {
    // One entry for each Reach, in the enum's order: the wider the reach, the less each target
    // takes. A Reckless skill on a Row gives 1.15 * 1.3 = 1.495; Combo has no factor here.
    constexpr double ByReach[] = {2.1, 1.5, 1.15, 0.8};
    return ByReach[reach] * (twist == Slow ? 1.7 : twist == Reckless ? 1.3 : 1.0);
}

}  // namespace server
