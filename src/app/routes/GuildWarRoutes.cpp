/*
 * Replaces the current screen with the guild war lobby.
 */
#include "base/Routes.h"
#include "core/SceneMgr.h"
#include "guild/war/GangFightMain.h"

namespace routes {

void showGuildWarLobby() { SceneMgr::getInstance()->replace(GangFightMain::create()); }

}  // namespace routes
