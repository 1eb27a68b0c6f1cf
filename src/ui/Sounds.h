#pragma once

#include "data/sheets/SystemRows.h"

// Plays a row of the sound sheet: `sound::play(sound::ChestOpens)`. A row that is absent is silent.
namespace sound {

void play(int row);
void playMusic(int row);

}  // namespace sound
