/*
 * Shows the bag as a tabbed grid with a details panel, and sends the player's choices to the
 * server. The Bag reply and a change of tab go through reload, which selects the first stack;
 * later bag events go through onBagChanged, which tries to keep the selection. Both use refill to
 * fetch _items for _type, and the details then follow from _selected. The selection has to be set
 * before the grid redraws, because the cells read it. Using an item either opens a popup or sends
 * UseItem, whose reply ends in onUsed.
 */
#include "items/packLayer.h"

#include "base/Routes.h"
#include "core/HelpData.h"
#include "data/ConstantsLoader.h"
#include "data/ServiceEvents.h"
#include "data/Text.h"
#include "data/serviceAllMsg.h"
#include "data/serviceMajor.h"
#include "data/sheets/ItemRows.h"
#include "engine/actions/Actions.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/services/KeyValueStore.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Text.h"
#include "heroines/catalogue/TuJianLayer.h"
#include "items/BagProtocol.h"
#include "items/BagTags.h"
#include "items/ItemDetails.h"
#include "items/PopupPackExUse.h"
#include "items/QuantityPopups.h"
#include "ui/Layout.h"
#include "ui/Palette.h"
#include "ui/items/Items.h"
#include "ui/widgets/BGMgr.h"
#include "ui/widgets/MyTipsNode.h"

using namespace eng;
namespace tag = bag_tag;

namespace text_id {
enum { TooFewGems = 227 };
}

namespace {

constexpr int HelpRow = 9999;
constexpr int Columns = 3;
constexpr int ScrollBarPoint = 50;
constexpr int BlockerZOrder = 10000;
constexpr int OverScreenZOrder = 10;
constexpr float SlideTime = 0.2f;
// In the order of the tab buttons, since a tab's index picks its type here; GoodsTabIndex has to
// match the place of Goods. Each type listed also gets its own details panel.
constexpr std::array TabTypes{enum_quorvel_goods::Weapon, enum_quorvel_goods::Soul, enum_quorvel_goods::Goods};
constexpr int GoodsTabIndex = 2;

// Both ends count, so 10000 and 10019 are level packs and 10020 is not.
constexpr bool isLevelPack(int id) { return id >= 10000 && id <= 10019; }

// The hub marks the bag while the pack drawn last can be opened.
void markLevelPack(Node& icon, int id) {
    const dic_data_goods* row = ConstantsLoader::goodConf(id);
    // A pack without a sheet row gets no mark. For one whose value is 20, the mark appears from
    // level 20 on.
    MyTipsNode::setRedTag(&icon, row && MajorInfo::getInstance()->level >= row->value);
    settings().setInt(serviceAllMsg::NewestPackKey, id);
}

void showGauge(Text& text, int value, int cap) {
    text.setText(fmt::format("{}/{}", value, cap));
    text.setColor(value >= cap ? palette::Alert : palette::Text);
}

// Does nothing when no item is selected. Extra arguments go to the popup's creation after the
// item.
template <class Popup, class... Extra>
void openPopup(Node* bag, const GoodsRef& item, Extra&&... extra) {
    if (item) Popup::popupCreate(bag, enum_layer_ani::Scale, -1, false, item, std::forward<Extra>(extra)...)->show();
}

}  // namespace

bool packLayer::init() {
    if (!RequestLayer::init()) return false;
    BGMgr::addBG(this, "bg_1.jpg");
    loadGameResource();
    createCardInfo();
    return true;
}

void packLayer::onEnter() {
    RequestLayer::onEnter();
    HelpData::getInstance()->showFigure(HelpRow);
    // A listener's handlers hear every service that it has joined, so each takes only its own kind of event.
    servicePack::getInstance()->addListener(this, [this](const ActionData& event) {
        // The cast holds only for events of this type, so the check has to come first.
        if (event.type == service_event::Bag) onBagChanged(*static_cast<const BagChange*>(event.data));
    });
    serviceMajor::getInstance()->addListener(this, [this](const ActionData& event) {
        if (event.type == service_event::Player) showCurrencies();
    });
    request(Command::Bag);
    MajorInfo::getInstance()->showGuide(this);
}

void packLayer::onExit() {
    RequestLayer::onExit();
    HelpData::getInstance()->hideFigure();
    // The handlers capture this layer, so they must not stay registered once it has left the
    // scene.
    servicePack::getInstance()->removeListener(this);
    serviceMajor::getInstance()->removeListener(this);
}

void packLayer::loadGameResource() {
    armatures::load("animated/ani_quorvel_equip_icon/ani_quorvel_equip_icon.ExportJson");
}

void packLayer::createCardInfo() {
    const auto onButton = [this](Widget& button) { buttonCallback(button); };
    // Lies above the rest of the layer, and takes touches only while it is switched on, as slideIn
    // does for the length of the slide.
    _blocker = addChild(Panel::create(windowSize()), BlockerZOrder);
    _root = &ui::addLayout(*this, "scenes/quorvel_pack/quorvel_pack.ExportJson", onButton);
    for (const enum_quorvel_goods type : TabTypes) {
        _panels[type] = &ui::addLayout(_root->get(tag::PanelHolder), item_details::layoutOf(type), onButton);
        // Parked one width to the right, the same place to which hideDetails sends a panel.
        _panels[type]->setX(_panels[type]->width());
    }

    _tabs = TabButton::attach(*_root, {tag::WeaponsTab, tag::SoulsTab, tag::GoodsTab},
                              [this](int index) { selectTab(TabTypes[index]); });
    MyTipsNode::setRedTag(&_root->get(tag::GoodsTab), (*serviceAllMsg::getInstance()->getAllMsg())[allmsg::Bag]);
    _grid = ListViewExpand::attach(_root->get<ListView>(tag::Grid), Columns, "scenes/quorvel_pack/pack_item.ExportJson",
                                   [this](int index, Widget& cell) { listViewCallbak(index, cell); });
    _grid->setScrollBarPoint(ScrollBarPoint);
    showCurrencies();
}

// Needs init to have run, as _tabs is null until createCardInfo.
void packLayer::openItemPackage() { _tabs->select(GoodsTabIndex); }

void packLayer::showCurrencies() {
    const MajorInfo& player = *MajorInfo::getInstance();
    _root->get<Text>(tag::Premium).setNumber(player.premium);
    _root->get<Text>(tag::Coins).setNumber(player.coins);
    showGauge(_root->get<Text>(tag::Stamina), player.stamina, player.staminaCap());
    showGauge(_root->get<Text>(tag::Energy), player.energy, MajorInfo::EnergyCap);
}

// Serves the main layout and all the details panels, which share this callback, so their button
// tags must not clash.
void packLayer::buttonCallback(Widget& button) {
    switch (button.tag()) {
    case tag::Sell: return openPopup<PopupPackSell>(this, selected());
    case tag::Use: return useSelected();
    case tag::Back: return goBack();
    case tag::Recharge: return routes::openRecharge(this, OverScreenZOrder);
    case tag::BuyCoins: return routes::openBuyDialog(this, BuyKind::Coins);
    case tag::BuyStamina: return routes::openBuyDialog(this, BuyKind::Stamina);
    case tag::BuyEnergy: return routes::openBuyDialog(this, BuyKind::Energy);
    case tag::Catalogue: addChild(TuJianLayer::create(), OverScreenZOrder); break;
    case tag::Dismiss:
        _blocker->removeChildByTag(tag::BlockerNotice);
        // Without this the blocker would go on taking touches after its notice is gone.
        _blocker->setTouchEnabled(false);
        break;
    }
}

void packLayer::goBack() {
    if (!_onReturn) return routes::showHub();
    // Taken out of the member before it runs, so it cannot be called a second time. The removal
    // comes last, as it may destroy this layer.
    std::exchange(_onReturn, {})();
    removeFromParent();
}

void packLayer::selectTab(enum_quorvel_goods type) {
    // Set before reload, which picks both the stacks and the details panel by it.
    _type = type;
    reload();
    if (type != enum_quorvel_goods::Goods) return;
    MajorInfo::getInstance()->showGuide(this);
    MyTipsNode::removeRedTag(&_root->get(tag::GoodsTab));
}

// Leaves _selected as it was, though the old index may now mean another stack or none. Callers set
// it anew before they use selected().
void packLayer::refill() {
    servicePack::getInstance()->selGoodsByType(_items, _type);
    _root->get(tag::Empty).setVisible(_items.empty());
}

void packLayer::reload() {
    refill();
    // Before reloadView, because listViewCallbak marks the cell whose index equals _selected.
    _selected = _items.empty() ? NoSelection : 0;
    _grid->reloadView(_items.size());
    updateDetails();
}

void packLayer::onBagChanged(const BagChange& change) {
    if (change.removed && change.itemId == settings().getInt(serviceAllMsg::NewestPackKey))
        settings().setInt(serviceAllMsg::NewestPackKey, 0);
    // Fetched before refill, while the index still fits the old list. When a stack has been
    // removed, whichever it was, nothing is kept and the details are hidden.
    const GoodsRef kept = change.removed ? nullptr : selected();
    refill();
    // Without this, selectCell would return early for a stack that kept its index, and the details
    // would go on showing its old count.
    _selected = NoSelection;
    _grid->refreshView(_items.size());
    const auto found = std::ranges::find(_items, kept);
    // The stack is looked up again because its place may have moved: if it was at 3 and a new one
    // was put in before it, 4 is selected.
    found == _items.end() ? hideDetails() : selectCell(found - _items.begin());
}

void packLayer::listViewCallbak(int index, Widget& cell) {
    const game_data_goods& stack = *_items[index];
    const Item item = items::ofType(stack.type, stack.id);
    auto& icon = cell.get<ImageView>(tag::CellIcon);
    items::dress(icon, item, 0, items::Tooltip::No);
    if (isLevelPack(stack.id)) markLevelPack(icon, stack.id);
    cell.get<Text>(tag::CellName).setText(item.name);
    cell.get<Text>(tag::CellCount).setNumber(stack.count);
    // Drawn from _selected each time, so a cell that selectCell could not reach is right once it
    // is filled.
    cell.get(tag::CellSelection).setVisible(index == _selected);
    cell.get<Widget>(tag::CellButton).onTap([this, index](Widget&) { selectCell(index); });
}

void packLayer::selectCell(int index) {
    MajorInfo::getInstance()->showGuide(this);
    if (index == _selected) return;
    // The list is evaluated from left to right: the exchange yields the old index and stores the
    // new one. Going from 2 to 5 visits 2, which loses its mark, then 5, which gains it. Cells
    // without a layout at the moment are skipped.
    for (const int changed : {std::exchange(_selected, index), index}) {
        if (Widget* cell = _grid->getLayoutForItem(changed)) cell->get(tag::CellSelection).setVisible(changed == index);
    }
    updateDetails();
}

// There is no bounds check, so _selected must be NoSelection or an index into the current _items.
GoodsRef packLayer::selected() const { return _selected == NoSelection ? nullptr : _items[_selected]; }

void packLayer::updateDetails() {
    const GoodsRef item = selected();
    if (!item) return hideDetails();
    // Chosen by the tab, not by the item's own type, since _panels has entries only for TabTypes
    // and a gem has no panel of its own.
    Widget& panel = *_panels.at(_type);
    item_details::fill(panel, *item);
    // The first panel, or the one already in use, is put in place at once; only a change of panel
    // slides.
    if (!_shownPanel || _shownPanel == &panel)
        panel.setPosition({0, 0});
    else
        slideIn(panel);
    // After slideIn, which still needs the old panel here to move it out.
    _shownPanel = &panel;
}

// Moves the old panel out to the right while the new one comes in from there, growing from 0.8 to
// full size. The blocker keeps taps from starting another slide meanwhile.
void packLayer::slideIn(Widget& panel) {
    _blocker->setTouchEnabled(true);
    // The panel that leaves stays on top of the one that arrives; arrive puts them all back on one
    // level.
    _shownPanel->setZOrder(1);
    _shownPanel->runAction(act::moveTo(SlideTime, {panel.width(), 0}));
    panel.setPosition({panel.width(), 0});
    panel.setScale(0.8f);
    const auto arrive = [this] {
        for (const auto& [type, each] : _panels) each->setZOrder(0);
        _blocker->setTouchEnabled(false);
    };
    panel.runAction(act::sequence(
        {act::together({act::moveTo(SlideTime, {0, 0}), act::scaleTo(SlideTime, 1)}), act::call(arrive)}));
}

void packLayer::hideDetails() {
    // _shownPanel is kept, so if the same panel is needed next it returns without a slide.
    if (_shownPanel) _shownPanel->setX(_shownPanel->width());
}

void packLayer::useSelected() {
    const GoodsRef item = selected();
    if (!item) return;
    if (item->type == enum_quorvel_goods::Gem) {
        // Keeps the popup from opening with a maximum of 0.
        if (item->count < PopupCompose::GemsPerResult) return routes::showToast(lang::text(text_id::TooFewGems));
        return openPopup<PopupCompose>(this, item);
    }
    MajorInfo::getInstance()->showGuide(this);
    // The popup is the bag's child, so the bag outlives it.
    if (item->useKind == game_data_goods::ExpPotion)
        return openPopup<PopupPackExUse>(this, item, [this] { request(Command::Bag); });
    // Noted before the request goes out, so that onUsed can tell whether a level-up came in
    // between.
    _levelBeforeUse = MajorInfo::getInstance()->level;
    request(Command::UseItem, int32_t{item->id});
}

void packLayer::socketEventHandler(RecvPackage* reply) {
    switch (accept(reply)) {
    case replyTo(Command::Bag):
        // A reply that cannot be parsed leaves the grid and the selection as they are.
        if (parse(reply, [](ReadBuffer& body) { MajorInfo::getInstance()->BagPlayerBuffer(&body); })) reload();
        break;
    case replyTo(Command::UseItem):
        if (const auto use = parse(reply, readItemUse)) onUsed(*use);
        break;
    }
}

void packLayer::onUsed(ItemUse use) {
    constexpr float ReadingTime = 2;
    const dic_data_goods* row = ConstantsLoader::goodConf(use.itemId);
    // Comes before the amount is cleared below, so the summary still tells the full gain. The text
    // "0.0" in the sheet counts as no message.
    routes::showToast(row && row->useMessage != "0.0" ? row->useMessage : summaryOf(use), ReadingTime);
    // A level-up is pushed ahead of the reply, and has set the experience already.
    if (use.effect == ItemUse::Experience && MajorInfo::getInstance()->level != _levelBeforeUse) use.amount = 0;
    receive(use);
    servicePack::getInstance()->useGoods(use.itemId);
}
