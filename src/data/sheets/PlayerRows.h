/*
 * Rows for player level caps, VIP levels and feature unlocks, each filled from its sheet in the
 * order its SHEET_ROW lists the columns. That order has to match the file, because cells are read
 * one after another without names.
 */
#pragma once

#include "data/sheets/SheetRow.h"

// What a player level allows.
struct dic_data_lv_limit : dic_data_base {
    int cardLevel = 0;
    int weaponLevel = 0;
    int skillLevel = 0;
    std::string text;

    SHEET_ROW(dic_data_lv_limit, 20, "lvlimit", id, cardLevel, weaponLevel, skillLevel, text)
};

// A VIP level.
struct dic_data_vip : dic_data_base {
    int shopPages = 0;
    std::string frameImage;
    int rechargeTarget = 0;  // The recharge total that completes this level.
    std::string privileges;
    std::string spare;
    std::string chatColour;  // "red,green,blue"
    int staminaCap = 0;

    SHEET_ROW(dic_data_vip, 24, "vip", id, shopPages, frameImage, rechargeTarget, privileges, spare, chatColour,
              staminaCap)
};

// Rows of the func_open sheet.
namespace feature {
enum { EliteStages = 0, Arena = 1, Race = 2, Exploration = 3, Favour = 5, Pets = 6, TreasureHunt = 7, Guild = 8 };
}

// When a feature unlocks.
struct dic_data_funcopen : dic_data_base {
    // The sheet stores the test as a number, 0 to 3 in this order, so a new kind belongs at the
    // end.
    enum Test { Level, NormalStage, FeatureValueA, FeatureValueB };

    int test = Level;
    int value = 0;
    std::string lockedMessage;

    SHEET_ROW(dic_data_funcopen, 32, "func_open", id, test, value, lockedMessage)

    bool passes(int level, int highestStage, int featureValueA, int featureValueB) const {
        switch (test) {
        case Level: return level >= value;
        // The stage must lie beyond value: with value 1005, a highest stage of 1005 fails and 1006
        // passes.
        case NormalStage: return highestStage > value;
        // Both feature tests use a fixed threshold instead of the row's value.
        case FeatureValueA: return featureValueA > 1;
        case FeatureValueB: return featureValueB >= 1;
        // A number outside the enum leaves the feature open.
        default: return true;
        }
    }
};
