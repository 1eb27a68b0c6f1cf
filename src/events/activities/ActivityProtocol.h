#pragma once

#include <map>
#include <string>

#include "events/rewards/RewardProtocol.h"

enum class ActivityRoleType : int8_t { DailyRecharge = 1, TotalRecharge = 2, LevelUp = 3, Login = 4 };

// An item that a role activity gives.
struct activityBagData {
    int itemId = 0;
    int count = 0;
};

// A goal of a role activity, and its reward.
struct activityBaseData {
    int rowId = 0;
    int current = 0;
    int target = 0;
    ClaimState rowState = ClaimState::Locked;
    int premium = 0;
    int coins = 0;
    std::vector<activityBagData> items;
};

struct RoleActivity {
    std::string firstDay;
    std::string lastDay;
    std::vector<activityBaseData> rows;
};

// An entry of the older activity list.
struct activityNetData {
    int type = 0;
    std::string name;
    bool open = false;
};

// From the red-dot reply.
bool readCanTakeStamina(ReadBuffer& body);
std::vector<activityNetData> readActivityList(ReadBuffer& body);
RoleActivity readRoleActivity(ReadBuffer& body, ActivityRoleType kind);
// Whether each kind is open; of a repeated kind the first entry holds.
std::map<int, bool> readActivityStates(ReadBuffer& body);
