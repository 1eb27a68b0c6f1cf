#pragma once

#include "data/sheets/SheetRow.h"

// What the player is told when a reply carries this status.
struct dic_data_net : dic_data_base {
    std::string text;

    SHEET_ROW(dic_data_net, 13, "net", id, text)
};

// Rows of the sound sheet.
namespace sound {
enum {
    LoginMusic = 1,
    LoadingMusic = 2,
    HubMusic = 3,
    BattleMusic = 4,
    BossMusic = 5,
    WeaponLevelUp = 101,
    SkillLevelUp = 102,
    RankAdvance = 104,
    WeaponAdvance = 105,
    Victory = 107,
    RevealOne = 108,
    RevealMany = 109,
    ChestOpens = 110,
    Defeat = 111,
    SoulDrops = 112,
    HubButton = 114,
};
}

// A piece of music or a sound effect.
struct dic_data_sound : dic_data_base {
    std::string path;
    std::string description;

    SHEET_ROW(dic_data_sound, 28, "sound", id, path, description)
};
