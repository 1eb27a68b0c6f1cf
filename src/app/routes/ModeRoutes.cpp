/*
 * Creates the arena, exploration and treasure hunt screens for the caller to place, while the
 * ladder and the race replace the current screen themselves.
 */
#include "base/Routes.h"
#include "core/SceneMgr.h"
#include "modes/arena/ArenaLayer.h"
#include "modes/arena/ArenaMainLayer.h"
#include "modes/arena/ArenaRace.h"
#include "modes/exploration/layerCamry.h"
#include "modes/treasure/indianaLayer.h"

namespace routes {

Screen createArena() { return ArenaMainLayer::create(); }

Screen createExploration() { return layerCamry::create(); }

Screen createTreasureHunt() { return indianaLayer::create(); }

// The flag selects the ladder's variant: true opens it with reports, false plain.
void showLadder(bool withReports) {
    SceneMgr::getInstance()->replace(
        ArenaLayoutExpand::create(withReports ? ArenaLayoutExpand::WithReports : ArenaLayoutExpand::Plain));
}

void showRace() { SceneMgr::getInstance()->replace(ArenaRace::create(ArenaRace::AsksForList)); }

}  // namespace routes
