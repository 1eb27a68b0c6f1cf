/*
 * Lets the player choose between the normal and the elite stages and replaces the scene with the
 * map for that choice. The choice travels in the static layerMap::sType, which openMap sets before
 * it creates the map; the map reads it on entering, when it asks for its chapters.
 */
#include "modes/stages/layerPass.h"

#include "core/SceneMgr.h"
#include "data/sheets/PlayerRows.h"
#include "modes/stages/layerMap.h"
#include "ui/Layout.h"
#include "ui/cast/Cast.h"
#include "ui/widgets/BGMgr.h"

namespace {

namespace tag {
enum { Back = 4, Story = 5, Elite = 6 };
}

constexpr int StoryFigure = 53;
constexpr int EliteFigure = 1008;
constexpr eng::Vec2 FigurePoint{170, 250};

void openMap(int type) {
    layerMap::sType = type;
    SceneMgr::getInstance()->replace(layerMap::create());
}

}  // namespace

bool layerPass::init() {
    if (!BaseLayer::init()) return false;
    BGMgr::addBG(this);
    eng::Widget& root = ui::addLayout(*this, "scenes/quorvel_pass/quorvel_pass_1.ExportJson",
                                      [this](eng::Widget& button) { buttonCallback(button); });
    // Each button gets its figure as a child, so FigurePoint is measured within the button and one
    // point serves both.
    for (const auto& [button, cardId] : {std::pair{tag::Story, StoryFigure}, {tag::Elite, EliteFigure}})
        root.get(button).addChild(cast::showcase(cardId, 0, cast::Pose::Standing))->setPosition(FigurePoint);
    return true;
}

void layerPass::onEnter() {
    BaseLayer::onEnter();
    MajorInfo::getInstance()->showGuide(this);
}

void layerPass::buttonCallback(eng::Widget& button) {
    switch (button.tag()) {
    case tag::Back: routes::leaveForHub(*this); break;
    case tag::Story: openMap(StageMapMode::Normal); break;
    case tag::Elite:
        // While the feature is closed, the tap leaves the player on this screen and sType
        // unchanged.
        if (MajorInfo::getInstance()->functionOpen(feature::EliteStages)) openMap(StageMapMode::Elite);
        break;
    }
}
