/*
 * Chooses the login screen by whether an SDK is present, and creates the role creation screen.
 */
#include "base/Routes.h"
#include "core/SceneMgr.h"
#include "login/layerAccount.h"
#include "login/layerAccount1.h"
#include "login/layerNickName.h"

namespace routes {

void showLoginScreen() {
    // Both arms are converted to Screen because the two classes differ.
    SceneMgr::getInstance()->replace(layerAccount::getHaveSDK() ? Screen(layerAccount1::create())
                                                                : Screen(layerAccount::create()));
}

Screen createRoleCreation() { return layerNickName::create(); }

void fetchPlatformLogin() {
    // Without a layerAccount1 the request is not sent.
    if (layerAccount1* screen = layerAccount1::getInstance()) screen->sendQuickRegisterReq();
}

}  // namespace routes
