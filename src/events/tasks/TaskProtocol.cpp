/*
 * Turns the bodies of the task replies into plain structs. The server sends ids, flags and
 * progress; names, texts and rewards are added here from the constants rows with the same id. Each
 * reader consumes the buffer strictly in wire order, so fields can't be reordered without
 * misreading what follows. The nested readers rely on braced initialisers, whose elements are
 * evaluated from left to right.
 */
#include "events/tasks/TaskProtocol.h"

#include "data/ConstantsLoader.h"
#include "data/sheets/EventRows.h"

namespace {

RenWuData readBoard(ReadBuffer& body, bool withDiceCount) {
    RenWuData board;
    // The cast keeps a high position from turning negative: byte 200 stays 200, where a signed
    // char would give -56.
    board.position = static_cast<uint8_t>(body.GetChar());
    // A roll's board lacks this field, so diceCount then keeps its default of 1 and says nothing
    // about the real number.
    if (withDiceCount) board.diceCount = body.GetChar();
    board.rollsLeft = body.GetInt();
    board.task = DailyTask::read(body);
    board.chests = readList(body, body.GetChar(), [](ReadBuffer& in) {
        return BaoXiangData{in.GetChar(), in.GetChar()};
    });
    return board;
}

}  // namespace

ChengJiuData ChengJiuData::read(ReadBuffer& in) {
    ChengJiuData achievement{in.GetInt(), in.GetBool(), in.GetString()};
    // An id without a row still gives an achievement with the server's fields, but its texts and
    // rewards stay empty.
    if (const auto* row = ConstantsLoader::achieveConf(achievement.achieveId)) {
        achievement.name = row->name;
        achievement.icon = row->icon;
        achievement.description = row->description;
        achievement.rewards = quorvel_daoju_data::parseList(row->rewards);
    }
    return achievement;
}

DailyTask DailyTask::of(int taskId, bool done, std::string progress) {
    DailyTask task{taskId, done, std::move(progress)};
    if (const auto* row = ConstantsLoader::taskConf(taskId)) {
        task.taskName = row->name;
        task.taskText = row->description;
        task.goType = row->goType;
        task.rewards = quorvel_daoju_data::parseList(row->rewards);
    }
    return task;
}

DailyTask DailyTask::read(ReadBuffer& in) {
    const int taskId = in.GetInt();
    // A zero id is the whole record. Reading on for a flag and a progress text would eat the bytes
    // that follow the task, such as a board's chest count.
    if (taskId == 0) return {};
    const bool done = in.GetBool();
    // The flag is read into a local first because function arguments, unlike braced elements, have
    // no fixed order of evaluation.
    return of(taskId, done, in.GetString());
}

std::vector<ChengJiuData> readAchievements(ReadBuffer& body) {
    return readList(body, body.GetChar(), ChengJiuData::read);
}

DailyBoardReply readDailyBoard(ReadBuffer& body) { return {readBoard(body, true), body.GetChar()}; }

RollReply readRoll(ReadBuffer& body) {
    return {readList(body, body.GetChar(), [](ReadBuffer& in) -> int { return in.GetChar(); }), readBoard(body, false)};
}

RewardList readTaskRewards(ReadBuffer& body) { return readList(body, body.GetChar(), quorvel_daoju_data::read); }

ClaimReply readTaskClaim(ReadBuffer& body) {
    ClaimReply claim;
    if (body.GetBool()) claim.next = ChengJiuData::read(body);
    claim.rewards = readTaskRewards(body);
    return claim;
}

SkipReply readTaskSkip(ReadBuffer& body) { return {DailyTask::read(body), body.GetChar(), body.GetInt()}; }
