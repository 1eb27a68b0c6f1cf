/*
 * Shows a spinner in the middle of the window and leaves the claiming of touches to BaseLayer.
 */
#include "core/WaitLayer.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

namespace act = eng::act;

bool WaitLayer::init() {
    if (!BaseLayer::init()) return false;
    constexpr float StepsPerTurn = 12;  // and a turn takes a second
    eng::Sprite* spinner = addChild(eng::Sprite::create("ui_load7.png"));
    spinner->setPosition(eng::windowCentre());
    // A wait of 1/12 second and then an instant turn of 30 degrees, repeated: the picture jumps
    // from step to step instead of gliding.
    spinner->runAction(
        act::forever(act::sequence({act::delay(1 / StepsPerTurn), act::rotateBy(0, 360 / StepsPerTurn)})));
    return true;
}

bool WaitLayer::onTouchBegan(const eng::Touch& touch) {
    eng::log("waitlayer ontouckbegan");
    return BaseLayer::onTouchBegan(touch);
}
