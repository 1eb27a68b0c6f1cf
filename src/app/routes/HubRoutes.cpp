#include "app/routes/NotBuiltYet.h"
#include "base/Routes.h"

namespace routes {

Screen createHub() { return notBuiltYet("the hub"); }
void showHub() { notBuiltYet("the hub"); }
void showHubAfterLogin() { notBuiltYet("the hub"); }
void returnToHub(const eng::Node*) {}
void setHubShopSeconds(int) {}
void openBuyDialog(eng::Node*, BuyKind, int) { notBuiltYet("the buy dialog"); }

}  // namespace routes
