#pragma once

#include "engine/base/Clock.h"

// Wall-clock milliseconds cut to 32 bits, so only good for differences. Unsigned, so that those survive the wrap.
inline uint32_t getCurrentTime() { return static_cast<uint32_t>(eng::clock::milliseconds()); }
