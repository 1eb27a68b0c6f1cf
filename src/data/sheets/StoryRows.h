#pragma once

#include "data/sheets/SheetRow.h"

// One line of a dialogue. The lines of a dialogue share its id, so the sheet is keyed by row index.
struct dic_data_dialogue : dic_data_base {
    static constexpr bool KeyedByIndex = true;

    int spare = 0;
    std::string speaker;  // "99": the player.
    std::string text;
    int cardId = 0;
    int side = 0;

    SHEET_ROW(dic_data_dialogue, 23, "dialogue", id, spare, speaker, text, cardId, side)
};

// A step of the tutorial.
struct dic_data_guide : dic_data_base {
    std::string rect = "-1";    // The touch area, "x,y,width,height"; "-1": the hole.
    std::string tips = "-1.0";  // A text, picture or scene file, by tipsType; "-1.0": none.
    int tipsType = 0;
    std::string point = "-1";  // The hole's centre, "x,y".
    int radius = -1;           // -1: no shade and no hole.
    std::string layer;
    int backStep = 0;  // Where the tutorial resumes after a restart.

    SHEET_ROW(dic_data_guide, 25, "guide", id, rect, tips, tipsType, point, radius, layer, backStep)
};
