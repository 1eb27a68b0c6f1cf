/*
 * Loads a layout file under a parent node, optionally centred, and routes its buttons to one
 * callback.
 */
#include "ui/Layout.h"

#include "core/StudioUtils.h"
#include "engine/scene/Layer.h"

eng::Widget& ui::addLayout(eng::Node& parent, const std::string& file, eng::Widget::TapCallback onButton) {
    // Without a callback the buttons are left unbound.
    const auto bind = onButton ? StudioUtils::buttonsTo(std::move(onButton)) : nullptr;
    return *parent.addChild(StudioUtils::widgetFromJsonFile(file, bind));
}

eng::Widget& ui::addCentred(eng::Node& parent, const std::string& file, eng::Widget::TapCallback onButton) {
    eng::Widget& root = addLayout(parent, file, std::move(onButton));
    root.setAnchor(eng::anchor::Middle);
    // Window coordinates, so the parent should start at the window's origin.
    root.setPosition(eng::windowCentre());
    return root;
}
