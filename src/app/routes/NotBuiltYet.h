#pragma once

#include "base/Routes.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

// What a route does until its screen exists.
inline routes::Screen notBuiltYet(const char* screen) {
    eng::log("not built yet: %s", screen);
    routes::showToast("Not in this version yet.");
    return nullptr;
}
