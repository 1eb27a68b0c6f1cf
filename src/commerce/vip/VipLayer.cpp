/*
 * Shows two panels in turn, the privileges in pages and the products for sale, and carries a
 * purchase from the tap to the platform's payment. Entering requests the product list, whose reply
 * brings the products and the player's standing. A tapped product waits in _ordered until the
 * reply with its order id comes, and pay then hands it over. Payment results and settled charges
 * request the list again, so the panels are redrawn from the server's figures.
 */
#include "commerce/vip/VipLayer.h"

#include "bridge/GameJniHelper.h"
#include "bridge/NativeMethods.h"
#include "bridge/StatisticsMgr.h"
#include "commerce/vip/VipRules.h"
#include "data/ConstantsLoader.h"
#include "data/Text.h"
#include "data/serviceMajor.h"
#include "data/sheets/PlayerRows.h"
#include "engine/base/Events.h"
#include "engine/base/Log.h"
#include "engine/widgets/Layouts.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/Text.h"
#include "ui/Layout.h"
#include "ui/Palette.h"

namespace {

namespace tag {
enum { Pages = 4, Close = 7, PreviousPage = 8, NextPage = 9, ToRecharge = 10, Privileges = 30, PageNumber = 622 };
enum { NoSuchLevel = 623, ToPrivileges = 943, Products = 946, CloseRecharge = 947, NoProducts = 948 };
enum { Amount = 951, Price = 953, Icon = 955, Bonus = 1953 };
}  // namespace tag

struct StandingTags {
    int level, bar, exp;
};
constexpr StandingTags OnVipPanel{103, 104, 2248};
constexpr StandingTags OnRechargePanel{940, 942, 2247};

constexpr int Columns = 2;
constexpr float PrivilegesFontSize = 20;

void showStanding(eng::Widget& panel, const StandingTags& tags, int level, int exp) {
    panel.get<eng::Text>(tags.level).setNumber(level);
    const auto* row = ConstantsLoader::vipConf(level);
    // A level without a row in the sheet leaves the bar and the exp text as they were.
    if (!row) return;
    const int target = row->rechargeTarget;
    // The product is taken in 64 bits, as exp times 100 passes the int range above 21474836. The
    // division drops the fraction, so 150 of 400 gives 37, and a target of 0 gives an empty bar
    // instead of a division by zero.
    panel.get<eng::LoadingBar>(tags.bar).setPercent(target > 0 ? static_cast<float>(exp * int64_t{100} / target) : 0);
    panel.get<eng::Text>(tags.exp).setText(fmt::format("{}/{}", exp, target));
}

void showProduct(eng::Widget& cell, const ChargeListData& product) {
    const auto* row = ConstantsLoader::rechargeConf(product.id);
    if (!row) return;
    const ProductTexts texts = productTexts(product, *row);
    cell.get<eng::ImageView>(tag::Icon).setPicture(row->icon);
    cell.get<eng::Text>(tag::Amount).setText(texts.amount);
    cell.get<eng::Text>(tag::Price).setText(product.price);
    cell.get<eng::Text>(tag::Bonus).setText(texts.bonus);
}

}  // namespace

bool VipLayer::init() {
    if (!RequestLayer::init()) return false;
    s_pMy = this;
    const auto onButton = [this](eng::Widget& button) { buttonCallback(button); };
    _vipPanel = &ui::addLayout(*this, "scenes/quorvel_juese/quorvel_juese_vip.ExportJson", onButton);
    _pages = &_vipPanel->get<eng::PageView>(tag::Pages);
    _pages->onPageTurn([this](int page) {
        // _lastPage is the page that showPage drew last, so a report of that same page needs no
        // work.
        if (page != _lastPage) showPage();
    });
    _rechargePanel = &ui::addLayout(*this, "scenes/quorvel_juese/quorvel_juese_cz_pay.ExportJson", onButton);
    _rechargePanel->setTouchEnabled(true);
    // Just one panel is visible at a time; tempLayout and setVipData rely on this.
    _rechargePanel->setVisible(false);
    return true;
}

void VipLayer::onEnter() {
    RequestLayer::onEnter();
    // The event's content is not read: whatever the result, the server is asked for the current
    // list.
    _payResults = eng::notifications().listen(PayResultNotification,
                                              [this](const eng::Event&) { request(Command::ProductList); });
    request(Command::ProductList);
}

void VipLayer::onExit() {
    // The callback holds this screen, so the listening that onEnter began ends here.
    _payResults = {};
    RequestLayer::onExit();
}

// The recharge panel takes over the other's visibility before that is flipped; in the opposite
// order both would end up shown or both hidden. The privileges are drawn again afterwards because
// setVipData skips them while they are hidden.
void VipLayer::tempLayout() {
    _rechargePanel->setVisible(_vipPanel->isVisible());
    _vipPanel->setVisible(!_vipPanel->isVisible());
    setVipData(_vipLevel, _vipExp);
}

void VipLayer::endVipLayer() {
    routes::returnToHub(this);
    // Removal comes last, as the screen may not outlive it.
    removeFromParent();
}

void VipLayer::buttonCallback(eng::Widget& button) {
    switch (button.tag()) {
    case tag::Close:
    case tag::CloseRecharge: endVipLayer(); break;
    case tag::PreviousPage: turnPage(-1, text_id::FirstPage); break;
    case tag::NextPage: turnPage(1, text_id::LastPage); break;
    case tag::ToRecharge:
        tempLayout();
        StatisticsMgr::getInstance()->addSystemMark("guide_vipcz");
        break;
    case tag::ToPrivileges: tempLayout(); break;
    }
}

void VipLayer::turnPage(int by, int refusalText) {
    const int page = _pages->currentPage() + by;
    // Pages count from 0, so going back from page 0 gives -1 and shows the refusal instead of
    // turning.
    if (page < 0 || page >= _pages->pageCount()) return routes::showToast(lang::text(refusalText));
    _pages->scrollToPage(page);
    showPage();
}

// The reply brings an order id but not the product, so replies are matched to taps by order. If
// products 3 and 5 are tapped in turn, the first reply belongs to 3.
void VipLayer::order(int productId) {
    _ordered.push_back(productId);
    request(Command::ChargeOrder, MajorInfo::getInstance()->channel, productId);
}

void VipLayer::pay(int productId, const std::string& orderId) {
    const auto product = std::ranges::find(_products, productId, &ChargeListData::id);
    // The list may have been replaced since the tap; a product that is no longer in it is not paid
    // for.
    if (product == _products.end()) return;
    _selectedRow = static_cast<int>(product - _products.begin());
    // The order id is kept in the listed product itself, which goes to the payment whole.
    product->orderId = orderId;
    GameJniHelper::SDKPay(*product);
}

void VipLayer::sendPelkoCharge() {
    // A list that has come since may be shorter or empty, so the row is checked before it is used.
    if (_selectedRow >= std::ssize(_products)) return;
    const std::string accessToken = GameJniHelper::getAccessToken();
    const std::string refreshToken = GameJniHelper::getRefreshToken();
    request(Command::PlatformCharge, MajorInfo::getInstance()->channel, _products[_selectedRow].id, accessToken,
            refreshToken);
}

void VipLayer::removeIosPaying() {
    if (_iosPaying) _iosPaying->removeFromParent();
}

void VipLayer::socketEventHandler(RecvPackage* reply) {
    // The command is read before accept judges the reply, so the overlay goes away after a refused
    // charge as well.
    if (reply->GetCommand() == replyTo(Command::IosCharge)) removeIosPaying();
    // A refused order leaves the queue too.
    std::optional<int> orderedId;
    if (reply->GetCommand() == replyTo(Command::ChargeOrder) && !_ordered.empty()) {
        orderedId = _ordered.front();
        _ordered.pop_front();
    }

    switch (accept(reply)) {
    case replyTo(Command::ProductList):
    case replyTo(Command::ProductListRefresh):
        if (auto list = parse(reply, readProductList)) takeProducts(std::move(*list));
        break;
    case replyTo(Command::Charge):
    case replyTo(Command::IosCharge):
        if (const auto settlement = parse(reply, readSettlement)) settle(*settlement);
        break;
    case replyTo(Command::ChargeOrder):
        // Payment needs both the order id from the reply and a product from the queue; a reply
        // that finds the queue empty starts none.
        if (const auto orderId = parse(reply, &ReadBuffer::GetString); orderId && orderedId) pay(*orderedId, *orderId);
        break;
    case replyTo(Command::GooglePlayCharge): eng::log("google play success"); break;
    case replyTo(Command::GooglePlayChannelCharge): eng::log("google play zolt channel success"); break;
    case replyTo(Command::PlatformCharge):
        if (const auto answer = parse(reply, &ReadBuffer::GetString)) GameJniHelper::sendPelkoPay(*answer);
        break;
    }
}

// The level goes to the shared player data as well, while the exp is kept in this screen alone.
void VipLayer::setStanding(const VipStanding& standing) {
    MajorInfo::getInstance()->vip = _vipLevel = standing.level;
    _vipExp = standing.exp;
}

// The standing is stored first because both drawing calls below take it from the fields.
void VipLayer::takeProducts(ProductList list) {
    _products = std::move(list.products);
    setStanding(list.vip);
    setChongZhiDatas(_products, _vipLevel, _vipExp);
    setVipData(_vipLevel, _vipExp);
}

// Nothing is drawn here: the premium and standing are stored and announced, and the panels change
// when the requested list arrives.
void VipLayer::settle(const Settlement& settlement) {
    MajorInfo::getInstance()->premium = settlement.premium;
    setStanding(settlement.vip);
    serviceMajor::getInstance()->setMajor();
    eng::notifications().post(MonthCardNotification);
    request(Command::ProductList);
}

void VipLayer::setVipData(int level, int exp) {
    if (!_vipPanel->isVisible()) return;
    showStanding(*_vipPanel, OnVipPanel, level, exp);
    // The number of pages depends on the level, so they are all made anew, and showPage fills each
    // one when it is reached.
    _pages->removeAllItems();
    for (int page = 0; page < vipPageCount(level); ++page) _pages->addPage();
    // Page n describes level n + 1, so the player's level used as an index opens the next level's
    // privileges: level 4 opens index 4, which is level 5. At level 30 there are 30 pages, and the
    // clamp stays on the last, index 29.
    _pages->jumpToPage(std::clamp(level, 0, _pages->pageCount() - 1));
    showPage();
}

void VipLayer::showPage() {
    _lastPage = _pages->currentPage();
    const int level = _lastPage + 1;
    const auto* row = ConstantsLoader::vipConf(level);
    _vipPanel->get<eng::Text>(tag::PageNumber).setNumber(level);
    _vipPanel->get(tag::NoSuchLevel).setVisible(!row);

    eng::Widget* page = _pages->item(_lastPage);
    // A page that already has its text is left alone, so coming back to it does not add a second
    // one.
    if (!row || !page || page->child(tag::Privileges)) return;
    eng::Text* text = page->addChild(eng::Text::create(row->privileges, PrivilegesFontSize), 0, tag::Privileges);
    text->setColor(palette::Text);
    text->setPosition(page->size().centre());
}

void VipLayer::setChongZhiDatas(const std::vector<ChargeListData>& products, int level, int exp) {
    showStanding(*_rechargePanel, OnRechargePanel, level, exp);
    _rechargePanel->get(tag::NoProducts).setVisible(products.empty());
    auto& list = _rechargePanel->get<eng::ListView>(tag::Products);
    list.removeAllItems();
    const eng::Ref<eng::Widget> model = eng::layouts::load("scenes/quorvel_juese/quorvel_juese_5.ExportJson");
    eng::Panel* row = nullptr;
    for (int index = 0; index < std::ssize(products); ++index) {
        // Index 0 starts a row, so row is set before its first use. With two columns, index 4
        // starts the third row and index 5 sits beside it, one cell width to the right.
        if (index % Columns == 0) row = list.pushItem(eng::Panel::create({list.width(), model->height()}));
        eng::Widget* cell = row->addChild(model->clone(), 0, index);
        cell->setX(static_cast<float>(index % Columns) * cell->width());
        // The id is copied into the handler, which therefore does not depend on the list staying
        // as it is.
        cell->onTap([this, id = products[index].id](eng::Widget&) { order(id); });
        showProduct(*cell, products[index]);
    }
}
