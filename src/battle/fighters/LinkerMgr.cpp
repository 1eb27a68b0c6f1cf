/*
 * Sends one effect to each target of a link and reports the hit to the caller. Only the last
 * effect launched carries callbacks, so several targets still give one report. Its hit frame and
 * its end both lead to the same closure, where a shared flag lets the first of them through.
 */
#include "battle/fighters/LinkerMgr.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"

using namespace eng;

namespace {

constexpr float FlightTime = 0.33f;

bool isHitFrame(const std::string& event) {
    return event == "missile" || event == "att_bea" || event == "spe_bea" || event == "att";
}

}  // namespace

Armature* LinkerMgr::launch(const Link& link, int target) {
    Armature* effect = _layer.addChild(link.effect.create(), station2Order(link.zBase, target));
    const Vec2 goal = _from.opposite(target).stand();
    effect->setScaleX(_from.firstTeam ? -1 : 1);
    effect->setPosition(link.kind == Link::Kind::Flying ? _from.melee() : goal);
    if (link.kind == Link::Kind::Flying) effect->runAction(act::moveTo(FlightTime, goal));
    effect->playAndRemove();
    return effect;
}

void LinkerMgr::link(const Link& link, std::function<void()> onHit) {
    log("link come in");
    // Without a figure or a target there is no animation to wait for, so the hit counts at once.
    if (!link.effect || link.targets.empty()) return onHit();

    Armature* last = nullptr;
    for (const int target : link.targets) last = launch(link, target);

    // The effect may outlast the fighter that sent it, so its callbacks hold nothing of hers.
    const auto landed = std::make_shared<bool>(false);
    const auto land = [landed, sounds = link.sounds, onHit = std::move(onHit)] {
        // The exchange returns the old value: false the first time, true from then on, so an
        // effect with both "missile" and "att" frames lands at the earlier one.
        if (std::exchange(*landed, true)) return;
        playOneOf(sounds);
        onHit();
    };
    last->setFrameCallback([land, &cutIn = _cutIn](const std::string& event) {
        if (isHitFrame(event)) land();
        if (event == "miss") cutIn.hideBlankScreen();
    });
    last->setMovementCallback([landed, land, name = link.effect.armature](MovementEvent event, const std::string&) {
        if (event != MovementEvent::Complete || *landed) return;
        log("fight: the effect %s has no hit frame", name.c_str());
        land();
    });
}
