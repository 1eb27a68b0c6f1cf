#include "commerce/shop/ShopLayer.h"

#include "commerce/shop/WarePopups.h"
#include "commerce/wheel/TurntableLayout.h"
#include "core/HelpData.h"
#include "data/ConstantsLoader.h"
#include "data/MajorInfo.h"
#include "data/Text.h"
#include "data/sheets/PlayerRows.h"
#include "engine/app/Director.h"
#include "heroines/draw/LuckyDrawLayout.h"
#include "ui/widgets/SpiritBose.h"
#include "ui/widgets/TabButton.h"

namespace {

namespace tag {
enum {
    Pages = 4,
    HonourTab = 5,
    SuppliesTab = 6,
    DrawTab = 7,
    Close = 10,
    Premium = 179,
    MorePremium = 180,
    Coins = 183,
    MoreCoins = 184,
    Third = 188,
    CountDown = 192,
    Recharge = 948,
    Wheel = 10815,
};
}

constexpr int HelpRow = 6;
constexpr int DrawTabIndex = 2;
constexpr int SoldOutStatus = 311;

}  // namespace

ShopLayer::ShopLayer()
    : ShopScreen({"scenes/quorvel_shop/quorvel_shop.ExportJson", tag::Pages, tag::Premium, tag::Coins, tag::Third,
                  tag::CountDown}) {}

void ShopLayer::onEnter() {
    HelpData::getInstance()->showFigure(HelpRow);
    ShopScreen::onEnter();
    if (!_tabs) {
        _tabs = TabButton::attach(root(), {tag::HonourTab, tag::SuppliesTab, tag::DrawTab},
                                  [this](int index) { selectTab(index); });
        if (openTab != HonourList && openTab != SuppliesList) openTab = DrawBoard;
        addBoard();
        showBoard(openTab == DrawBoard);
        _tabs->setFocusedForItem(openTab == DrawBoard ? DrawTabIndex : openTab);
    }
    request(Command::ShopList);
}

void ShopLayer::onExit() {
    ShopScreen::onExit();
    HelpData::getInstance()->hideFigure();
}

// The board has a close button of its own.
void ShopLayer::onChildRemoved(eng::Node& child) {
    if (&child != _board) return;
    _board = nullptr;
    if (isRunning()) _tabs->select(std::max<int>(openTab, HonourList));
}

void ShopLayer::addBoard() {
    _board = addChild(LuckyDrawLayout::create());
    _board->setTouchEnabled(false);
}

void ShopLayer::selectTab(int index) {
    if (index != DrawTabIndex) {
        openTab = index;
        showList();
    } else if (!_board) {
        addBoard();
        request(Command::ShopList);  // for the cool-down
    }
    showBoard(index == DrawTabIndex);
}

void ShopLayer::showBoard(bool shown) {
    shelves().setVisible(!shown);
    if (_board) _board->setVisible(shown);
}

void ShopLayer::buttonCallback(eng::Widget& button) {
    switch (button.tag()) {
    case tag::Close: close(); break;
    case tag::MorePremium:
    case tag::Recharge: routes::openRecharge(this); break;
    case tag::MoreCoins: routes::openBuyDialog(this, BuyKind::Coins); break;
    case tag::Wheel: addChild(TurntableLayout::create()); break;
    }
}

void ShopLayer::close() {
    if (eng::Scene* scene = eng::director().runningScene()) scene->removeChildByTag(SpiritBose::Tag);
    MajorInfo::getInstance()->showGuide(parent());
    routes::returnToHub(this);
    removeFromParent();
}

void ShopLayer::socketEventHandler(RecvPackage* reply) {
    if (reply->GetStatus() == SoldOutStatus) setRemaining(0);
    switch (accept(reply)) {
    case replyTo(Command::ShopList):
        if (const auto list = parse(reply, readShopList)) takeList(*list);
        break;
    case replyTo(Command::ShopBuy):
        if (const auto purchase = parse(reply, readShopPurchase)) {
            setTotals(purchase->totals);
            setRemaining(purchase->remaining);
            routes::showToast(lang::text(text_id::Purchased));
        }
        break;
    }
}

void ShopLayer::takeList(const ShopList& list) {
    const auto* vip = ConstantsLoader::vipConf(MajorInfo::getInstance()->vip);
    _buyRow = nullptr;
    _lists = splitByCurrency(list.rows, CellsPerPage * (vip ? vip->shopPages : 1));
    setCountDown(list.refreshSeconds);
    if (_board) _board->setCDTime(list.drawCoolDown);
    setTotals(list.totals);
    if (openTab != DrawBoard) showList();
}

void ShopLayer::showList() { showWares(std::vector<Ware>(_lists[openTab].begin(), _lists[openTab].end())); }

void ShopLayer::showDetails(int index) {
    // By its id: the list may be refreshed under the popup.
    const ShopItem& row = _lists[openTab][index];
    WarePopup::openFor(*this, row, [this, shopId = row.shopId] { buy(shopId); });
}

void ShopLayer::buy(int shopId) {
    std::vector<ShopItem>& list = _lists[openTab];
    const auto row = std::ranges::find(list, shopId, &ShopItem::shopId);
    _buyRow = row == list.end() ? nullptr : &*row;
    _buyCountText = countText(static_cast<int>(row - list.begin()));
    request(Command::ShopBuy, shopId);
}

void ShopLayer::setRemaining(int remaining) {
    if (!_buyRow) return;
    _buyRow->remaining = remaining;
    if (_buyCountText) showStock(*_buyCountText, remaining, remaining == 0);
}
