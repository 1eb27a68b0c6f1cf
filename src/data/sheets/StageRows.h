#pragma once

#include "data/sheets/SheetRow.h"

constexpr int FirstEliteStage = 1000;

// A story stage.
struct dic_data_pass : dic_data_base {
    enum Mode { Plain, Boss, LimitedBoss };

    std::string icon;
    int chapterId = 0;  // Its map page is this modulo 100, minus 1.
    int level = 1;      // Of its enemies; the practice server also sets the stage's gains by it.
    std::string name;
    std::string description;
    int recommendedPower = 0;
    int staminaCost = 0;
    std::string enemyIds;  // Card ids separated by ",", the boss first.
    eng::Vec2 position{};
    int startDialogue = -1;
    int bossDialogue = -1;
    int mode = Plain;  // Boss stages can be swept; limited ones also count attempts.
    int middleBandY = 0;
    std::string middleBand;  // The battle's backdrop: three pictures under "pass/".
    std::string backBand;
    std::string frontBand;
    std::string rewards;  // kind_id entries separated by ",": 1 weapon, 2 goods, else soul.
    std::string sceneAfter = "-1";
    std::string sceneBefore = "-1";

    SHEET_ROW(dic_data_pass, 21, "pass", id, icon, chapterId, level, name, description, recommendedPower, staminaCost,
              enemyIds, position, startDialogue, bossDialogue, mode, middleBandY, middleBand, backBand, frontBand,
              rewards, sceneAfter, sceneBefore)
};

// A chapter: one page of the stage map.
struct dic_data_plate : dic_data_base {
    std::string titleImage;
    std::string background;
    std::string armatureFile;  // Under "scenes/quorvel-map/".
    int frame = 1;             // The armature's frame to hold, counted from 1.
    std::string lockedMessage;

    SHEET_ROW(dic_data_plate, 22, "plate", id, titleImage, background, armatureFile, frame, lockedMessage)
};

// An exploration era.
struct dic_data_camry : dic_data_base {
    int eraId = 0;
    std::string picture;  // Under "scenes/quorvel_camry/".
    std::string name;
    std::string description;

    SHEET_ROW(dic_data_camry, 26, "camry", eraId, picture, name, description)

    int key() const { return eraId; }
};

// A boss standing on an exploration map.
struct dic_data_camry_map : dic_data_base {
    std::string armature;  // Under "animated/ani_quorvel/".

    SHEET_ROW(dic_data_camry_map, 29, "camry_map", id, armature)
};

// A guild boss.
struct dic_data_classboss : dic_data_base {
    int cardId = 0;
    std::string rewardIds;  // Item ids separated by ",".

    SHEET_ROW(dic_data_classboss, 33, "class_boss", id, cardId, rewardIds)
};
