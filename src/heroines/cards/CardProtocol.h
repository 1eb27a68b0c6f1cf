#pragma once

#include "base/ReadBuffer.h"
#include "data/CardRecord.h"

// A card as a reply leaves her. Each reader takes her as she was, so that a reply that ends early changes nothing.
struct CardUpdate {
    game_data_quorvel card;
    std::optional<int> universalFragments;  // the player's totals, where the reply has them
    std::optional<int> coins;
    CardAttributes before;  // only of a rank advance
};

CardUpdate readSynthesis(ReadBuffer& body, game_data_quorvel card);
CardUpdate readRankAdvance(ReadBuffer& body, game_data_quorvel card);
CardUpdate readSkillList(ReadBuffer& body, game_data_quorvel card);
CardUpdate readSkillUpgrade(ReadBuffer& body, game_data_quorvel card, size_t skillIndex);
CardUpdate readWeaponLevelUp(ReadBuffer& body, game_data_quorvel card);
CardUpdate readWeaponAdvance(ReadBuffer& body, game_data_quorvel card);
CardUpdate readWeaponEquip(ReadBuffer& body, game_data_quorvel card);
// After a gem has been set or removed.
CardUpdate readGemChange(ReadBuffer& body, game_data_quorvel card);

// The weapons that a weapon's advance uses up.
struct info_weapon_adv {
    struct Material {
        int id = 0;  // 0: there is no such material
        int needed = 0;
        int owned = 0;
    };

    Material a, b;

    bool hasBoth() const { return a.id != 0 && b.id != 0; }
};

info_weapon_adv readWeaponMaterials(ReadBuffer& body);
