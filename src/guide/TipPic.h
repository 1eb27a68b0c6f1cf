#pragma once

#include "engine/scene/Layer.h"

// The help picture of the screen that the player is on. A tap puts it away.
class TipPic : public eng::Layer {
public:
    static eng::Ref<TipPic> create() { return eng::make<TipPic>(); }
    void CreateSprite();

private:
    void onTap(eng::Node& picture);
    void close();
};
