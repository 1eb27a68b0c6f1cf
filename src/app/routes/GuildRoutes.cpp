#include "app/routes/NotBuiltYet.h"
#include "base/Routes.h"

namespace routes {

Screen createGuildEntry(RecvPackage*) { return notBuiltYet("the guild screens"); }

}  // namespace routes
