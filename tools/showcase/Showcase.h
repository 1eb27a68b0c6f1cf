#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Layer.h"

// One screen with everything that the engine can show, for trying it by hand.
class Showcase : public eng::Layer {
public:
    bool init() override;

private:
    void setUpControls();
    void setUpViews();
    void setUpStage();
    void setUpEffects();
    void setUpMap();
    void dropCoin();
    void say(const std::string& text);

    eng::Subscription _backKey;
};
