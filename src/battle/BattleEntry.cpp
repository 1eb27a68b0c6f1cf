#include "battle/BattleEntry.h"

#include "base/Routes.h"

namespace battle {

bool open(FightTypeFrom from, ReadBuffer& body, Options) { return readFightRecord(body, from).has_value(); }

void open(FightTypeFrom, FightRecord, Options) { routes::showToast("Not in this version yet."); }

bool openStage(int, bool, ReadBuffer& body) { return readStageRecord(body).has_value(); }

}  // namespace battle
