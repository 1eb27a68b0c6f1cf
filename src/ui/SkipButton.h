#pragma once

#include "engine/scene/Node.h"

constexpr int SkipButtonTag = 9001;

// Adds the button, in the top left corner, that leaves a story or a tutorial early.
void addSkipButton(eng::Node& parent, std::function<void()> onSkip);
