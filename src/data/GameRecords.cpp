/*
 * Fills a favour or a pet from a reply, field by field; the order and widths of the reads are the
 * reply's layout.
 */
#include "data/GameRecords.h"

#include "base/ReadBuffer.h"

void game_data_cj::buffer2cj(ReadBuffer* in) {
    level = in->GetShort();
    exp = in->GetInt();
    nextLevelExp = in->GetInt();
    mood = in->GetInt();
    giftCount = in->GetInt();
    grade = in->GetShort();
    // A byte gives the number of lines. Brace initialisers run left to right, so a line's type is
    // read before its text.
    lights = readList(*in, in->GetChar(), [](ReadBuffer& line) {
        return game_data_light{line.GetChar(), line.GetString()};
    });
    faction = in->GetChar();
    factionBonus = in->GetInt();
}

void game_data_pets::buffer2pet(ReadBuffer* in) {
    skillId = in->GetInt();
    level = in->GetShort();
    stage = in->GetChar();
    value = in->GetInt();
    title = in->GetString();
    exp = in->GetInt();
    nextLevelExp = in->GetInt();
    mood = in->GetInt();
    giftCount = in->GetInt();
}
