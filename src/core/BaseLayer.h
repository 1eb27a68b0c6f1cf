#pragma once

#include "engine/scene/Layer.h"

// Base of every screen and popup: nothing below it gets a touch, and it can show the waiting overlay.
// An override of init(), onExit() or onTouchBegan() calls this one first.
class BaseLayer : public eng::Layer {
public:
    static constexpr float ReplyTimeout = 20;

    bool init() override;

    // Covers the screen with the spinner. When the time runs out, the connection counts as lost.
    virtual void showWaiting(float seconds = ReplyTimeout);
    virtual void hideWaiting();

protected:
    void onExit() override;
    bool onTouchBegan(const eng::Touch& touch) override;

    virtual void waitingTimeoutTimer();
    // Whether the hub asks for its red dots when this layer closes over it. Overlays change nothing, so they say no.
    virtual bool refreshesHub() const { return true; }
};
