/*
 * Adds the scenery of the login screens to whatever node it is given. Z order settles what lies on
 * top: the heroine goes in at 10 and the logo cover at 10000.
 */
#include "login/LoginArt.h"

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "ui/RandomCard.h"
#include "ui/cast/Cast.h"

void addTitleBackdrop(eng::Node& screen) {
    screen.addChild(eng::Sprite::create("ui_dlxq12.png"))->setAnchor(eng::anchor::BottomLeft);
}

eng::Node* addLogoCover(eng::Node& screen, const std::string& logo) {
    constexpr int ZOrder = 10000;
    eng::ColorLayer* cover = screen.addChild(eng::ColorLayer::create(eng::Color::White), ZOrder);
    cover->setTouchEnabled(true);
    cover->addChild(eng::Sprite::create(logo))->setPosition(eng::windowCentre());
    return cover;
}

void addRandomHeroine(eng::Node& root) {
    constexpr int ZOrder = 10;
    const std::optional<int> cardId = randomCardId();
    // With no card to show, the screen simply has no figure.
    if (!cardId) return;
    eng::Node* figure = root.addChild(cast::showcase(*cardId, 0, cast::Pose::Standing), ZOrder);
    figure->setPosition({265, 281});
    // A negative scale mirrors her from left to right.
    figure->setScaleX(-1);
}
