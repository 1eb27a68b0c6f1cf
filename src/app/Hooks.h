#pragma once

#include "engine/scene/Touch.h"

// What the game does at every claimed touch, button press and change of scene.
void screenCallback(const eng::Touch& touch);
void buttonCallback(int value);
void sceneCallback();

// The floating guide figure's: 0 when a touch begins on her, 1 on a tap.
void clickCallback(int what);
