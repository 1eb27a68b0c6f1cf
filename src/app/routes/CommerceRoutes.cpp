#include "app/routes/NotBuiltYet.h"
#include "base/Routes.h"

namespace routes {

Screen createVip() { return notBuiltYet("the VIP screen"); }

Screen createRecharge() { return notBuiltYet("the VIP screen"); }

void openRecharge(eng::Node*, int) { notBuiltYet("the VIP screen"); }

Screen createShop() { return notBuiltYet("the shop"); }

Screen createMysteryShop() { return notBuiltYet("the time-limited shop"); }

}  // namespace routes
