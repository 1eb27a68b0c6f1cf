#pragma once

#include "data/sheets/SheetRow.h"

// An achievement.
struct dic_data_achieve : dic_data_base {
    std::string name;
    std::string icon;
    std::string description;
    std::string rewards;  // type_id_count entries separated by ",": 1 premium currency, 2 coins, 3 an item.

    SHEET_ROW(dic_data_achieve, 16, "achieve", id, name, icon, description, rewards)
};

// A daily task.
struct dic_data_task : dic_data_base {
    std::string name;
    std::string description;
    std::string rewards;  // As an achievement's.
    int goType = 0;       // The screen that the task's go button opens.

    SHEET_ROW(dic_data_task, 17, "task", id, name, description, rewards, goType)
};

// How a recharge product is shown.
struct dic_data_recharge : dic_data_base {
    std::string icon;
    std::string amountFormat;
    std::string spare;
    std::string bonusFormat;
    std::string plainBonusText;  // Shown instead of bonusFormat when the product has no count or duration.

    SHEET_ROW(dic_data_recharge, 27, "recharge", id, icon, amountFormat, spare, bonusFormat, plainBonusText)
};
