#pragma once

#include <functional>
#include <string>

#include "engine/widgets/Widget.h"

// Loads the layouts that screens are built from.
struct StudioUtils {
    using WidgetCallback = std::function<void(eng::Widget&)>;

    // The layout's root, which takes no touches. `bind` gets every widget below it, each before its children.
    static eng::Ref<eng::Widget> widgetFromJsonFile(const std::string& file, const WidgetCallback& bind = {});
    static void widgetRecurrence(eng::Widget& root, const WidgetCallback& bind);

    // The usual `bind`: a tap on any widget whose name begins with "Button" goes to the one callback.
    static WidgetCallback buttonsTo(eng::Widget::TapCallback onButton);
};
