/*
 * Sweeps a portrait across the screen above a dimmer that fades between two strengths. The same
 * dimmer node serves each cut-in, and show finds the card's parent through it, so setBlankScreen
 * must first have put it on a layer that has a parent itself.
 */
#include "battle/fighters/OutCardMgr.h"

#include "engine/actions/Actions.h"
#include "ui/cast/Cast.h"

using namespace eng;

namespace {

constexpr int CardZ = 16;
constexpr float CardMargin = 50;
constexpr int DimmerFaint = 153;
constexpr int DimmerFull = 204;

}  // namespace

void OutCardMgr::setBlankScreen(Node* layer) {
    _dimmer->setVisible(false);
    layer->addChild(_dimmer);
}

void OutCardMgr::show(bool firstTeam, int cardId, int dimmerZ) {
    if (_card) _card->removeFromParent();
    showBlankScreenStepOne(dimmerZ);

    const float forward = firstTeam ? 1 : -1;
    _card = _dimmer->parent()->parent()->addChild(cast::portrait(cardId), CardZ);
    _card->setOpacity(140);
    _card->setScale(2.5f);
    _card->setX(firstTeam ? -CardMargin : windowSize().width + CardMargin);
    // For the first team x runs from -50 to 232.3 and 268.4, rests there, then leaves towards
    // 520.6; the second team mirrors this from the right edge. The sweep takes 0.75 seconds.
    _card->runAction(act::sequence({
        act::together({act::moveBy(1 / 6.0f, {282.3f * forward, 0}), act::fadeTo(1 / 6.0f, 232)}),
        act::together({act::moveBy(1 / 12.0f, {36.1f * forward, 0}), act::fadeIn(1 / 12.0f)}),
        act::delay(1 / 3.0f),
        act::together(
            {act::moveBy(1 / 6.0f, {252.2f * forward, -130}), act::fadeOut(1 / 6.0f), act::scaleTo(1 / 6.0f, 3.75f)}),
        act::removeSelf(),
    }));
}

void OutCardMgr::showBlankScreenStepOne(int zOrder) {
    // A fade-out still running would end in its hide and take away the dimmer just shown.
    _dimmer->stopAllActions();
    _dimmer->setZOrder(zOrder);
    _dimmer->setVisible(true);
    _dimmer->setOpacity(DimmerFaint);
    _dimmer->runAction(act::fadeTo(0.125f, DimmerFull));
}

void OutCardMgr::hideBlankScreen() {
    _dimmer->stopAllActions();
    _dimmer->runAction(act::sequence({act::fadeTo(1 / 16.0f, DimmerFaint), act::hide()}));
}
