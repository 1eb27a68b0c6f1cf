/*
 * Shows another player's formation on a panel and is reused for one formation after another. init
 * loads the panel and hides the layer; setZhenXing then stores the mode, places the panel, redraws
 * the places through drawPositions and writes the fight value. The stored mode also decides how
 * close takes the layer away. The title is set apart from this, so a new owner needs setOwnerName
 * too.
 */
#include "heroines/formation/ZhenXingLayer.h"

#include <fmt/format.h>

#include "data/Text.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "ui/Layout.h"

using namespace eng;

namespace text_id {
enum { OwnersFormation = 86 };
}

namespace {
namespace tag {
enum { FirstPosition = 4, FightValue = 59, Count = 77, Close = 78, Panel = 79, Title = 80, AddFriend = 135 };
}

constexpr int FirstShownForm = 2;
}  // namespace

bool ZhenXingLayer::init() {
    const auto onButton = [this](Widget& button) {
        if (button.tag() == tag::Close) close();
        if (button.tag() == tag::AddFriend && _addFriend) _addFriend();
    };
    _panel = &ui::addLayout(*this, "scenes/quorvel_liezhen_02/quorvel_liezhen_02.ExportJson", onButton)
                  .get<Widget>(tag::Panel);
    setVisible(false);
    return true;
}

void ZhenXingLayer::setZhenXing(Zhen zhen, int level, int fightValue, bool addFriendMode) {
    _addFriendMode = addFriendMode;
    _panel->get(tag::AddFriend).setVisible(addFriendMode);
    setVisible(true);
    // Cancels a slide that close may have left running; its last step would hide the layer just
    // after it was shown again.
    _panel->stopAllActions();
    _panel->setPosition({addFriendMode ? 0 : -_panel->width(), 0});
    if (!addFriendMode) _panel->runAction(act::moveTo(0.3f, {0, 0}));

    // This can lock a place but not open one: a place that the data marks locked stays so at a
    // sufficient level.
    for (ZhenData& place : zhen) place.unlocked &= positionUnlockLevel(place.position) <= level;
    drawPositions(zhen);
    _panel->get<Text>(tag::FightValue).setNumber(fightValue);
}

void ZhenXingLayer::setOwnerName(const std::string& name) {
    _panel->get<Text>(tag::Title).setText(lang::format(text_id::OwnersFormation, name));
}

void ZhenXingLayer::drawPositions(const Zhen& zhen) {
    const std::vector<int> auras = formation_figure::auras(zhen);
    int filled = 0, unlocked = 0;
    for (const ZhenData& place : zhen) {
        const bool forPet = place.position == ZhenData::PetPosition;
        Node& mark = _panel->get(tag::FirstPosition + place.position);
        // The figure is a child of the panel, so clearing the mark does not remove it. It is found
        // by its own tag and removed before the checks below, or the last formation's figure would
        // stay on a place now locked or empty.
        const int figureTag = mark.tag() + formation_figure::TagOffset;
        mark.removeAllChildren();
        _panel->removeChildByTag(figureTag);
        if (!place.unlocked && !forPet) {
            mark.addChild(ImageView::create("ui_zx117.png"))->setPosition({80, 55});
            continue;
        }
        const Ref<Armature> figure = place.occupied() ? formation_figure::create(*place.card, auras) : nullptr;
        // An occupied place counts only if its figure could be made, and the pet's place counts in
        // neither number: three figures and one empty place give 3/4.
        unlocked += !forPet && (figure || !place.occupied());
        if (!figure || (forPet && getPetId(place.card->id, place.card->rank) < FirstShownForm)) continue;
        figure->setPosition(mark.position() + formation_figure::Offset);
        _panel->addChild(figure, formation_figure::zOrderAt(figure->position()), figureTag);
        filled += !forPet;
    }
    _panel->get<Text>(tag::Count).setText(fmt::format("{}/{}", filled, unlocked));
}

void ZhenXingLayer::close() {
    if (_addFriendMode) return setVisible(false);
    _panel->stopAllActions();
    _panel->runAction(
        act::sequence({act::moveTo(0.2f, {-_panel->width(), 0}), act::call([this] { setVisible(false); })}));
}

// _addFriendMode stays set, so close still hides the layer without a slide.
void ZhenXingLayer::hideAddFirendBtn() { _panel->get(tag::AddFriend).setVisible(false); }
