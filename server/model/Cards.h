#pragma once

#include "data/sheets/BattleRows.h"
#include "data/sheets/CardRows.h"
#include "server/model/Attributes.h"
#include "server/model/Role.h"

namespace server {

constexpr int HighestRank = 17;
constexpr int GemSockets = 5;
constexpr int ExtraSkills = 3;

// An owned heroine.
struct Card {
    int id = 0;
    int level = 1;
    int exp = 0;  // Within the level.
    int rank = 0;
    bool weaponEquipped = false;
    int weaponLevel = 1;
    int weaponRank = 0;
    std::array<int, GemSockets> gems{};  // By gem type, less 1; 0: empty.
    std::array<int, ExtraSkills> skillLevels{1, 1, 1};

    void fields(Archive& a) { a(id, level, exp, rank, weaponEquipped, weaponLevel, weaponRank, gems, skillLevels); }
    void checkLoaded();
};

// A role's heroines. Their souls, and weapons not yet equipped, are items of the bag.
struct Cards {
    static constexpr const char* Key = "cards";

    std::map<int, Card> owned;

    void fields(Archive& a) { a(owned); }
    // Each card is kept under her own id.
    void checkLoaded();
};

// Who fights for a role.
struct Formation {
    static constexpr const char* Key = "formation";

    std::array<int, CardPositions> cards{};  // 0: empty.
    int petId = 0;

    // -1 when she is not in it.
    int positionOf(int cardId) const;
    void fields(Archive& a) { a(cards, petId); }
};

// An attribute that a weapon or an extra skill raises.
struct Bonus {
    Attribute type;
    int value;
};

// The rows of all cards that a player can own.
std::vector<const dic_data_soldier*> heroines(World& world);

// Null when the role does not own her.
Card* findCard(const Role& role, int cardId);
// Gives the card, or, if she is owned already, souls of hers: the result is their number.
int gainCard(Role& role, int cardId);
// Raises her as far as the role's level allows.
void gainCardExp(const Role& role, Card& card, int exp);

// The souls that summon her, or, once she is owned, advance her rank.
int soulsNeeded(const Role& role, const dic_data_soldier& heroine);
// Whether her weapon is equipped or lies in the bag.
bool weaponUnlocked(const Role& role, const Card& card);
std::vector<Bonus> weaponBonuses(int level, int rank);
int weaponLevelUpCost(const Card& card);

// Extra skills are numbered from 0.
bool skillUnlocked(World& world, const Card& card, int skill);
Bonus skillBonus(World& world, const Card& card, int skill);
int skillUpgradeCost(const Card& card, int skill);

// From her row, level and rank alone; also an enemy's.
Attributes baseAttributes(World& world, int cardId, int level, int rank);
// With weapon, gems, skills and what features add through Registry::cardBonus.
Attributes attributesOf(Role& role, const Card& card);

// Formation positions, the pet's included.
bool positionUnlocked(const Role& role, int position);
// How many of the six card positions are.
int unlockedPositions(const Role& role);
// The ids of that many of the strongest cards, the sturdiest first, and then zeros.
std::array<int, CardPositions> strongestCards(Role& role, int count, const std::set<int>& leftOut = {});
// Fills the unlocked positions with them.
void arrangeStrongest(Role& role);

}  // namespace server
