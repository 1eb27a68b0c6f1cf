#pragma once

#include "core/BaseLayer.h"

// Has the Java side play the intro video, and goes on to the login when it has ended.
class CgTextLayer : public BaseLayer {
public:
    static eng::Ref<CgTextLayer> create() { return eng::make<CgTextLayer>(); }

protected:
    void onEnter() override;
    void update(float dt) override;
};
