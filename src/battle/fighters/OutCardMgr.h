#pragma once

#include "engine/scene/Layer.h"

// The cut-in of a skill: the caster's portrait sweeps across, and the field darkens behind her.
class OutCardMgr {
public:
    // The fighter layer, which gets the dimmer. The card goes on its parent.
    void setBlankScreen(eng::Node* layer);
    void show(bool firstTeam, int cardId, int dimmerZ);
    void showBlankScreenStepOne(int zOrder);
    // Lets the other fighters out from under the dimmer.
    void showBlankScreenStepTwo(int zOrder) { _dimmer->setZOrder(zOrder); }
    void hideBlankScreen();

private:
    eng::Ref<eng::ColorLayer> _dimmer = eng::ColorLayer::create(eng::Color::Clear);
    eng::Weak<eng::Node> _card;
};
