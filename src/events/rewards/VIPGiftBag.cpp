/*
 * Lists the VIP gifts in a grid and claims them one at a time. The list's reply fills _gifts, and
 * a refresh makes the grid call fillCell() for its cells by index. A claim remembers the index it
 * was made for, because its reply is handled without reading which gift it was for.
 */
#include "events/rewards/VIPGiftBag.h"

#include "base/Routes.h"
#include "events/rewards/RewardTexts.h"
#include "ui/Layout.h"
#include "ui/items/Items.h"
#include "ui/widgets/ListViewExpand.h"

namespace {

namespace tag {
enum { List = 153, Claim = 10107, Picture = 10108, Name = 10109, ClaimText = 10133 };
}

constexpr int Columns = 5;

}  // namespace

void VIPGiftBag::onEnter() {
    EventPage::onEnter();
    eng::Widget& root = ui::addLayout(*this, "scenes/quorvel_jiangli/quorvel_jiangli_vip.ExportJson");
    _grid = ListViewExpand::attach(root.get<eng::ListView>(tag::List), Columns,
                                   "scenes/quorvel_jiangli/quorvel_jiangli_vip1.ExportJson",
                                   [this](int index, eng::Widget& cell) { fillCell(index, cell); });
    request(Command::VipGiftList);
}

void VIPGiftBag::socketEventHandler(RecvPackage* reply) {
    switch (accept(reply)) {
    case replyTo(Command::VipGiftList):
        if (auto gifts = parse(reply, readVipGifts)) _gifts = std::move(*gifts);
        break;
    case replyTo(Command::VipGiftClaim):
        routes::showToast(lang::text(text_id::GiftClaimed));
        // The bounds test covers a list that is empty or has become shorter since the claim.
        if (_claiming < _gifts.size()) _gifts[_claiming].giftState = ClaimState::Claimed;
        break;
    // Other replies change nothing here, so they skip the redraw.
    default: return;
    }
    _grid->refreshView(std::ssize(_gifts));
}

void VIPGiftBag::fillCell(int index, eng::Widget& cell) {
    const vipDataConfig& gift = _gifts[index];
    const Item goods = items::goods(gift.goodsId);
    items::dress(cell.get<eng::ImageView>(tag::Picture), goods);
    cell.get<eng::Text>(tag::Name).setText(goods.name);

    auto& label = cell.get<eng::Text>(tag::ClaimText);
    fillFormat(label, gift.vipLevel);
    // Replaces the level text just written, so a claimed gift shows only that it is claimed.
    if (gift.giftState == ClaimState::Claimed) label.setText(lang::text(text_id::Claimed));
    auto& button = cell.get<eng::Widget>(tag::Claim);
    button.onTap([this, index](eng::Widget&) { claim(index); });
    button.setEnabled(gift.giftState == ClaimState::Claimable);
}

void VIPGiftBag::claim(int index) {
    if (_gifts[index].giftState == ClaimState::Locked) return routes::showToast(lang::text(text_id::VipTooLow));
    _claiming = index;
    // The server is told the VIP level, not the place in the list.
    request(Command::VipGiftClaim, static_cast<int8_t>(_gifts[index].vipLevel));
}
