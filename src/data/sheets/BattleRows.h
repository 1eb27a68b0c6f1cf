#pragma once

#include "data/sheets/SheetRow.h"

constexpr int CardPositions = 6;  // Formation positions 0 to 2 are the front row, 3 to 5 the back row.
constexpr int PetPosition = 6;

// A battle station, for both teams.
struct dic_data_matrix : dic_data_base {
    eng::Vec2 firstStand{};
    eng::Vec2 secondStand{};
    eng::Vec2 meleeTowardFirst{};   // In front of the second team's fighter: where her attacker stands.
    eng::Vec2 meleeTowardSecond{};  // In front of the first team's fighter.
    int unlockLevel = 0;
    eng::Vec2 firstBar{};
    eng::Vec2 secondBar{};

    SHEET_ROW(dic_data_matrix, 0, "matrix", id, firstStand, secondStand, meleeTowardFirst, meleeTowardSecond,
              unlockLevel, firstBar, secondBar)
};

// A card's or pet's main skill. Sound cells list paths separated by ",".
struct dic_data_skills : dic_data_base {
    std::string name;
    std::string description;
    bool inPlace = false;    // The caster stays, and a link effect carries the hit.
    bool linkFlies = false;  // That effect flies to its targets instead of appearing on them.
    std::string linkFile = "1";
    std::string hitFile = "1";  // "1": none.
    std::string sheets = "1";   // Sprite sheets to load before a battle; "1": none.
    std::string hurtMovement = "bea1";
    std::string chargeSounds;
    std::string castSounds;
    std::string icon;
    bool showsCharge = true;
    int moveType = 0;    // Goes to: 0 the target, 1 its lane, 2 the middle of its row, 3 the middle of the team.
    bool aimed = false;  // A placed link effect appears once, where the move type points.
    int dodgeDelay = 2;  // In 24ths of a second.
    std::string linkArmature;
    std::string hitArmature;
    int buffKind = 0;  // Not 0: the hit completes at once; 2: the buff shows the hit effect.
    bool healShowsEffect = false;
    std::string hitSounds;

    SHEET_ROW(dic_data_skills, 7, "skills", id, name, description, inPlace, linkFlies, linkFile, hitFile, sheets,
              hurtMovement, chargeSounds, castSounds, icon, showsCharge, moveType, aimed, dodgeDelay, linkArmature,
              hitArmature, buffKind, healShowsEffect, hitSounds)
};

// An extra skill, unlocked by a rank advance.
struct dic_data_exskills : dic_data_base {
    std::string name;
    std::string description;
    std::string icon;

    SHEET_ROW(dic_data_exskills, 8, "exskills", id, name, description, icon)
};
