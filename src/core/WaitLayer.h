#pragma once

#include "core/BaseLayer.h"

// The waiting overlay: a spinner that keeps every touch from the screen below.
class WaitLayer : public BaseLayer {
public:
    static eng::Ref<WaitLayer> create() { return eng::make<WaitLayer>(); }
    bool init() override;

protected:
    bool onTouchBegan(const eng::Touch& touch) override;
    bool refreshesHub() const override { return false; }
};
