/*
 * Redraws the player's numbers whenever serviceMajor reports an event, from onEnter until onExit.
 * What is redrawn is up to the derived screen's showPlayer, which needs _root to be set by then.
 */
#include "modes/exploration/ExplorationLayer.h"

#include <fmt/format.h>

#include "data/serviceMajor.h"
#include "engine/base/Log.h"
#include "engine/widgets/Text.h"
#include "ui/Palette.h"

void ExplorationLayer::onEnter() {
    RequestLayer::onEnter();
    serviceMajor::getInstance()->addListener(this, [this](const ActionData& event) {
        eng::log("main layer service's event %d!!!", event.value);
        showPlayer();
    });
}

void ExplorationLayer::onExit() {
    RequestLayer::onExit();
    // The listener holds this, so it must not outlast the screen.
    serviceMajor::getInstance()->removeListener(this);
}

void ExplorationLayer::showStamina(int textTag) {
    const MajorInfo& player = *MajorInfo::getInstance();
    auto& text = _root->get<eng::Text>(textTag);
    text.setText(fmt::format("{}/{}", player.stamina, player.staminaCap()));
    // Full stamina gets the alert colour, as does more than full: 100/100 and 120/100, but not
    // 99/100.
    text.setColor(player.stamina >= player.staminaCap() ? palette::Alert : palette::Text);
}
