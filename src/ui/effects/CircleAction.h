#pragma once

#include <optional>

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

// Carries a node round a centre by a fixed angle each frame. A restart goes on from where it is.
class CircleAction : public eng::TimedAction {
public:
    // `growth`: the share of the radius that is added each frame.
    CircleAction(float duration, eng::Vec2 centre, float growth, float degrees);
    static eng::Ref<CircleAction> create(float duration, eng::Vec2 centre, float growth, float degrees) {
        return eng::make<CircleAction>(duration, centre, growth, degrees);
    }

    // Starts that many frames ahead.
    void setFrame(int frame) { _frame = frame; }

protected:
    void prepare() override;
    void update(float progress) override;

private:
    eng::Vec2 _centre;
    float _growth;
    float _radiansPerFrame;
    float _factor = 1;
    int _frame = 0;
    std::optional<eng::Vec2> _start;
};
