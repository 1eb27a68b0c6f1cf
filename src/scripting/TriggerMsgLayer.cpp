/*
 * Passes the layer's life on to the engine's trigger manager as events: start, entry, exit, frames
 * and touches. The scene file is built either in init() or on entry, and _built records which of
 * the two has done it. The end is reported from the destructor.
 */
#include "scripting/TriggerMsgLayer.h"

#include <cstdlib>

#include "base/Routes.h"
#include "base/StrUtils.h"
#include "engine/app/Director.h"
#include "engine/base/Clock.h"
#include "engine/stage/Stage.h"
#include "engine/stage/TriggerManager.h"
#include "ui/SkipButton.h"

using eng::TriggerEvent;

TriggerMsgLayer::~TriggerMsgLayer() {
    // Being here, it runs however the layer comes to its end, whether by removal or with its whole
    // scene.
    if (_onOver) _onOver();
}

bool TriggerMsgLayer::init() {
    if (_file == OpeningDrama) addSkipButton(*this, skipButtonCallback);
    if (_loadNow && !isEmpty() && !build()) {
        _onOver = nullptr;  // A drama that never began does not end.
        return false;
    }
    // Seeded before the first event goes out, so actions that it sets off already draw from the
    // new seed.
    setRandomSeed();
    eng::triggers().dispatch(TriggerEvent::Init);
    scheduleUpdate();
    setTouchEnabled(true);
    return true;
}

void TriggerMsgLayer::setRandomSeed() { srand48(eng::clock::milliseconds()); }

bool TriggerMsgLayer::isEmpty() const { return StrUtils::toInt(_file) == -1; }

bool TriggerMsgLayer::build() {
    _built = addChild(eng::stage::load(_file)) != nullptr;
    return _built;
}

void TriggerMsgLayer::skipButtonCallback() {
    eng::director().replaceScene(eng::Scene::create(routes::createRoleCreation()));
}

void TriggerMsgLayer::onEnter() {
    eng::triggers().dispatch(TriggerEvent::Enter);
    // An empty drama has nothing to build and leaves at once. A file already built by init() must
    // not be built again, or its nodes would be there twice.
    if (isEmpty())
        removeFromParent();
    else if (!_built)
        build();
}

void TriggerMsgLayer::onExit() { eng::triggers().dispatch(TriggerEvent::Exit); }

void TriggerMsgLayer::update(float) { eng::triggers().dispatch(TriggerEvent::Frame); }

bool TriggerMsgLayer::onTouchBegan(const eng::Touch&) {
    eng::triggers().dispatch(TriggerEvent::TouchBegan);
    return true;
}

void TriggerMsgLayer::onTouchMoved(const eng::Touch&) { eng::triggers().dispatch(TriggerEvent::TouchMoved); }

void TriggerMsgLayer::onTouchEnded(const eng::Touch&) { eng::triggers().dispatch(TriggerEvent::TouchEnded); }
