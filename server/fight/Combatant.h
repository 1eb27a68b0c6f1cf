#pragma once

#include "server/fight/Fight.h"
#include "server/fight/Skills.h"

namespace server {

constexpr int FullMorale = 100;

// A member or pet while a fight is computed.
struct Combatant {
    bool firstTeam = true;
    Member member;
    Skill skill;
    Skill changedSkill;  // Of her changed form, until she takes it.
    bool castsSpells = false;
    int hp = 0;
    int morale = FullMorale / 2;
    int damageDealt = 0;
    std::map<Condition, int> turnsLeft;

    int station() const { return member.station; }
    int operator[](Attribute type) const { return member.attributes[type]; }
    bool isPet() const { return station() == PetPosition; }
    bool alive() const { return hp > 0; }
    bool is(Condition condition) const { return turnsLeft.contains(condition); }
};

using Combatants = std::vector<Combatant*>;

// The events of a fight so far. What changes a combatant's bars or conditions goes through here, so that the replay
// ends where the computation did.
class Chronicle {
public:
    // What follows starts when all before it has been played.
    void nextGroup();
    void add(const Combatant& who, FightEvent::Code code, const Combatants& others = {}, int value = 0,
             int argument = 0);

    // Gives the HP that was really lost.
    int hurt(Combatant& who, FightEvent::Code code, int damage, const Combatants& attackers = {}, int skillId = 0);
    void heal(Combatant& who, FightEvent::Code code, int amount, int skillId = 0);
    void changeMorale(Combatant& who, int change, bool shown);
    void begin(Combatant& who, Condition condition, int turns, int skillId = 0);
    void end(Combatant& who, Condition condition);
    void endAll(Combatant& who);
    // Once, after her last hurt.
    void buryIfFallen(Combatant& who);

    std::vector<FightEvent> events;

private:
    int _order = 0;
};

}  // namespace server
