/*
 * Shows what the guild shop sells and buys from it. Entering requests the stock, whose reply fills
 * _rows, the balance and the grid. A purchase is sent by shop id, and its reply brings the new
 * balance, which is shown here and shared through MajorInfo.
 */
#include "guild/shop/GangShop.h"

#include "commerce/shop/WarePopups.h"
#include "data/Text.h"
#include "data/serviceMajor.h"
#include "engine/widgets/Text.h"
#include "guild/GuildViews.h"
#include "ui/Layout.h"
#include "ui/widgets/BGMgr.h"
#include "ui/widgets/ListViewExpand.h"

using namespace eng;

namespace {

namespace tag {
enum { Back = 468, GuildLevel = 515, Balance = 516, Empty = 517, List = 1005 };
enum { Buy = 766, Price = 1124, Picture = 1126, Name = 1127, PriceIcon = 1128 };
}  // namespace tag

constexpr int Columns = 5;

// The stock reply in the order of its body, on which readStock depends.
struct Stock {
    std::vector<GangShopData> rows;
    int guildLevel = 0;
    int balance = 0;
};

// Reads the fields in the order they are sent, the limit being a short among ints. Swapping two
// lines would shift everything that follows.
GangShopData readRow(ReadBuffer& in) {
    GangShopData row{in.GetInt()};
    row.kind = readWareKind(in);
    row.itemId = in.GetInt();
    row.price = in.GetInt();
    row.limit = in.GetShort();
    return row;
}

// The braces matter: they guarantee evaluation from left to right, so the list, with its one-byte
// count in front, is read before the level and the balance. Function arguments would give no such
// guarantee.
Stock readStock(ReadBuffer& body) { return {readList(body, body.GetChar(), readRow), body.GetShort(), body.GetInt()}; }

// The rows name no currency, so Third is filled in for all of them; it is the one whose balance
// setBalance stores.
ShopItem asShopItem(const GangShopData& row) {
    return {row.shopId, row.itemId, row.kind, 0, Currency::Third, row.price};
}

}  // namespace

bool GangShop::init() {
    if (!RequestLayer::init()) return false;
    BGMgr::addBG(this, "ui_sc_bg.jpg");
    _root = &ui::addLayout(*this, guild::layout("6"), [this](Widget& button) {
        if (button.tag() == tag::Back) removeFromParent();
    });
    return true;
}

void GangShop::onEnter() {
    RequestLayer::onEnter();
    sendGangShop();
}

void GangShop::socketEventHandler(RecvPackage* reply) {
    switch (accept(reply)) {
    case replyTo(Command::GuildShop): showStock(reply); break;
    case replyTo(Command::GuildShopBuy):
        // The reply carries the whole new balance, so it replaces the old one and nothing is
        // subtracted here. If it can't be read, neither the balance nor the toast appears.
        if (const auto balance = parse(reply, &ReadBuffer::GetInt)) {
            setBalance(*balance);
            routes::showToast(lang::text(text_id::Purchased));
        }
        break;
    }
}

// An unreadable reply leaves the page as it was. _rows is replaced before the grid is loaded,
// because createCardInfo reads it by index.
void GangShop::showStock(RecvPackage* reply) {
    auto stock = parse(reply, readStock);
    if (!stock) return;
    _rows = std::move(stock->rows);
    _root->get<Text>(tag::GuildLevel).setNumber(stock->guildLevel);
    _root->get(tag::Empty).setVisible(_rows.empty());
    setBalance(stock->balance);
    ListViewExpand* grid = ListViewExpand::attach(_root->get<ListView>(tag::List), Columns, guild::layout("7"),
                                                  [this](int index, Widget& cell) { createCardInfo(index, cell); });
    grid->reloadView(static_cast<int>(_rows.size()));
    grid->setBarVisible(false);
}

// Buy sends the purchase at once, while the picture opens a popup that buys through
// pageviewCallback. The handlers copy row, which is a local and gone by the time of a tap.
void GangShop::createCardInfo(int index, Widget& cell) {
    const ShopItem row = asShopItem(_rows[index]);
    Ware(row).show(cell, {tag::Picture, tag::Name, tag::Price, tag::PriceIcon});
    cell.get<Widget>(tag::Buy).onTap([this, row](Widget&) { sendGangShopBuy(row.shopId); });
    cell.get<Widget>(tag::Picture).onTap([this, row, index](Widget&) {
        WarePopup::openFor(*this, row, [this, index] { pageviewCallback(index); });
    });
}

// Also writes the balance to the shared player data, and does so before setMajor is called, so
// that it finds the new value there.
void GangShop::setBalance(int honour) {
    _root->get<Text>(tag::Balance).setNumber(honour);
    MajorInfo::getInstance()->third = honour;
    serviceMajor::getInstance()->setMajor();
}
