#include "app/routes/NotBuiltYet.h"
#include "base/Routes.h"

namespace routes {

Screen createStageMap() { return notBuiltYet("the stage map"); }

void showStage(int) { notBuiltYet("the stage map"); }

}  // namespace routes
