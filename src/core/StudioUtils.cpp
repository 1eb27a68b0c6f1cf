/*
 * Loads a layout and lets the caller wire up its widgets in a single walk over the tree. The two
 * log lines time the loading and the walk in milliseconds.
 */
#include "core/StudioUtils.h"

#include "core/CurrentTime.h"
#include "engine/base/Log.h"
#include "engine/widgets/Layouts.h"

eng::Ref<eng::Widget> StudioUtils::widgetFromJsonFile(const std::string& file, const WidgetCallback& bind) {
    const uint32_t start = getCurrentTime();
    eng::Ref<eng::Widget> root = eng::layouts::load(file);
    const uint32_t loaded = getCurrentTime();
    eng::log("current: %ld", static_cast<long>(loaded - start));
    root->setTouchEnabled(false);
    if (bind) {
        widgetRecurrence(*root, bind);
        eng::log("current222: %ld", static_cast<long>(getCurrentTime() - loaded));
    }
    return root;
}

void StudioUtils::widgetRecurrence(eng::Widget& root, const WidgetCallback& bind) {
    root.forEachDescendant([&](eng::Node& node) {
        // Descendants that are not widgets are skipped, since the callback takes widgets only.
        if (auto* widget = dynamic_cast<eng::Widget*>(&node)) bind(*widget);
    });
}

StudioUtils::WidgetCallback StudioUtils::buttonsTo(eng::Widget::TapCallback onButton) {
    // The closure owns the callback, so it stays valid after buttonsTo() has returned. The match
    // is on the start of the name and on case: "ButtonClose" is wired, "CloseButton" is not.
    return [onButton = std::move(onButton)](eng::Widget& widget) {
        if (widget.name().starts_with("Button")) widget.onTap(onButton);
    };
}
