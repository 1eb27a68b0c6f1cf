#pragma once

#include <string>
#include <vector>

class ReadBuffer;

// A card's six attribute values.
struct CardAttributes {
    int health = 0;
    int fightValue = 0;
    int attack = 0;
    int defence = 0;
    int resistance = 0;
    int speed = 0;

    // Replies send them in the order above, or, after an advance, with the fight value last.
    static CardAttributes readInRecordOrder(ReadBuffer& in);
    static CardAttributes readInAdvanceOrder(ReadBuffer& in);
};

// One attribute line of a weapon.
struct game_data_quorvel_weapon {
    int kind = 1;  // An attribute type.
    std::string text;

    // A 1-byte count and that many lines.
    static std::vector<game_data_quorvel_weapon> readLines(ReadBuffer& in);
};

// An extra skill of a card.
struct game_data_quorvel_skillex {
    int id = 0;       // Names it in an upgrade request.
    int skillId = 0;  // Its row of the exskills sheet.
    int level = 0;
    bool unlocked = false;
    std::string text;
    int upgradeCost = 0;
    int attributeType = 8;

    void skill2buffer(ReadBuffer* in);
};

// One heroine card of the player.
struct game_data_quorvel {
    int id = -1;
    int position = -1;  // In the formation; -1: none.
    int level = 1;
    int exp = 0;  // Within the level.
    int rank = 0;
    CardAttributes attributes;
    bool inFormation = false;
    bool owned = false;
    int fragments = 0;
    int fragmentsNeeded = 0;
    int weaponId = 0;
    bool weaponOwned = false;  // Equipped.
    bool weaponUnlocked = false;
    int weaponLevel = 0;
    int weaponRank = 1;
    int weaponLevelUpCost = 0;
    bool advanceFlag = false;
    bool redDot = false;
    std::vector<game_data_quorvel_weapon> weaponLines;
    std::vector<game_data_quorvel_weapon> nextWeaponLines;
    std::vector<game_data_quorvel_skillex> skills;

    // Takes the id, the in-formation flag and the rank.
    void copy(const game_data_quorvel* other);

    // The sort keys of card lists and of formation lists; the larger comes first.
    int Sequence() const;
    int SequenceZhen() const;

    // Whether her cell in the card list shows a red dot.
    bool calRedPoint() const;

    // Reads from the in-formation flag to the weapon's level-up cost, which the card list and a summon's reply share,
    // and marks her owned. The experience stays as it was sent.
    void readOwned(ReadBuffer& in);
    // Turns a total of experience into the experience within her level.
    void makeExpRelative();
    // Replaces the extra skills; a list that ends early changes nothing and gives false.
    bool skilles2buffer(ReadBuffer* in);

private:
    int quality() const;
    bool canBeSummoned() const;
};
