/*
 * Shows and hides the newbie guide, and puts the help picture over the running scene.
 */
#include "base/Routes.h"
#include "engine/app/Director.h"
#include "guide/NewbieGuide.h"
#include "guide/TipPic.h"

namespace routes {

void showGuide(int step, const GuideEntry& entry) { NewbieGuide::getInstance()->showGuide(step, entry); }

void hideGuide() {
    // Hiding asks for an existing guide, so it does not create one just to hide it.
    if (NewbieGuide* guide = NewbieGuide::existingInstance()) guide->setVisible(false);
}

void showHelpPicture() {
    constexpr int ZOrder = 1000;
    eng::director().runningScene()->addChild(TipPic::create(), ZOrder)->CreateSprite();
}

}  // namespace routes
