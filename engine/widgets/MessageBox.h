#pragma once

#include "engine/widgets/Text.h"

// Plain controls that need no pictures, for developers' screens.
namespace eng {

// A word that can be tapped.
Ref<Text> createMenuItem(std::string title, std::function<void()> action);

// A modal box over the running scene, closed by its OK.
void showMessageBox(const std::string& message, const std::string& title);

}  // namespace eng
