#include "commerce/shop/ShopScreen.h"

#include "data/serviceMajor.h"
#include "engine/widgets/Layouts.h"
#include "ui/Layout.h"
#include "ui/widgets/BGMgr.h"
#include "ui/widgets/MyTimer.h"

namespace {

namespace tag {
enum { Buy = 38, Icon = 39, Name = 61, Count = 62, CurrencyIcon = 194, Price = 195 };
enum { Pager = 900, PreviousPage = 901, NextPage = 902, PageNumber = 903, NothingForSale = 904, FirstCell = 1000 };
}  // namespace tag

constexpr int Columns = 4;
constexpr float CellScale = 0.8f;
constexpr eng::Color SoldOutColor = eng::Color::rgb(0xff0000);

eng::Vec2 cellPosition(int place, eng::Size cell) {
    constexpr float Left = 50, Margin = 10;
    return {Left + static_cast<float>(place % Columns) * cell.width, place < Columns ? cell.height - Margin : Margin};
}

}  // namespace

bool ShopScreen::init() {
    if (!RequestLayer::init()) return false;
    BGMgr::addBG(this, "ui_sc_bg.jpg");
    _root = &ui::addLayout(*this, _form.layout, [this](eng::Widget& button) { buttonCallback(button); });
    _cellTemplate = eng::layouts::load("scenes/quorvel_shop/shop_item.ExportJson");
    _pages = &_root->get<eng::PageView>(_form.pages);
    _pages->onPageTurn([this](int) { showPageNumber(); });
    _root->get<eng::Widget>(tag::PreviousPage).onTap([this](eng::Widget&) { turnPage(-1); });
    _root->get<eng::Widget>(tag::NextPage).onTap([this](eng::Widget&) { turnPage(1); });
    return true;
}

void ShopScreen::onEnter() {
    RequestLayer::onEnter();
    serviceMajor::getInstance()->addListener(this, [this](const ActionData& event) {
        if (event.type == service_event::Player) showTotals();
    });
    showTotals();
}

void ShopScreen::onExit() {
    RequestLayer::onExit();
    if (auto* service = serviceMajor::existingInstance()) service->removeListener(this);
}

void ShopScreen::showWares(const std::vector<Ware>& wares) {
    _pages->removeAllItems();
    eng::Panel* page = nullptr;
    for (int index = 0; index < std::ssize(wares); ++index) {
        if (index % CellsPerPage == 0) page = _pages->addPage();
        eng::Widget* cell = page->addChild(_cellTemplate->clone(), 0, tag::FirstCell + index);
        cell->setScale(CellScale);
        cell->setPosition(cellPosition(index % CellsPerPage, cell->size()));
        fillCell(*cell, wares[index], index);
    }
    _pages->jumpToPage(0);
    _root->get(tag::NothingForSale).setVisible(wares.empty());
    showPageNumber();
}

void ShopScreen::fillCell(eng::Widget& cell, const Ware& ware, int index) {
    ware.show(cell, {tag::Icon, tag::Name, tag::Price, tag::CurrencyIcon}, Ware::ShopFrames);
    cell.get<eng::Widget>(tag::Icon).onTap([this, index](eng::Widget&) { showDetails(index); });
    cell.get<eng::Widget>(tag::Buy).onTap([this, index](eng::Widget&) { buyCell(index); });
    showStock(cell.get<eng::Text>(tag::Count), ware.count, ware.soldOut);
}

eng::Text* ShopScreen::countText(int index) const {
    eng::Node* cell = index < 0 ? nullptr : _pages->find(tag::FirstCell + index);
    return cell ? cell->find<eng::Text>(tag::Count) : nullptr;
}

void ShopScreen::showStock(eng::Text& countText, int count, bool soldOut) {
    countText.setNumber(count);
    countText.setColor(soldOut ? SoldOutColor : eng::Color::White);
    if (eng::Node* cell = countText.parent()) cell->get<eng::Widget>(tag::Buy).setEnabled(!soldOut);
}

void ShopScreen::turnPage(int by) {
    _pages->scrollToPage(_pages->currentPage() + by);
    showPageNumber();
}

void ShopScreen::showPageNumber() {
    const int page = _pages->currentPage() + 1, count = _pages->pageCount();
    _root->get(tag::Pager).setVisible(count > 1);
    _root->get<eng::Text>(tag::PageNumber).setText(fmt::format("{} / {}", page, count));
    _root->get<eng::Widget>(tag::PreviousPage).setEnabled(page > 1);
    _root->get<eng::Widget>(tag::NextPage).setEnabled(page < count);
}

void ShopScreen::setTotals(const Totals& totals) {
    MajorInfo& player = *MajorInfo::getInstance();
    player.premium = totals.premium;
    player.coins = totals.coins;
    player.third = totals.third;
    serviceMajor::getInstance()->setMajor();
}

void ShopScreen::showTotals() {
    const MajorInfo& player = *MajorInfo::getInstance();
    _root->get<eng::Text>(_form.premium).setNumber(player.premium);
    _root->get<eng::Text>(_form.coins).setNumber(player.coins);
    _root->get<eng::Text>(_form.third).setNumber(player.third);
}

void ShopScreen::setCountDown(int seconds) {
    if (_timer) return _timer->setCountDown(seconds);
    _timer = MyTimer::create(
        seconds, this, [this](eng::Text&) { timeUp(); }, &_root->get<eng::Text>(_form.countDown));
}
