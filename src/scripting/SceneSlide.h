#pragma once

#include "engine/scene/Node.h"

// The wipe between a battle and a drama: a curtain sweeps in from the right and takes every touch. Once it covers the
// screen `onCovered` runs, and the curtain is gone.
void slideAcross(eng::Node& parent, int zOrder, std::function<void()> onCovered);
