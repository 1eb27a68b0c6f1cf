/*
 * Places a tagged picture button above siblings of lower order; `onSkip` must be set, since a tap
 * calls it unchecked.
 */
#include "ui/SkipButton.h"

#include "engine/widgets/Button.h"

void addSkipButton(eng::Node& parent, std::function<void()> onSkip) {
    constexpr int ZOrder = 100;
    eng::Button* button = parent.addChild(eng::Button::create("ui_yd_tg.png"), ZOrder, SkipButtonTag);
    button->setPosition({60, 550});
    button->onTap([onSkip = std::move(onSkip)](eng::Widget&) { onSkip(); });
}
