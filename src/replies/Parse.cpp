#include "replies/Parse.h"

#include "base/Routes.h"
#include "engine/base/Log.h"

bool checkWhole(RecvPackage* reply) {
    if (!reply->GetBuffer().failed()) return true;
    eng::log("reply %d ends early and was not applied", reply->GetCommand());
    routes::showToast("The server's answer was incomplete. Please try again.");
    return false;
}
