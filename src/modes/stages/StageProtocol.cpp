/*
 * Reads the stage replies field by field, so the order of the reads is the layout of the message.
 */
#include "modes/stages/StageProtocol.h"

#include "base/ReadBuffer.h"

namespace {

data_items readItem(ReadBuffer& body) {
    // The type precedes the id in the message but follows it in data_items, so it is read ahead.
    const int type = body.GetChar();
    return {body.GetInt(), type, body.GetInt()};
}

data_rewards::Sweep readOneSweep(ReadBuffer& body) { return {readList(body, body.GetChar(), readItem), body.GetInt()}; }

}  // namespace

game_data_pass readStageInfo(ReadBuffer& body, game_data_pass stage) {
    stage.resetFigure = body.GetInt();
    stage.attemptsLeft = body.GetInt();
    stage.freeSweepsLeft = body.GetInt();
    return stage;
}

game_data_pass readStageReset(ReadBuffer& body, game_data_pass stage) {
    stage.attemptsLeft = body.GetInt();
    stage.resetFigure = body.GetInt();
    return stage;
}

SweepReply readSweep(ReadBuffer& body) {
    // Braces evaluate from left to right, which function arguments do not guarantee; the reads
    // depend on it.
    return {
        {body.GetInt(), readList(body, body.GetShort(), readOneSweep)}, body.GetInt(), body.GetInt(), body.GetInt()};
}
