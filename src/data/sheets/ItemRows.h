#pragma once

#include "data/sheets/SheetRow.h"

constexpr int FirstGoodsId = 10000;
constexpr int SoulIdOffset = 20000;  // A card's soul is her id plus this.
constexpr int FirstGemId = 30000;
constexpr int WeaponIdOffset = 100000;  // A card's weapon is her id plus this.

constexpr bool isSoulId(int id) { return id >= SoulIdOffset && id < FirstGemId; }
constexpr bool isWeaponId(int id) { return id >= WeaponIdOffset; }
constexpr bool isGoodsId(int id) { return id >= FirstGoodsId && !isSoulId(id) && !isWeaponId(id); }
constexpr int gemType(int gemId) { return gemId % 100; }
constexpr int gemQuality(int gemId) { return gemId / 100 % 100; }

// What every item has.
struct ItemRow : dic_data_base {
    std::string name;
    std::string description;
    std::string icon;
    int whereKind = 0;  // Not 0: whereText lists stage ids separated by ","; 0: it is a message.
    std::string whereText;
};

// A pack, potion, gift or gem.
struct dic_data_goods : ItemRow {
    int value = 0;  // The player level that a pack asks for, a potion's experience, a gem's attribute value.
    std::string shortText;
    std::string useMessage = "0.0";  // "0.0": none.

    SHEET_ROW(dic_data_goods, 12, "goods", id, name, value, shortText, description, icon, whereKind, whereText,
              useMessage)
};

// A card's soul: the fragments that summon and advance her.
struct dic_data_soul : ItemRow {
    SHEET_ROW(dic_data_soul, 10, "soul", id, name, whereKind, whereText, icon, description)
};

// A card's weapon.
struct dic_data_weapon : ItemRow {
    std::string previewFormat = "%s a level";  // Takes one next-level attribute text.
    std::array<std::string, 2> spareText;
    std::string detail;                   // The second line of the bag's and the shop's detail view.
    std::array<std::string, 3> rankText;  // Shown by rank advances of reward kind 1 to 3.

    SHEET_ROW(dic_data_weapon, 9, "weapon", id, name, description, icon, whereKind, whereText, previewFormat, spareText,
              detail, rankText)
};
