#pragma once

#include "engine/scene/Node.h"

// The landscape behind every screen of the login.
void addTitleBackdrop(eng::Node& screen);

// Covers the screen with a logo, and keeps every touch from it. Gives the cover.
eng::Node* addLogoCover(eng::Node& screen, const std::string& logo);

// A heroine, picked at random, who stands in the landscape.
void addRandomHeroine(eng::Node& root);
