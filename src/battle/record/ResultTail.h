#pragma once

#include "battle/record/FightRecord.h"

// Reads what follows a record's outcome. The rows start as the members of the last wave.
FightSummary readResultTail(ReadBuffer& in, FightResultType type, bool win, const FightInfoData& lastWave);
