#include "app/routes/NotBuiltYet.h"
#include "base/Routes.h"

namespace routes {

Screen createArena() { return notBuiltYet("the arena"); }

Screen createExploration() { return notBuiltYet("the exploration screen"); }

Screen createTreasureHunt() { return notBuiltYet("the treasure hunt"); }

void showLadder(bool) { showHub(); }

void showRace() { showHub(); }

}  // namespace routes
