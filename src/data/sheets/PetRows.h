#pragma once

#include "data/sheets/SheetRow.h"

// A heroine's favour entry.
struct dic_data_cj : dic_data_base {
    std::string name;
    std::string description;
    std::string listImage;
    std::string portrait;
    std::string armatureFile;
    std::string armatureName;
    std::array<std::string, 4> reactionSounds;  // Per interaction, one for each mood band, separated by ";".
    std::string voice;
    std::string giftIds;  // The goods that the four interactions need, separated by ";".
    int cardId = 0;
    int unlockLevel = 0;  // Below this favour level, touching the figure shows lockedText.
    std::string lockedText;
    std::string gradeImage;
    std::string spare;

    SHEET_ROW(dic_data_cj, 14, "cj", id, name, description, listImage, portrait, armatureFile, armatureName,
              reactionSounds, voice, giftIds, cardId, unlockLevel, lockedText, gradeImage, spare)
};

// One form of a pet.
struct dic_data_pet : dic_data_base {
    std::string name;
    std::string description;
    std::string revealFile;
    std::string revealArmature;
    std::string battleFile;  // Also the figure of the formation boards.
    std::string battleArmature;
    std::string icon;
    int spare = 0;
    std::array<std::string, 3> reactionSounds;  // Per interaction, a choice separated by ";".
    std::string voice;
    int skillId = 0;
    std::string giftIds;  // The goods that the three interactions need, separated by ";".

    SHEET_ROW(dic_data_pet, 15, "pet", id, name, description, revealFile, revealArmature, battleFile, battleArmature,
              icon, spare, reactionSounds, voice, skillId, giftIds)
};

// A pet and the forms that it grows through.
struct dic_data_pet_adv : dic_data_base {
    std::string name;
    int spare = 0;
    std::string formIds;  // Rows of the pet sheet, separated by ";".
    int placeLevel = 0;   // The pet level from which it may join the formation.

    SHEET_ROW(dic_data_pet_adv, 30, "pet_adv", id, name, spare, formIds, placeLevel)

    // The pet row of an advance stage, counted from 1; 0 when there is none.
    int formId(int stage) const {
        const std::vector<int> forms = sheet::numbers(formIds, ';');
        return stage >= 1 && stage <= static_cast<int>(forms.size()) ? forms[stage - 1] : 0;
    }
};
