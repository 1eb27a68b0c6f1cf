/*
 * Computes a whole fight blow by blow and gives back its events with both teams' final state. The
 * constructor enlists both teams and sorts everyone by speed, run() plays rounds until the fight
 * is decided or the rounds run out, and each turn ends in a plain attack, a skill or nothing. All
 * changes to HP, morale and conditions go through _log, apart from the countdown of turns and the
 * emptying of morale by a skill. The code holds pointers into _combatants, so that vector must not
 * grow or be sorted again once the fight has begun.
 */
#include "server/fight/Simulator.h"

#include <algorithm>
#include <utility>

namespace server {

namespace {

// Stations 0 to 2 form the front row and 3 to 5 the row behind it; stations 1 and 4 share a lane.
constexpr int RowLength = 3;

// damage() applies this to skills as well, on top of their own power.
constexpr double PlainAttackFactor = 2.2;
constexpr double CriticalFactor = 1.5;
constexpr double ParriedFactor = 0.5;
constexpr double CounterFactor = 0.6;
constexpr double CoverFactor = 0.6;  // For the back row, while the front row stands.
constexpr double HealFactor = 1.6;
constexpr double ConditionFactor = 1.3;  // Of being rallied, shielded or brittle.
constexpr int DamageSpreadPercent = 10;

// Blows grow heavier from here on, so that sturdy teams do not drag a fight out.
constexpr int LastCalmRound = 3;
constexpr double FuryPerRound = 0.25;

constexpr int CriticalPercent = 12;
constexpr int DodgePercent = 5;
constexpr int ParryPercent = 6;
constexpr int HighestChancePercent = 50;
constexpr int StunPercent = 50;

constexpr int MoralePerBlow = 25;  // For dealing a plain attack and for taking one.
constexpr int MoraleBySkill = 20;
constexpr int ConditionTurns = 2;
constexpr int ConditionHpPercent = 7;
constexpr int RecklessHpPercent = 10;
constexpr int ComboHits = 3;

constexpr std::pair<Condition, FightEvent::Code> Ailments[] = {{Condition::Poisoned, FightEvent::PoisonHurt},
                                                               {Condition::Burning, FightEvent::BurnHurt},
                                                               {Condition::Bleeding, FightEvent::BleedHurt}};

// A pet has no place in the grid and aims from the middle lane.
int laneOf(const Combatant& who) { return who.isPet() ? 1 : who.station() % RowLength; }
int rowOf(const Combatant& who) { return who.station() / RowLength; }
double healthShare(const Combatant* who) { return static_cast<double>(who->hp) / (*who)[Health]; }
// The product is taken in 64 bits, because 7 percent of more than some 306 million HP would
// overflow an int. The result is rounded down.
int percentOf(int amount, int percent) { return static_cast<int>(int64_t{amount} * percent / 100); }

}  // namespace

Simulator::Simulator(World& world, const Team& first, const Team& second, const FightRules& rules)
    : _world(world), _lastRound(rules.rounds) {
    _fight.first = enlist(first, true, rules.firstHp);
    _fight.second = enlist(second, false, rules.secondHp);
    // Equal speeds keep the order of enlisting, so the first team acts before the second.
    std::ranges::stable_sort(_combatants, std::greater{}, [](const Combatant& who) { return who[Speed]; });
}

Side Simulator::enlist(const Team& team, bool firstTeam, const std::map<int, int>& startHp) {
    const auto skillOf = [&](const dic_data_soldier* card) {
        return Skill::of(card ? _world.row<dic_data_skills>(card->skillId) : nullptr);
    };
    Side side{{}, team.petFighterId()};
    for (const Member& member : team.members) {
        const auto* card = _world.row<dic_data_soldier>(member.cardId);
        const int maxHp = member.attributes[Health];
        // Starting HP is capped at the maximum. A station without an entry starts with full bars.
        const int hp = startHp.contains(member.station) ? std::min(startHp.at(member.station), maxHp) : maxHp;
        // Whoever is skipped here is missing from the entrants too, so the replay never shows her.
        if (!card || hp <= 0) continue;

        const bool castsSpells = card->profession >= static_cast<int>(enum_quorvel_prof::Mage);
        const Skill changedSkill = skillOf(_world.row<dic_data_soldier>(card->id + ChangedFormOffset));
        _combatants.push_back({firstTeam, member, skillOf(card), changedSkill, castsSpells, hp});
        side.entrants.push_back({member.station, member.cardId, member.level, member.rank, maxHp, hp});
    }
    enlistPet(team, firstTeam);
    return side;
}

// A pet draws its strength from its team as well as from its own growth. It is slowest and cannot be hit.
void Simulator::enlistPet(const Team& team, bool firstTeam) {
    const auto* form = formOf(_world, team.pet);
    if (!form || team.members.empty()) return;
    int teamAttack = 0;
    // The mean covers the whole team, including members too wounded to take part.
    for (const Member& member : team.members) teamAttack += member.attributes[Attack];

    Member pet{PetPosition};
    // With a mean attack of 1000 and a pet fight value of 800, the pet gets 1000 / 2 + 800 / 8 =
    // 600.
    pet.attributes[Attack] = teamAttack / std::ssize(team.members) / 2 + team.pet.fightValue() / 8;
    // The single HP keeps alive() true. Nothing strikes a pet, as standing() leaves it out of each
    // choice of target.
    _combatants.push_back({firstTeam, pet, Skill::of(_world.row<dic_data_skills>(form->skillId)), {}, true, 1});
}

Fight Simulator::run() {
    while (!decided() && _round < _lastRound) playRound();

    // Conditions still running are ended in a group of their own, after the last blow.
    _log.nextGroup();
    for (Combatant& who : _combatants) {
        _log.endAll(who);
        for (Entrant& entrant : (who.firstTeam ? _fight.first : _fight.second).entrants) {
            // Pets have no entrant, so they match none here.
            if (entrant.station != who.station()) continue;
            entrant.endHp = who.hp;
            entrant.damageDealt = who.damageDealt;
        }
    }
    // The events and the fight are moved out, so run() can be called only once.
    _fight.events = std::move(_log.events);
    return std::move(_fight);
}

// The result is in order of speed, not of station. It can be empty, which opponentOf() does not
// allow.
Combatants Simulator::standing(bool firstTeam) {
    Combatants found;
    for (Combatant& who : _combatants)
        if (who.firstTeam == firstTeam && who.alive() && !who.isPet()) found.push_back(&who);
    return found;
}

// The front row shields the back row; within a row, the nearest lane is hit.
Combatant& Simulator::opponentOf(const Combatant& attacker) {
    // Row comes first, then distance between lanes, then the lower station. From lane 2, with foes
    // at 0, 1 and 5, the one at 1 is hit; from lane 1, with foes at 0 and 2, the one at 0. At
    // least one foe must be standing.
    return *std::ranges::min(standing(!attacker.firstTeam), {}, [&](const Combatant* foe) {
        return std::tuple(rowOf(*foe), std::abs(laneOf(*foe) - laneOf(attacker)), foe->station());
    });
}

Combatants Simulator::targetsOf(const Combatant& caster) {
    const bool hostile = caster.skill.purpose == Skill::Harm;
    // For a first-team caster, a harmful skill gives true != true, the second team, and a helpful
    // one true != false, her own.
    Combatants targets = standing(caster.firstTeam != hostile);
    // A helpful skill is aimed at the ally with the smallest share of HP left, not the fewest HP.
    const Combatant* aim = hostile ? &opponentOf(caster) : std::ranges::min(targets, {}, healthShare);
    std::erase_if(targets, [&](const Combatant* other) {
        switch (caster.skill.reach) {
        case Skill::One: return other != aim;
        case Skill::Lane: return laneOf(*other) != laneOf(*aim);
        case Skill::Row: return rowOf(*other) != rowOf(*aim);
        default: return false;
        }
    });
    return targets;
}

void Simulator::playRound() {
    _log.nextGroup();
    // The round counter goes up inside this call, so rounds count from 1. The event needs a
    // fighter to hang on and takes the fastest of the first team.
    _log.add(*standing(true).front(), FightEvent::Round, {}, ++_round);
    for (Combatant& who : _combatants) {
        // Tested before each turn, because a turn needs a foe to aim at and the last one may just
        // have fallen.
        if (decided()) return;
        if (!who.alive()) continue;
        // Pets skip morale and conditions: they cast in rounds 1, 3, 5 and so on.
        if (!who.isPet())
            takeTurn(who);
        else if (_round % 2 == 1 && wantsSkill(who))
            useSkill(who);
    }
}

void Simulator::takeTurn(Combatant& who) {
    // Ailments strike before she acts and may fell her first. Turns are counted down after she has
    // acted, so a stun of one turn costs her exactly one action.
    sufferConditions(who);
    if (!who.alive()) return;
    if (!who.is(Condition::Stunned)) {
        // A stored skill is released whatever her morale is, since storing has already emptied the
        // bar.
        if (who.is(Condition::Storing) || (who.morale >= FullMorale && wantsSkill(who)))
            useSkill(who);
        else
            attack(who, opponentOf(who), false);
    }
    wearOffConditions(who);
}

void Simulator::sufferConditions(Combatant& who) {
    _log.nextGroup();
    // The cap keeps an ailment from felling a boss with a vast pool of HP.
    const int share = std::max(1, std::min(percentOf(who[Health], ConditionHpPercent), who[Attack]));
    // Mending comes first and can carry her through the ailments that follow.
    if (who.is(Condition::Mending)) _log.heal(who, FightEvent::Heal, share);
    for (const auto& [ailment, code] : Ailments)
        if (who.is(ailment) && who.alive()) _log.hurt(who, code, share);
    // Called once after all ailments, so that several of them still give one death.
    _log.buryIfFallen(who);
}

void Simulator::wearOffConditions(Combatant& who) {
    // The loop runs over a copy, because end() erases from the map. Storing is left out so that a
    // stun cannot use it up: the skill is released on her next free turn.
    for (const auto& [condition, turns] : std::map(who.turnsLeft))
        if (condition != Condition::Storing && --who.turnsLeft[condition] == 0) _log.end(who, condition);
}

// A healer keeps her skill until someone needs it.
bool Simulator::wantsSkill(const Combatant& who) {
    // A fighter without a skill has id 0 and keeps to plain attacks.
    if (who.skill.purpose != Skill::Heal) return who.skill.id != 0;
    return std::ranges::any_of(standing(who.firstTeam), [](const Combatant* ally) { return healthShare(ally) < 1; });
}

// One plain attack and, if it is parried, the answer to it. Each step gets its own group, so the
// blow plays before its effect.
void Simulator::attack(Combatant& who, Combatant& target, bool counter) {
    _log.nextGroup();
    _log.add(who, FightEvent::PlainAttack, {&target}, counter);
    _log.nextGroup();
    // Gained before the dodge is rolled, so a miss still fills the attacker's bar, while a target
    // who dodges gains nothing.
    if (!counter) _log.changeMorale(who, MoralePerBlow, false);
    if (rolls(DodgePercent, target[Dodge] - who[Accuracy])) return _log.add(target, FightEvent::Dodged, {&who});

    // A counter cannot be parried in turn, which ends the recursion after one answer.
    const bool parried = !counter && !target.is(Condition::Stunned) && rolls(ParryPercent, target[Parry]);
    const bool critical = !parried && rolls(CriticalPercent, who[Critical]);
    // A parried blow has power 0.5 and is never critical; a critical counter has 0.6 * 1.5 = 0.9.
    const double power = (counter ? CounterFactor : 1) * (parried ? ParriedFactor : critical ? CriticalFactor : 1);
    const auto code = parried ? FightEvent::ParriedHurt : critical ? FightEvent::CriticalHurt : FightEvent::Hurt;
    // Counts the HP really lost, so overkill adds nothing to her damage.
    who.damageDealt += _log.hurt(target, code, damage(who, target, power), {&who});
    _log.changeMorale(target, MoralePerBlow, false);
    _log.buryIfFallen(target);
    if (parried && target.alive()) attack(target, who, true);
}

void Simulator::useSkill(Combatant& who) {
    // The form changes first, so the new skill is the one cast in this same turn.
    if (who.changedSkill.id != 0) changeForm(who);
    _log.nextGroup();
    who.morale = 0;  // The game empties the bar by itself.
    // A slow skill takes two calls. The first only marks her as storing; the second finds the
    // mark, removes it and casts. Morale gained in between is lost, as both calls empty the bar.
    if (who.skill.twist == Skill::Slow && !who.is(Condition::Storing)) {
        _log.add(who, FightEvent::StorePower);
        return _log.begin(who, Condition::Storing, 1);
    }
    _log.end(who, Condition::Storing);
    if (who.skill.purpose == Skill::Harm)
        harm(who);
    else
        help(who);
}

void Simulator::changeForm(Combatant& who) {
    _log.nextGroup();
    _log.endAll(who);  // The marks of her conditions stay with the old figure.
    _log.add(who, FightEvent::Transform);
    // This many turns is as long as the whole fight.
    _log.begin(who, Condition::Rallied, _lastRound);
    // The exchange leaves an empty skill behind, so the change happens only once.
    who.skill = std::exchange(who.changedSkill, {});
}

void Simulator::help(Combatant& who) {
    const Skill& skill = who.skill;
    // An attack's targets are always of the other team, even when it is cast for friends.
    _log.add(who, FightEvent::SkillAttack, {&opponentOf(who)}, skill.id);
    _log.nextGroup();
    // The targets are chosen once, before the first heal, so healing cannot change who is next.
    for (Combatant* ally : targetsOf(who)) {
        if (skill.purpose == Skill::Heal)
            _log.heal(*ally, FightEvent::Heal, static_cast<int>(who[Attack] * HealFactor * skill.power()), skill.id);
        // The caster is passed over, so her own bar stays empty after the cast.
        if (skill.twist == Skill::Inspires && ally != &who) _log.changeMorale(*ally, MoraleBySkill, true);
        // The caster gets one turn more, because her count already drops at the end of this turn:
        // 3 becomes 2, the same as her allies have.
        _log.begin(*ally, skill.leaves, ConditionTurns + (ally == &who), skill.id);
    }
}

void Simulator::harm(Combatant& who) {
    const Skill& skill = who.skill;
    Combatants targets = targetsOf(who);
    const bool combo = skill.twist == Skill::Combo;
    const int hits = combo ? ComboHits : 1;
    // A combo splits its power evenly, so each of its three hits has a third.
    const double power = skill.power() / hits;

    // The cost is paid only if she survives it: with a maximum of 1000 she spends 100, but nothing
    // at 100 HP or less.
    if (skill.twist == Skill::Reckless && who.hp > percentOf(who[Health], RecklessHpPercent))
        _log.hurt(who, FightEvent::SpendHp, percentOf(who[Health], RecklessHpPercent));
    _log.add(who, FightEvent::SkillAttack, targets, skill.id, combo);

    int dealt = 0;
    // A combo makes two plain hits here and its third through landSkill(). Only that last one can
    // be dodged, be critical or leave a condition. Other skills skip this loop.
    for (int hit = 1; hit < hits && !targets.empty(); ++hit) {
        _log.nextGroup();
        for (Combatant* target : targets) {
            dealt += _log.hurt(*target, FightEvent::ComboHurt, damage(who, *target, power), {&who});
            _log.buryIfFallen(*target);
        }
        // The fallen must go before the next hit, or they would be struck and buried again.
        std::erase_if(targets, [](const Combatant* target) { return !target->alive(); });
        _log.nextGroup();
        if (!targets.empty()) _log.add(who, FightEvent::ComboAttack, targets);
    }
    _log.nextGroup();
    for (Combatant* target : targets) dealt += landSkill(who, *target, power);
    who.damageDealt += dealt;

    // Half of the damage dealt comes back, up to the HP she is missing.
    if (skill.twist == Skill::Drains) _log.heal(who, FightEvent::Drain, dealt / 2);
    if (!combo) return;
    _log.nextGroup();
    // Closes the combo even if all targets fell before the last hit.
    _log.add(who, FightEvent::ComboEnds);
}

// Gives the HP that the target lost.
int Simulator::landSkill(Combatant& who, Combatant& target, double power) {
    const Skill& skill = who.skill;
    // A dodge also spares the target the loss of morale and the condition.
    if (rolls(DodgePercent, target[Dodge] - who[Accuracy])) {
        _log.add(target, FightEvent::Dodged, {&who}, 0, skill.id);
        return 0;
    }
    const bool critical = rolls(CriticalPercent, who[Critical]);
    const int lost = _log.hurt(target, critical ? FightEvent::CriticalSkillHurt : FightEvent::SkillHurt,
                               damage(who, target, power * (critical ? CriticalFactor : 1)), {&who}, skill.id);
    if (skill.twist == Skill::Daunts) _log.changeMorale(target, -MoraleBySkill, true);
    // Other conditions are sure to take hold for two turns; a stun has an even chance and lasts
    // one. begin() passes over targets who have just fallen.
    if (skill.leaves != Condition::Stunned)
        _log.begin(target, skill.leaves, ConditionTurns);
    else if (_world.chance(StunPercent))
        _log.begin(target, skill.leaves, 1);
    _log.buryIfFallen(target);
    return lost;
}

int Simulator::damage(const Combatant& attacker, const Combatant& target, double power) {
    // At least 1, so that the sum of attack and guard below is never zero.
    const double attack = std::max(1, attacker[Attack]);
    const double guard = std::max(0, target[attacker.castsSpells ? Resistance : Defence]);
    // Attack and guard of 1000 each give 2.2 * 1000 * 1000 / 2000 = 1100 at power 1; without guard
    // it would be 2200.
    double amount = power * PlainAttackFactor * attack * attack / (attack + guard);
    if (attacker.is(Condition::Rallied)) amount *= ConditionFactor;
    if (target.is(Condition::Brittle)) amount *= ConditionFactor;
    if (target.is(Condition::Shielded)) amount /= ConditionFactor;
    // Looked up anew for each blow: if a skill fells the last of the front row, the next target
    // behind it has already lost her cover.
    if (rowOf(target) > rowOf(opponentOf(attacker))) amount *= CoverFactor;
    // Rounds 1 to 3 add nothing, round 5 gives 1 + 0.25 * 2 = 1.5, and round 7 doubles the blow.
    amount *= 1 + FuryPerRound * std::max(0, _round - LastCalmRound);
    amount *= _world.random(100 - DamageSpreadPercent, 100 + DamageSpreadPercent) / 100.0;
    // Each blow that lands does at least 1 damage, however strong the guard.
    return std::max(1, static_cast<int>(amount));
}

bool Simulator::rolls(int basePercent, int rating) {
    // Ten points of rating are worth one percent: a base of 5 with a rating of 200 gives 25. The
    // cap of 50 is reached at 450. The rating may be negative when accuracy exceeds dodge, which
    // lowers the chance.
    return _world.chance(std::min(basePercent + rating / 10, HighestChancePercent));
}

}  // namespace server
