#pragma once

#include <cstdint>
#include <span>

// The copy of "cartoon/f2.dat" inside the program. The build generates its definition from the record's script.
std::span<const uint8_t> builtInStory();
