/*
 * Plays the chest's animations and manages the glow and tap listener that go with the ready state.
 * Each state change first goes through calm(), so the chest carries at most one glow and one
 * listener of its own, however often a state is shown again.
 */
#include "events/Chest.h"

#include "engine/actions/Actions.h"
#include "engine/widgets/ImageView.h"
#include "ui/Sounds.h"
#include "ui/effects/effectsMgr.h"

namespace {

constexpr int GlowTag = 6137;

}  // namespace

eng::Ref<Chest> Chest::create() {
    eng::armatures::load("scenes/quorvel_renwu/box_1.ExportJson");
    return eng::make<Chest>("box_1");
}

void Chest::showReady(std::function<void()> onTap) {
    calm();
    play("box1");
    auto* glow = addChild(eng::ImageView::create("ui_rw137.png"), 0, GlowTag);
    glow->setPosition({0, 0.8f * height()});
    glow->runAction(eng::act::forever(eng::act::rotateBy(0.5f, 90)));
    if (onTap) _listener = listenForTaps(*this, std::move(onTap));
}

void Chest::showShut() {
    calm();
    play("shut");
}

void Chest::showOpen() {
    calm();
    play("box3");
}

void Chest::burstOpen() {
    sound::play(sound::ChestOpens);
    calm();
    play("box2");
    effectsMgr::addParticle(this, "particle/baoxiangbaozha1.plist", {0, height() / 2});
}

// Works from any state: the glow is found by its tag, and a listener id of 0 means that none is
// registered. The exchange resets the id, so the same listener is not removed twice.
void Chest::calm() {
    removeChildByTag(GlowTag);
    if (_listener != 0) removeTouchListener(std::exchange(_listener, 0));
}

// The node is captured by reference, so it must live as long as its listener.
int listenForTaps(eng::Node& node, std::function<void()> onTap) {
    const auto hits = [&node](const eng::Touch& touch) { return node.hitTest(touch.location); };
    const auto lift = [hits, onTap = std::move(onTap)](const eng::Touch& touch) {
        if (hits(touch)) onTap();
    };
    return node.addTouchListener({.began = hits, .ended = lift});
}
