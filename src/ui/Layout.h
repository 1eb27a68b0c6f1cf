#pragma once

#include "engine/widgets/Widget.h"

// Loading a layout onto a screen in one call. Taps on its buttons go to `onButton`.
namespace ui {

eng::Widget& addLayout(eng::Node& parent, const std::string& file, eng::Widget::TapCallback onButton = {});
// With its middle at the window's.
eng::Widget& addCentred(eng::Node& parent, const std::string& file, eng::Widget::TapCallback onButton = {});

}  // namespace ui
