/*
 * Runs a role activity page from request to claimed reward. Entering builds the layout and then
 * asks for the rows; the reply stores them and reloads the list, which calls back to fill each
 * cell. A tap on a claimable row remembers its index and sends its id, and the reply updates the
 * totals, the row and the red dot.
 */
#include "events/activities/ActivityBaseLayout.h"

#include "base/Routes.h"
#include "data/Text.h"
#include "engine/widgets/LoadingBar.h"
#include "ui/Layout.h"
#include "ui/items/Items.h"
#include "ui/widgets/ListViewExpand.h"

namespace {

namespace tag {
enum { List = 208, Title = 360, Bar = 179, Button = 181 };
}

// Both members are widget tags within a row: the picture, and the label that shows the amount.
struct Slot {
    int picture;
    int count;
};

constexpr Slot CurrencySlot{180, 10000};
// A weapon whose heroine has no card is framed as the plainest.
constexpr items::WareFrames Frames{1};
constexpr std::array ItemSlots{Slot{192, 10001}, Slot{196, 10002}};

std::string layoutFile(int number) {
    return formatText("scenes/quorvel_activityrole/quorvel_activityrle_%d.ExportJson", number);
}

void fillSlot(eng::Widget& cell, Slot slot, const Item& item, int count) {
    auto& picture = cell.get<eng::ImageView>(slot.picture);
    picture.setVisible(true);
    items::dress(picture, item, 0, items::Tooltip::Yes, Frames);
    cell.get<eng::Text>(slot.count).setNumber(count);
}

}  // namespace

void ActivityBaseLayout::onEnter() {
    EventPage::onEnter();
    // The layout comes before the request because the reply's handler uses the title and the list
    // that it sets up.
    loadGameResource();
    if (static_cast<int>(requestCommand) >= 0) request(requestCommand, _activityKind);
}

void ActivityBaseLayout::loadGameResource() { widgetInitCallback(ui::addLayout(*this, layoutFile(_pageLayout))); }

void ActivityBaseLayout::widgetInitCallback(eng::Widget& root) {
    addHostess(root, _hostess);
    _title = &root.get<eng::Text>(tag::Title);
    _list = ListViewExpand::attach(root.get<eng::ListView>(tag::List), 1, layoutFile(_rowLayout),
                                   [this](int index, eng::Widget& cell) { createCardInfo(index, cell); });
}

void ActivityBaseLayout::socketEventHandler(RecvPackage* reply) {
    switch (accept(reply)) {
    case replyTo(Command::RoleActivityList):
        if (auto activity = parse(reply, [this](ReadBuffer& body) { return readRoleActivity(body, _activityKind); })) {
            _rows = std::move(activity->rows);
            fillFormat(*_title, activity->firstDay + "-" + activity->lastDay);
            _title->setVisible(true);
            _list->reloadView(std::ssize(_rows));
        }
        break;
    case replyTo(Command::RoleActivityClaim):
        if (const auto totals = parse(reply, readCurrencyTotals)) claimed(*totals);
        break;
    }
}

void ActivityBaseLayout::createCardInfo(int index, eng::Widget& cell) {
    const activityBaseData& row = _rows[index];
    cell.get<eng::Text>(ProgressTag).setText(formatText("%d/%d", row.current, row.target));
    // The product is widened to 64 bits since current * 100 overflows an int above 21,474,836.
    // Progress 3 of 8 shows 37 percent, and a target of 0 shows an empty bar.
    cell.get<eng::LoadingBar>(tag::Bar).setPercent(row.target > 0 ? int64_t{row.current} * 100 / row.target : 0);

    // The currency slot shows one currency: premium wins when a row has both.
    const bool premium = row.premium > 0;
    fillSlot(cell, CurrencySlot, items::money(premium ? Currency::Premium : Currency::Coins),
             premium ? row.premium : row.coins);
    // The row has two item slots, so a third item is not drawn.
    for (size_t slot = 0; slot < std::min(ItemSlots.size(), row.items.size()); ++slot)
        fillSlot(cell, ItemSlots[slot], items::byId(row.items[slot].itemId), row.items[slot].count);

    auto& button = cell.get<eng::ImageView>(tag::Button);
    if (row.rowState == ClaimState::Claimable) {
        button.setPicture("ui_bt_rc1.png");
        // Captures the index and not the row, because a new list reply replaces _rows and would
        // leave a reference dangling.
        button.onTap([this, index](eng::Widget&) {
            _claimRow = index;
            request(Command::RoleActivityClaim, _rows[index].rowId);
        });
    } else if (row.rowState == ClaimState::Claimed) {
        button.setPicture("ui_hd2015_121.png");
        button.setEnabled(false);
    }
    // Runs last so that a kind can overwrite what was set above, such as the progress text or the
    // button.
    createChildCardInfo(row, cell);
}

// Acts on locked rows only, which leaves the claim and claimed buttons as createCardInfo set them.
// A null go changes the picture and adds no tap handler.
void ActivityBaseLayout::leadToGoal(eng::Widget& cell, const activityBaseData& row, const char* picture, void (*go)()) {
    if (row.rowState != ClaimState::Locked) return;
    auto& button = cell.get<eng::ImageView>(tag::Button);
    button.setPicture(picture);
    if (go) button.onTap([go](eng::Widget&) { go(); });
}

void ActivityBaseLayout::claimed(const CurrencyTotals& totals) {
    setTotals(totals.premium, totals.coins);
    // The claimed row is marked locally instead of fetching the list again. The bounds check
    // covers a list that has become shorter since the tap. Marking comes before
    // socketEventActivity(), which would otherwise still count this row as claimable.
    if (_claimRow < _rows.size()) _rows[_claimRow].rowState = ClaimState::Claimed;
    _list->refreshView(std::ssize(_rows));
    routes::showToast(lang::text(text_id::RewardReceived));
    socketEventActivity();
}

// One claimable row is enough to keep the dot. Otherwise the flag for this activity kind is
// cleared and setAllMsg() is called after the change.
void ActivityBaseLayout::socketEventActivity() {
    if (std::ranges::count(_rows, ClaimState::Claimable, &activityBaseData::rowState) > 0) return;
    serviceAllMsg& dots = *serviceAllMsg::getInstance();
    (*dots.getAllMsg())[redDotOf(_activityKind)] = false;
    dots.setAllMsg();
}
