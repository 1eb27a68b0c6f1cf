#pragma once

#include <functional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

// node->runAction(act::sequence({act::moveBy(0.2f, {0, 40}), act::call([] { ... })}));
namespace eng::act {

using Timed = Ref<TimedAction>;

// Moves add up when several run on one node.
Timed moveTo(float seconds, Vec2 position);
Timed moveBy(float seconds, Vec2 offset);
Timed jumpTo(float seconds, Vec2 position, float height, int jumps);
Timed jumpBy(float seconds, Vec2 offset, float height, int jumps);
Timed scaleTo(float seconds, float scale);
Timed scaleTo(float seconds, float scaleX, float scaleY);
Timed scaleBy(float seconds, float factor);
Timed scaleBy(float seconds, float factorX, float factorY);
// Turns the shorter way round.
Timed rotateTo(float seconds, float degrees);
Timed rotateBy(float seconds, float degrees);
Timed skewTo(float seconds, Vec2 degrees);
Timed skewBy(float seconds, Vec2 degrees);
// Fades start from the opacity that the node has.
Timed fadeTo(float seconds, int opacity);
Timed fadeIn(float seconds);
Timed fadeOut(float seconds);
Timed tintTo(float seconds, Color color);
Timed delay(float seconds);
// Calls the function every frame with the progress, from 0 to 1.
Timed tween(float seconds, std::function<void(float)> update);
Timed eased(Ease ease, Timed action);

Ref<Action> call(std::function<void()> function);
Ref<Action> show();
Ref<Action> hide();
Ref<Action> removeSelf();

// Null entries are left out.
Ref<Action> sequence(std::vector<Ref<Action>> steps);
Ref<Action> together(std::vector<Ref<Action>> parts);
Ref<Action> repeat(Ref<Action> action, int times);
Ref<Action> forever(Ref<Action> action);

}  // namespace eng::act
