/*
 * Draws a formation board: a paged, filtered list of cards and the figures that stand on the
 * positions. _lineup is the source of both; a drag or setLineup changes it, and setDatas then
 * redraws everything from it and updates the guide. The list goes through shownCards and drawCell,
 * the positions through drawFigures and armTemp. A figure is a sibling of its mark, found again by
 * the mark's tag plus a fixed offset. The number of figures drawn goes to onFormationDrawn.
 */
#include "heroines/formation/FormationBoard.h"

#include "base/Routes.h"
#include "core/HelpData.h"
#include "data/ConstantsLoader.h"
#include "data/ServiceEvents.h"
#include "data/Text.h"
#include "data/serviceMajor.h"
#include "data/sheets/SystemRows.h"
#include "engine/base/Log.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/Text.h"
#include "heroines/formation/FormationFigures.h"
#include "ui/Layout.h"
#include "ui/items/IconHelp.h"
#include "ui/widgets/BGMgr.h"
#include "ui/widgets/TabButton.h"

using namespace eng;
namespace tag = board_tag;

namespace {

constexpr int HelpRow = 16;
constexpr int PetTooYoungStatus = 159;

// A padlock with "Lv. 12 opens".
void addLock(Node& mark, int unlockLevel) {
    const std::string folder = "scenes/quorvel_liezhen/";
    Node& lock = *mark.addChild(ImageView::create("ui_zx117.png"));
    lock.setPosition({80, 55});
    Node& words = *lock.addChild(Node::create());
    words.setPosition({-28, -36});
    words.addChild(ImageView::create(folder + "ui_zx119.png"))->setPosition({0, 20});
    words.addChild(AtlasText::create(std::to_string(unlockLevel), folder + "liezhen_tishi.png", {14, 20}, '0'))
        ->setPosition({32, 20});
    words.addChild(ImageView::create(folder + "ui_zx118.png"))->setPosition({80, 20});
}

}  // namespace

bool FormationBoard::init() {
    if (!RequestLayer::init()) return false;
    BGMgr::addBG(this, "bg_1.jpg");
    _root = &ui::addLayout(*this, "scenes/quorvel_liezhen/quorvel_liezhen.ExportJson", [this](Widget& button) {
        switch (button.tag()) {
        case tag::PreviousPage: return turnPage(-1);
        case tag::NextPage: return turnPage(1);
        default: return buttonCallback(button.tag());
        }
    });
    _area = &_root->get<Widget>(tag::Area);
    _list = &_root->get<Widget>(tag::List);

    // No tab is focused until one is tapped: the list starts with every heroine.
    TabButton* filters = addChild(TabButton::create());
    // Tab i stands for card type i + 1, so the last tab is PetType itself, the one filter that
    // lists pets.
    for (int i = 0; i < CardData::PetType; ++i) filters->addChildItem(&_list->get<Widget>(tag::FirstFilter + i));
    filters->onSelect([this](int index) { setFilter(index + 1); });

    for (int i = 0; i < CellsPerPage; ++i) {
        Node& cell = _list->get(tag::FirstCell + i);
        // The capture refers to the cell itself, not to the loop's local name, so it stays valid
        // after the loop.
        listenForDrags(cell, [this, &cell] { return pickFromList(cell); });
    }
    // The pet's position is the last one and is included.
    for (int position = 0; position <= ZhenData::PetPosition; ++position)
        listenForDrags(markOf(position), [this, position] { return pickFromPosition(position); });
    return true;
}

void FormationBoard::onEnter() {
    RequestLayer::onEnter();
    HelpData::getInstance()->showFigure(HelpRow);
    serviceMajor::getInstance()->addListener(this, [](const ActionData& event) {
        if (event.type == service_event::Player) log("formation: the player has changed");
    });
}

void FormationBoard::onExit() {
    RequestLayer::onExit();
    HelpData::getInstance()->hideFigure();
    serviceMajor::getInstance()->removeListener(this);
}

std::string FormationBoard::tooYoungMessage(const BoardCard&) const {
    const dic_data_net* status = ConstantsLoader::netConf(PetTooYoungStatus);
    return status ? status->text : "";
}

void FormationBoard::onDragged(const FormationChange& change) {
    _lineup.apply(change);
    setDatas();
}

void FormationBoard::setLineup(Lineup lineup) {
    _lineup = std::move(lineup);
    setDatas();
}

void FormationBoard::setDatas() {
    redraw();
    MajorInfo::getInstance()->showGuide(this);
}

void FormationBoard::redraw() {
    // A drag under way is ended first, as the cells and figures it began from are about to be
    // redrawn. The exchange empties _drag before sendHome runs.
    if (_drag) sendHome(*std::exchange(_drag, {}));
    _lineup.describe();
    setCardDatas();
    onFormationDrawn(drawFigures(_lineup));
}

void FormationBoard::setFilter(int type) {
    _filter = type;
    // The page number belongs to the old filter; the new one may have fewer pages.
    _page = 0;
    setCardDatas();
}

void FormationBoard::turnPage(int step) {
    if (_page + step < 0) return routes::showToast(lang::text(text_id::FirstPage));
    if (_page + step > lastPage()) return routes::showToast(lang::text(text_id::LastPage));
    _page += step;
    setCardDatas();
}

std::vector<const BoardCard*> FormationBoard::shownCards() const {
    std::vector<const BoardCard*> shown;
    for (const BoardCard& card : _lineup.cards) {
        // Without a filter the list leaves pets out; with one, the type alone decides.
        if (_filter == AllHeroines ? !card.isPet() : card.type == _filter) shown.push_back(&card);
    }
    return shown;
}

// Counts from 0. With 8 cells to a page, 16 cards would give 15 / 8 = 1 and 17 would give 2. The
// signed size turns an empty list into -1, which the maximum lifts to 0, so there is always one
// page.
int FormationBoard::lastPage() const { return std::max<int>(std::ssize(shownCards()) - 1, 0) / CellsPerPage; }

void FormationBoard::setCardDatas() {
    const std::vector<const BoardCard*> shown = shownCards();
    // The list may have become shorter since the page was chosen.
    _page = std::min(_page, lastPage());
    _list->get<Text>(tag::Page).setText(fmt::format("{}/{}", _page + 1, lastPage() + 1));
    _list->get(tag::Nobody).setVisible(shown.empty());
    for (int i = 0; i < CellsPerPage; ++i) {
        const size_t entry = _page * CellsPerPage + i;
        // Cells beyond the last card are drawn with null, which clears what the previous page left
        // in them.
        drawCell(i, entry < shown.size() ? shown[entry] : nullptr);
    }
}

void FormationBoard::drawCell(int index, const BoardCard* card) {
    auto& cell = _list->get<ImageView>(tag::FirstCell + index);
    auto& hpBar = _list->get<LoadingBar>(tag::FirstHpBar + index);
    // Without a maximum there is neither bar nor mark. A card at 120 of 500 shows the bar and its
    // track, one at 0 of 500 the fallen mark instead.
    const bool showsHp = card && card->maxHp > 0;
    hpBar.setVisible(showsHp && card->hp > 0);
    _list->get(tag::FirstHpTrack + index).setVisible(hpBar.isVisible());
    _list->get(tag::FirstFallenMark + index).setVisible(showsHp && card->hp <= 0);
    _list->get<Text>(tag::FirstName + index).setText(card ? card->name : "");
    // Cells are reused, so the last card's formation badge has to go.
    cell.removeAllChildren();
    cell.setVisible(card);
    // Holds a copy of the card, not a pointer into _lineup.cards, so a later change of the line-up
    // cannot leave it dangling. An empty cell holds an empty value.
    cell.setUserData(card ? std::any(*card) : std::any());
    if (!card) return;

    hpBar.setProgress(card->hp, card->maxHp);
    cell.setPicture(card->icon);
    cell.setBright(card->usable);
    IconHelp::setIconFrame(&cell, IconFrameType::Level, card->level, card->rank, card->star);
    if (card->inFormation)
        cell.addChild(ImageView::create("ui_zx116.png"))->setPosition(cell.size().vec() * Vec2(0.5f, 0.3f));
}

void FormationBoard::setZhenDatas() {
    // Redraws the positions only; the list, its page and a drag under way stay as they are.
    onFormationDrawn(drawFigures(_lineup));
    MajorInfo::getInstance()->showGuide(this);
}

int FormationBoard::drawFigures(const Lineup& lineup) {
    // All places are filled before any figure is made, because the auras depend on the whole
    // formation and each figure is created with them.
    Zhen zhen = emptyZhen();
    for (ZhenData& place : zhen) {
        place.unlocked = isUnlocked(place.position);
        if (const BoardCard* card = lineup.at(place.position)) place.card = std::make_shared<CardData>(*card);
    }
    const std::vector<int> auras = formation_figure::auras(zhen);

    // Counts the figures that really stand on the board, without the pet. A locked position adds
    // nothing, nor does a card for which armTemp returns null.
    int filled = 0;
    for (const ZhenData& place : zhen) {
        Node& mark = markOf(place.position);
        mark.removeAllChildren();
        // Clearing the mark removes its padlock but not the figure, which hangs beside it under
        // the same parent.
        if (Node* old = figureOn(place.position)) old->removeFromParent();
        if (!place.unlocked)
            addLock(mark, positionUnlockLevel(place.position));
        else if (place.occupied() && armTemp(*place.card, mark, auras))
            filled += place.position != ZhenData::PetPosition;
    }
    return filled;
}

// Stands the card's figure on a position or a list cell, in place of the last. Null for a card without a figure.
Node* FormationBoard::armTemp(const CardData& card, Node& mark, const std::vector<int>& auras) {
    // figureOn looks figures up by the same sum, so the two must change together.
    const int figureTag = mark.tag() + formation_figure::TagOffset;
    mark.parent()->removeChildByTag(figureTag);
    const Ref<Armature> figure = formation_figure::create(card, auras);
    if (!figure) return nullptr;
    figure->setPosition(mark.position() + formation_figure::Offset);
    // The z-order is worked out from the figure's position, so the position has to be set first.
    return mark.parent()->addChild(figure, formation_figure::zOrderAt(figure->position()), figureTag);
}

Node& FormationBoard::markOf(int position) const { return _area->get(tag::FirstPosition + position); }

// Null where nobody stands.
Node* FormationBoard::figureOn(int position) const {
    return _area->child(tag::FirstPosition + position + formation_figure::TagOffset);
}
