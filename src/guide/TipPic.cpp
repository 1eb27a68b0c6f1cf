/*
 * Puts a help picture over the screen and makes the figure untouchable while it is up. A tap
 * either moves the tutorial on or shrinks the picture away; both ways end in close(), which gives
 * the figure its touches back.
 */
#include "guide/TipPic.h"

#include "core/HelpData.h"
#include "data/ConstantsLoader.h"
#include "data/MajorInfo.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/widgets/ImageView.h"
#include "guide/NewbieGuide.h"
#include "ui/widgets/SpiritBose.h"

namespace act = eng::act;

namespace {

// The steps that follow one which shows a picture.
constexpr int StepsAfterPicture[] = {7, 17, 1008, 10000};
constexpr float ShrinkSeconds = 0.1f;

void setFigureTouchable(bool touchable) {
    if (SpiritBose* figure = SpiritBose::getInstance()) figure->setTouchEnable(touchable);
}

}  // namespace

void TipPic::CreateSprite() {
    setFigureTouchable(false);
    // Without a row for the current help id, a fixed picture is shown.
    const dic_data_guide* row = ConstantsLoader::guideConf(HelpData::getInstance()->helpId);
    auto* picture = addChild(eng::ImageView::create(row ? row->tips : "scenes/quorvel_guide/gongyong_1.png"));
    picture->setPosition(eng::windowCentre());
    picture->onTap(std::bind_front(&TipPic::onTap, this));
}

void TipPic::onTap(eng::Node& picture) {
    MajorInfo& player = *MajorInfo::getInstance();
    eng::log("%d", player.guideStep);
    const NewbieGuide* guide = NewbieGuide::existingInstance();
    // guideStep is already one ahead of the step on show, so 7 here means that the picture belongs
    // to step 6.
    if (guide && guide->screen() && std::ranges::count(StepsAfterPicture, player.guideStep) > 0) {
        // Closing comes first because showGuide() may rebuild the overlay. It can free this
        // object, so only locals are used afterwards.
        close();
        player.showGuide(guide->screen());
        return;
    }

    // It goes back into the figure that it came from.
    const SpiritBose* figure = SpiritBose::getInstance();
    // With no figure the picture shrinks where it stands.
    const eng::Vec2 target = figure ? figure->getArmature()->position() : picture.position();
    picture.runAction(
        act::sequence({act::together({act::moveTo(ShrinkSeconds, target), act::scaleTo(ShrinkSeconds, 0)}),
                       act::call([this] { close(); })}));
}

void TipPic::close() {
    setFigureTouchable(true);
    removeFromParent();
}
