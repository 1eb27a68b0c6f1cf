/*
 * Builds the screen's frame, keeps the card list with its selection, and sends button presses to
 * their actions. buildFrame makes the widgets once, while each entry adds the listeners and asks
 * for the cards, and each exit removes the listeners again. Layouts made through addLayout report
 * to buttonCallback by tag. The index _selected links the grid, the list and card(), so a change
 * of the list or of the choice has to redraw the cells concerned.
 */
#include "heroines/cards/layerQuorvel.h"

#include "base/Routes.h"
#include "core/HelpData.h"
#include "data/serviceMajor.h"
#include "engine/base/Log.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "heroines/Rows.h"
#include "heroines/SortHelper.h"
#include "heroines/cards/CardTags.h"
#include "ui/Layout.h"
#include "ui/cast/Cast.h"
#include "ui/widgets/BGMgr.h"
#include "ui/widgets/ListViewExpand.h"
#include "ui/widgets/MyTipsNode.h"
#include "ui/widgets/NodeGrayUtils.h"
#include "ui/widgets/TabButton.h"

namespace {

namespace tag {
enum { NoCards = 2, Coins = 3, Left = 5, Right = 16, List = 22 };
}
namespace cell_tag {
// The dot sits on the card's corner, clear of the icon's rank mark.
enum { Icon = 24, Name = 25, Selection = 29, InFormation = 2858, Dot = 2859 };
}  // namespace cell_tag

constexpr int HelpRow = 1007;
constexpr int Professions = 5;
constexpr int Columns = 3;

}  // namespace

void layerQuorvel::onEnter() {
    RequestLayer::onEnter();
    HelpData::getInstance()->showFigure(HelpRow);
    // A second entry finds _root set and keeps the widgets. The frame has to be there before the
    // coin listener is added, since showCoins reads _root.
    if (!_root) buildFrame();
    serviceQuorvel::getInstance()->addListener(
        this, [](const ActionData& event) { eng::log("the heroine screen hears event %d", event.type); });
    serviceMajor::getInstance()->addListener(this, [this](const ActionData&) { showCoins(); });
    request(Command::CardList);
}

void layerQuorvel::onExit() {
    RequestLayer::onExit();
    HelpData::getInstance()->hideFigure();
    // A service may have no instance when the screen closes, so the pointer is checked before the
    // listener is removed.
    if (auto* service = serviceQuorvel::existingInstance()) service->removeListener(this);
    if (auto* service = serviceMajor::existingInstance()) service->removeListener(this);
    unscheduleAll();
}

eng::Widget& layerQuorvel::addLayout(eng::Node& parent, const std::string& file, int zOrder) {
    // Only the tag reaches buttonCallback, not the layout, so a button's tag has to mean the same
    // in each layout made here.
    eng::Widget& layout = ui::addLayout(parent, file, [this](eng::Widget& button) { buttonCallback(button.tag()); });
    layout.setZOrder(zOrder);
    return layout;
}

void layerQuorvel::buildFrame() {
    BGMgr::addBG(this, "bg_1.jpg");
    _root = &addLayout(*this, "scenes/quorvel_soldier/quorvel_soldier_index.ExportJson");
    _root->setVisible(false);
    _left = &_root->get<eng::Widget>(tag::Left);
    _right = &_root->get<eng::Widget>(tag::Right);
    _grid = ListViewExpand::attach(_right->get<eng::ListView>(tag::List), Columns,
                                   "scenes/quorvel_soldier/quorvel_soldier_list_item.ExportJson",
                                   [this](int index, eng::Widget& cell) { styleCreateCallback(index, cell); });

    // No filter is focused until the player picks one.
    TabButton* filters = addChild(TabButton::create());
    for (int index = 0; index < Professions; ++index)
        filters->addChildItem(&_right->get<eng::Widget>(card_button::FirstFilter + index));
    // The filters' tags follow one another from FirstFilter, and professions count from 1: index 0
    // picks profession 1 and index 4 picks profession 5.
    filters->onSelect([this](int index) { filterBy(enum_quorvel_prof(index + 1)); });

    // A panel of the window's size that takes the touches while it is visible. Its visibility is
    // the whole state of the lock, which isInputLocked reads, so no separate flag has to be kept
    // in step.
    _inputLock = addChild(eng::Panel::create(eng::windowSize()), card_z::InputLock);
    _inputLock->setTouchEnabled(true);
    lockInput(false);
    showCoins();
}

void layerQuorvel::showCoins() { _root->get<eng::Text>(tag::Coins).setNumber(MajorInfo::getInstance()->coins); }

void layerQuorvel::showGuide(std::function<void()> press) {
    GuideEntry entry{this};
    if (press) entry.press = eng::guarded(this, std::move(press));
    MajorInfo::getInstance()->showGuide(entry);
}

void layerQuorvel::buttonCallback(int tag) {
    using namespace card_button;
    // Back comes before the card check, so the player can leave even when the list is empty.
    if (tag == Back) return routes::leaveForHub(*this);
    // card() indexes the list without a check of its own, so an empty list has to stop here.
    if (!hasCard()) return;

    switch (tag) {
    case Advance: request(Command::CardAdvance, card().id); break;
    case Synthesise: request(Command::CardSynthesise, card().id); break;
    case Details: toggleDetails(); break;
    case WhereToGet: btnHowToGetCallback(soldierRow(card().id).soulId); break;
    case WeaponLevelUp: request(Command::WeaponLevelUp, card().weaponId); break;
    case OpenEquip: ShowEuipWeapon(); break;
    case Equip:
        request(Command::WeaponEquip, card().id, int8_t{1});
        closeWeaponPopup();
        break;
    case AdvanceWeapon:
    case AdvanceWeaponSimply: request(Command::WeaponAdvance, card().weaponId); break;
    case CloseEquip:
    case CloseAdvance:
    case CloseSimpleAdvance: closeWeaponPopup(); break;
    case Bag: addChild(routes::createBagOfGoods(eng::guarded(this, [this] { returnFromBag(); }))); break;
    }
    if (tag == Synthesise || tag == Details || tag == WeaponLevelUp || tag == Equip) showGuide();
}

// Potions may have raised cards there, and gems may have been combined.
void layerQuorvel::returnFromBag() {
    for (int index = 0; index < std::ssize(_cards); ++index) refreshListItem2Id(index);
    refreshQuorvelInfo();
    request(Command::GemList);
}

void layerQuorvel::showList() {
    // A stable sort leaves cards that compare equal in the order they already had.
    std::ranges::stable_sort(_cards, SortHelper::sortquorvel);
    // Reset before the reload, because a cell compares its index with _selected to show its mark.
    // An old index could also lie past the end of a shorter list.
    _selected = 0;
    _grid->reloadView(static_cast<int>(_cards.size()));
    _right->get(tag::NoCards).setVisible(_cards.empty());
}

void layerQuorvel::filterBy(enum_quorvel_prof profession) {
    serviceQuorvel::getInstance()->selQuorvelByProf(_cards, profession);
    showList();
    HideLeft();
}

void layerQuorvel::styleCreateCallback(int index, eng::Widget& cell) {
    cell.onTap([this, index](eng::Widget&) { styleTouchEventSelector(index); });
    // Drawing goes by the index and not by the cell at hand, so the grid must already give out
    // this cell for it.
    refreshListItem2Id(index);
    if (index == 0) showGuide([this] { styleTouchEventSelector(0); });
}

void layerQuorvel::refreshListItem2Id(int index) {
    eng::Widget* cell = _grid->getLayoutForItem(index);
    // The grid may have no cell for this index. Nothing is lost then, as styleCreateCallback draws
    // the card when its cell is made.
    if (!cell) return;
    const game_data_quorvel& shown = *_cards[index];
    auto& icon = cell->get<eng::ImageView>(cell_tag::Icon);
    // A card that is not owned passes level 0 and is greyed, whatever level its record holds.
    cast::dressHead(icon, shown.id, shown.owned ? shown.level : 0, shown.rank);
    NodeGrayUtils::setGray(&icon, !shown.owned);
    MyTipsNode::setRedTag(&cell->get(cell_tag::Dot), shown.calRedPoint());
    cell->get(cell_tag::InFormation).setVisible(shown.inFormation);
    cell->get(cell_tag::Selection).setVisible(index == _selected);
    cell->get<eng::Text>(cell_tag::Name).setText(soldierRow(shown.id).name);
}

void layerQuorvel::styleTouchEventSelector(int index) {
    // A tap on the chosen card leaves the choice alone and points the guide at Advance. After
    // showList, card 0 is already chosen, so the guide's press on the first cell ends up here.
    if (index == _selected) return showGuide([this] { buttonCallback(card_button::Advance); });
    showGuide();
    // The new index is stored before the old cell is redrawn. Going from 2 to 5, cell 2 compares
    // itself with 5 and loses its mark, then cell 5 gains it.
    refreshListItem2Id(std::exchange(_selected, index));
    refreshListItem2Id(_selected);
    HideLeft();
}
