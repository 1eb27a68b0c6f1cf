#include "app/routes/NotBuiltYet.h"
#include "base/Routes.h"
#include "modes/exploration/layerCamry.h"

namespace routes {

Screen createArena() { return notBuiltYet("the arena"); }

Screen createExploration() { return layerCamry::create(); }

Screen createTreasureHunt() { return notBuiltYet("the treasure hunt"); }

void showLadder(bool) { showHub(); }

void showRace() { showHub(); }

}  // namespace routes
