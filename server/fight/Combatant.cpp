/*
 * Applies each change to a fighter's HP, morale and conditions and records the matching event in
 * the same step. The simulator calls these methods instead of writing HP or conditions itself, and
 * nextGroup() between them decides which events play together. Deaths are not recorded by hurt():
 * the caller follows its last hurt with buryIfFallen(), which also clears the conditions.
 */
#include "server/fight/Combatant.h"

#include <algorithm>

namespace server {

namespace {

constexpr int HighestMorale = 150;
constexpr int Unannounced = -1;  // The argument of a morale gain that shows no mark.
// Takes the place of the station bits in the targets field of a BuffStarts event.
constexpr int Falling = 2;       // The target byte that picks a buff's falling variant.

// The game's buff slots.
const std::map<Condition, int> Slots{
    {Condition::Poisoned, 1}, {Condition::Burning, 2},  {Condition::Storing, 4},
    {Condition::Stunned, 10}, {Condition::Rallied, 12}, {Condition::Shielded, 13},
    {Condition::Brittle, 15}, {Condition::Mending, 20}, {Condition::Bleeding, 29},
};

}  // namespace

// The order moves on only if something was added since: after an event of order 4, two calls in a
// row still give 5.
void Chronicle::nextGroup() {
    if (!events.empty()) _order = events.back().order + 1;
}

void Chronicle::add(const Combatant& who, FightEvent::Code code, const Combatants& others, int value, int argument) {
    int targets = 0;
    // Stations 0 and 4 give 1 + 16 = 17.
    for (const Combatant* other : others) targets |= 1 << other->station();
    events.push_back({_order, code, who.firstTeam, who.station(), targets, value, argument});
}

int Chronicle::hurt(Combatant& who, FightEvent::Code code, int damage, const Combatants& attackers, int skillId) {
    add(who, code, attackers, damage, skillId);
    // The event shows the full blow, while the result stops at what she had: 500 damage on 300 HP
    // shows 500 and gives 300.
    const int lost = std::min(damage, who.hp);
    who.hp -= lost;
    return lost;
}

void Chronicle::heal(Combatant& who, FightEvent::Code code, int amount, int skillId) {
    // Only missing HP is healed, and a fighter with full bars gets no event.
    amount = std::min(amount, who[Health] - who.hp);
    if (amount <= 0) return;
    add(who, code, {}, amount, skillId);
    who.hp += amount;
}

void Chronicle::changeMorale(Combatant& who, int change, bool shown) {
    // The change is cut to what the bar can take: 140 + 25 becomes a gain of 10.
    change = std::clamp(who.morale + change, 0, HighestMorale) - who.morale;
    if (change == 0 || !who.alive()) return;
    add(who, change > 0 ? FightEvent::MoraleGain : FightEvent::MoraleLoss, {}, std::abs(change),
        shown ? 0 : Unannounced);
    who.morale += change;
}

void Chronicle::begin(Combatant& who, Condition condition, int turns, int skillId) {
    if (condition == Condition::None || !who.alive()) return;
    // A condition that is already there has its turns replaced, not added to.
    who.turnsLeft[condition] = turns;
    add(who, FightEvent::BuffStarts, {}, Slots.at(condition), skillId);
    if (condition == Condition::Brittle) events.back().targets = Falling;
}

void Chronicle::end(Combatant& who, Condition condition) {
    // Without the condition this does nothing, so callers need not test for it first.
    if (who.turnsLeft.erase(condition)) add(who, FightEvent::BuffEnds, {}, Slots.at(condition));
}

void Chronicle::endAll(Combatant& who) {
    while (!who.turnsLeft.empty()) end(who, who.turnsLeft.begin()->first);
}

void Chronicle::buryIfFallen(Combatant& who) {
    if (who.alive()) return;
    endAll(who);
    add(who, FightEvent::Death);
}

}  // namespace server
