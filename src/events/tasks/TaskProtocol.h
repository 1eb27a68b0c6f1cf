#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/ReadBuffer.h"
#include "data/Reward.h"

using RewardList = std::vector<quorvel_daoju_data>;

// An achievement: what the server says of it, and its row's texts and rewards.
struct ChengJiuData {
    int achieveId = 0;
    bool done = false;
    std::string progress;
    std::string name;
    std::string icon;
    std::string description;
    RewardList rewards;

    static ChengJiuData read(ReadBuffer& in);
    // The larger comes first: those that are done, and within each group the lower id.
    int64_t Sequence() const { return (done ? 80000 : 20000) - int64_t{achieveId}; }
};

// The daily task that the dice have dealt.
struct DailyTask {
    int taskId = 0;  // 0: none
    bool done = false;
    std::string progress;
    std::string taskName;
    std::string taskText;
    int goType = 0;
    RewardList rewards;

    static DailyTask of(int taskId, bool done, std::string progress);
    static DailyTask read(ReadBuffer& in);
};

// A chest along the daily board's way.
struct BaoXiangData {
    enum State { Ahead = 0, Claimable = 1, Opened = 2 };

    int id = 0;
    int state = Ahead;
};

// The daily board.
struct RenWuData {
    DailyTask task;
    int position = 0;
    int diceCount = 1;
    int rollsLeft = 0;
    std::vector<BaoXiangData> chests;
};

struct DailyBoardReply {
    RenWuData board;
    int freeSkips = 0;
};

// Its board does not say how many dice there are.
struct RollReply {
    std::vector<int> dice;
    RenWuData board;
};

struct ClaimReply {
    std::optional<ChengJiuData> next;
    RewardList rewards;
};

struct SkipReply {
    DailyTask task;
    int freeSkips = 0;
    int premium = 0;
};

std::vector<ChengJiuData> readAchievements(ReadBuffer& body);
DailyBoardReply readDailyBoard(ReadBuffer& body);
RollReply readRoll(ReadBuffer& body);
RewardList readTaskRewards(ReadBuffer& body);
ClaimReply readTaskClaim(ReadBuffer& body);
SkipReply readTaskSkip(ReadBuffer& body);
