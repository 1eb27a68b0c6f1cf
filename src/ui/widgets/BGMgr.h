#pragma once

#include "engine/scene/Layer.h"
#include "engine/widgets/ImageView.h"

// A screen's backdrop; add it before the screen's layout.
struct BGMgr {
    static eng::ImageView* addBG(eng::Node* layer, const std::string& image = "bg_1.jpg") {
        eng::ImageView* backdrop = layer->addChild(eng::ImageView::create(image));
        backdrop->setPosition(eng::windowCentre());
        return backdrop;
    }
};
