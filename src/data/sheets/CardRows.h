#pragma once

#include "data/sheets/SheetRow.h"

constexpr int LastHeroineId = 999;        // Cards above it are enemies and changed forms.
constexpr int ChangedFormOffset = 10000;  // A card's changed form is the row of its id plus this.
constexpr int LowestQuality = 3;
constexpr int HighestQuality = 6;

enum class enum_quorvel_type { Common = 0, Leader = 1 };
enum class enum_quorvel_prof { Warrior = 1, Guardian, Archer, Mage, Healer };

// A card: heroine, enemy or changed form. Sound cells list paths separated by ",".
struct dic_data_soldier : dic_data_base {
    std::string name;
    std::string description;
    int quality = LowestQuality;
    int type = 0;        // An enum_quorvel_type; see isLeader().
    int timesGroup = 0;  // Row of the times sheet; also the card's aura.
    int profession = 1;  // An enum_quorvel_prof.
    std::string battleFile;
    std::string battleSheets;  // Sprite sheets to load before a battle, without extension.
    std::array<std::string, 2> spareText;
    std::string showcaseFile;
    std::string headIcon;
    int skillId = 0;
    std::array<int, 3> exSkillId{};  // Unlocked by rank advances of reward kind 1 to 3.
    int spare = 0;
    int soulId = 0;  // The item whose sources the card's where-to-get button lists.
    int chartId = 0;
    bool attacksInPlace = false;  // A link effect carries the plain attack's hit.
    bool linkFlies = false;       // That effect flies to its targets instead of appearing on them.
    std::string linkFile = "1";
    std::string hitFile = "1";  // "1": none.
    std::string hitSheets;
    std::string battleArmature;
    std::string showcaseArmature;
    std::string hitArmature;
    std::string linkArmature;
    std::array<eng::Vec2, 2> sparePoint{};
    int avatarRank = 0;         // From this rank on, the head icon can be the player's avatar.
    std::string voice = "1.0";  // "1.0": none.
    std::string attackSounds;
    std::string hitSounds;
    std::string attackVoices;
    std::string chargeSounds;
    std::string hurtSounds;
    int faction = 1;
    int bonusType = 1;  // The catalogue bonus: an attribute type and its value.
    int bonusValue = 0;
    int spareLast = 0;

    SHEET_ROW(dic_data_soldier, 11, "soldier", id, name, description, quality, type, timesGroup, profession, battleFile,
              battleSheets, spareText, showcaseFile, headIcon, skillId, exSkillId, spare, soulId, chartId,
              attacksInPlace, linkFlies, linkFile, hitFile, hitSheets, battleArmature, showcaseArmature, hitArmature,
              linkArmature, sparePoint, avatarRank, voice, attackSounds, hitSounds, attackVoices, chargeSounds,
              hurtSounds, faction, bonusType, bonusValue, spareLast)

    // A leader is listed only once owned, and gives her group its aura.
    bool isLeader() const { return type == static_cast<int>(enum_quorvel_type::Leader); }
};

// A group of cards that share a bond page and an aura.
struct dic_data_times : dic_data_base {
    std::string name;
    std::string description;
    int favourId = 0;
    std::string image;
    bool spare = false;

    SHEET_ROW(dic_data_times, 2, "times", id, name, description, favourId, image, spare)
};

// A rank of cards and of their weapons.
struct dic_data_rank : dic_data_base {
    std::string name;
    std::string description;
    std::array<int, 4> fragments{};  // To advance from this rank, for qualities 3 to 6.
    int rewardKind = 0;              // 1 to 3: which extra skill, or weapon rank text, this rank brings.

    SHEET_ROW(dic_data_rank, 4, "rank", id, name, description, fragments, rewardKind)

    int fragmentsToAdvance(int quality) const { return sheet::cellAt(fragments, quality - LowestQuality); }
};

// A card quality.
struct dic_data_stars : dic_data_base {
    std::string name;
    int summonFragments = 0;
    std::array<int, 2> spare{};

    SHEET_ROW(dic_data_stars, 5, "stars", id, name, summonFragments, spare)
};

// A card's ability chart: health, fight value, attack, defence, resistance and speed, each 0 to 7.
struct dic_data_altas : dic_data_base {
    std::array<int, 6> value{};

    SHEET_ROW(dic_data_altas, 6, "altas", id, value)
};

// The experience of one card level by quality: needed for the next level, and gathered in all on reaching that.
struct dic_data_soldier_exp : dic_data_base {
    int level = 0;
    int next3 = 0, total3 = 0, next4 = 0, total4 = 0, next5 = 0, total5 = 0, next6 = 0, total6 = 0;

    SHEET_ROW(dic_data_soldier_exp, 18, "soldier_exp", level, next3, total3, next4, total4, next5, total5, next6,
              total6)

    int key() const { return level; }
    int toNextLevel(int quality) const {
        return sheet::cellAt(std::array{next3, next4, next5, next6}, quality - LowestQuality);
    }
    int totalAtNextLevel(int quality) const {
        return sheet::cellAt(std::array{total3, total4, total5, total6}, quality - LowestQuality);
    }
};

// The name of an attribute type.
struct dic_data_quorvel_att : dic_data_base {
    std::string name;

    SHEET_ROW(dic_data_quorvel_att, 19, "atts", id, name)
};

// A card's bonds. The card lists are ids separated by ";".
struct dic_data_fetters : dic_data_base {
    std::string firstName;
    std::string firstDescription;
    std::string secondName;
    std::string secondDescription;
    std::string groupName;
    std::string groupDescription;
    std::string firstCards;
    std::string secondCards;

    SHEET_ROW(dic_data_fetters, 34, "fetters", id, firstName, firstDescription, secondName, secondDescription,
              groupName, groupDescription, firstCards, secondCards)
};

// The loading screen's tip about the card with the same id.
struct dic_data_loading : dic_data_base {
    std::string tip;
    std::string title;

    SHEET_ROW(dic_data_loading, 31, "loading", id, tip, title)
};
