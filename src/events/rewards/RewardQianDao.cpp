/*
 * Shows the sign-in days as a grid and lets the player sign today or pay to sign a missed day.
 * Entering the page builds the layout and asks for the day list, and the reply fills the grid and
 * chooses a day. A tap on a cell moves the selection, which decides what the sign button sends. A
 * successful sign-in updates the days and currency totals held here and rebuilds the grid, with no
 * new list asked for. Charging for the month card does ask for the list again.
 */
#include "events/rewards/RewardQianDao.h"

#include "base/Saturating.h"
#include "core/StudioUtils.h"
#include "data/Text.h"
#include "data/serviceMajor.h"
#include "engine/actions/Actions.h"
#include "ui/Layout.h"
#include "ui/popups/MessageBoxTest.h"
#include "ui/widgets/MyTipsNode.h"
#include "ui/widgets/ScrollBar.h"

namespace text_id {
enum { AskToReSign = 117, NoMonthCard = 118, MonthCardDays = 119 };
}

namespace {

namespace tag {
// These numbers find widgets inside the exported layouts, so they must agree with the tags in the
// page's and the cell's layout files.
enum { Close = 4, List = 139, Sign = 10010, Name = 114, Description = 115, Picture = 111, DayNumber = 109 };
enum { TodayGlow = 117, CellPicture = 118, Stamp = 120, Shade = 121, Count = 124, CellDay = 125, Selector = 126 };
enum { MonthCardRow = 9510, BuyCard = 7, ClaimCard = 8, CardText = 11, CardClaimed = 75 };
enum { SignInTab = 22 };  // of the reward centre, which holds the page
}  // namespace tag

constexpr int Columns = 6;
constexpr eng::Size CellSize{85, 90};
constexpr int MonthCardProduct = 1;

// Rounds up, so a partly filled row still counts: 30 days give 35 / 6 = 5 rows, 31 give 36 / 6 =
// 6, and no days give 0.
int rowsFor(int days) { return (days + Columns - 1) / Columns; }

// The last day that can be signed, else the last that has been; -1 for none.
int dayToSelect(const std::vector<QianDaoData>& days) {
    // Both searches run to the end, so later days win: Signed, Missed, Today, NotDue selects index
    // 2, while Signed, Signed, NotDue selects index 1.
    int lastOpen = -1, lastSigned = -1;
    for (int index = 0; const QianDaoData& day : days) {
        if (day.state == QianDaoData::Missed || day.state == QianDaoData::Today) lastOpen = index;
        if (day.state == QianDaoData::Signed) lastSigned = index;
        ++index;
    }
    return lastOpen >= 0 ? lastOpen : lastSigned;
}

// Signed and NotDue share the last picture, but selectDay() hides the button for a day that is not
// due.
const char* signPicture(int state) {
    if (state == QianDaoData::Today) return "ui_qd_bt3.png";
    return state == QianDaoData::Missed ? "ui_qd_bt1.png" : "ui_qd_bt2.png";
}

}  // namespace

// The reward type decides which table the id is looked up in. The two currencies ignore the id,
// and an unknown type gives an empty item.
JiangLiData RewardQianDao::getDaoJuData(int rewardType, int itemId) {
    switch (rewardType) {
    // One type covers two tables: the id is tried as goods first and as a soul only when no goods
    // have it.
    case QianDaoData::GoodsOrSoul: return items::goods(itemId) ? items::goods(itemId) : items::soul(itemId);
    case QianDaoData::Card: return items::card(itemId);
    case QianDaoData::Premium: return items::money(Currency::Premium);
    case QianDaoData::Coins: return items::money(Currency::Coins);
    case QianDaoData::Weapon: return items::weapon(itemId);
    }
    return {};
}

void RewardQianDao::onEnter() {
    EventPage::onEnter();
    // The widget pointers are set before the request, since the reply's handler draws through
    // them.
    _root = &ui::addLayout(*this, "scenes/quorvel_jiangli/quorvel_jiangli_qd.ExportJson",
                           [this](eng::Widget& button) { buttonCallback(button); });
    _list = &_root->get<eng::ListView>(tag::List);
    request(Command::SignInList);
}

void RewardQianDao::buttonCallback(eng::Widget& button) {
    switch (button.tag()) {
    case tag::Sign: sign(); break;
    case tag::BuyCard: request(Command::Charge, MonthCardProduct); break;
    case tag::ClaimCard: request(Command::MonthCardReward); break;
    case tag::Close:
        // The hub call is given this page, so it comes before the page leaves its parent.
        routes::returnToHub(this);
        removeFromParent();
        break;
    }
}

void RewardQianDao::socketEventHandler(RecvPackage* reply) {
    MajorInfo& player = *MajorInfo::getInstance();
    switch (accept(reply)) {
    case replyTo(Command::SignInList):
        if (auto list = parse(reply, readSignInList)) {
            _days = std::move(list->days);
            _reSignCost = list->reSignCost;
            setDatas();
            // Today's sign-in may have been made elsewhere, or before the day was kept with it.
            const auto waiting = [](const QianDaoData& day) { return day.state == QianDaoData::Today; };
            // The test for an empty list matters because none_of is true of an empty range, which
            // would mark today as done with no day received.
            if (!_days.empty() && std::ranges::none_of(_days, waiting)) markSignedIn();
        }
        break;
    case replyTo(Command::SignIn):
        if (const auto result = parse(reply, readSignIn)) signedIn(*result);
        break;
    case replyTo(Command::MonthCardReward):
        if (const auto amount = parse(reply, &ReadBuffer::GetInt)) {
            // This reply carries the amount gained, so it is added to the total held here. The
            // charge reply below carries the new total, which replaces the old one.
            setTotals(saturatingAdd(player.premium, *amount), player.coins);
            setYueKa(_cardDays, MonthCardState::Claimed);
            routes::showToast(amountText(lang::text(text_id::Premium), *amount));
        }
        break;
    case replyTo(Command::Charge):
        if (const auto charge = parse(reply, readMonthCardCharge)) {
            player.vip = charge->vip;
            setTotals(charge->premium, player.coins);
            request(Command::SignInList);
        }
        break;
    }
}

// Rebuilds the grid from _days and moves the selection to the day that dayToSelect() picks,
// whatever was chosen before. With no days the grid is empty and the selection is -1.
void RewardQianDao::setDatas() {
    const int count = std::ssize(_days), rows = rowsFor(count);
    _list->removeAllItems();
    // The list holds a single item, the panel with all the cells, which selectDay() relies on when
    // it reads item 0.
    eng::Panel* grid = _list->pushItem(eng::Panel::create({_list->width(), rows * CellSize.height}));
    for (int index = 0; index < count; ++index) {
        // The cell's index is also its tag, by which selectDay() finds the cell to highlight.
        eng::Widget* cell = grid->addChild(createCell(index), {}, index);
        cell->setAnchor(eng::anchor::Middle);
        // Rows are counted from the top while y grows upward. With 31 days in 6 rows, index 7 is
        // in column 1 of row 1, so its centre is at x = 1.5 * 85 = 127.5 and y = (6 - 1 - 0.5) *
        // 90 = 405.
        cell->setPosition(
            {(index % Columns + 0.5f) * CellSize.width, (rows - index / Columns - 0.5f) * CellSize.height});
    }
    selectDay(dayToSelect(_days));
    if (!_scrollBar) _scrollBar = addChild(ScrollBar::create(_list));
    // A single row needs no scrolling, and leaving here also keeps a row count of 0 out of the
    // division below.
    if (rows <= 1) return;

    // The index of the first day not due equals the number of days before it, so rowsFor() turns
    // it into the row, counted from 1, of the last day that is due: 13 such days give row 3.
    const int firstNotDue = std::ranges::find(_days, QianDaoData::NotDue, &QianDaoData::state) - _days.begin();
    const int target = firstNotDue < count ? rowsFor(firstNotDue) : -1;
    // The refresh comes first because the percentage uses the list's inner height, which has to
    // reflect the new grid.
    _list->refresh();
    const float percent = (target * 100 - 100) * _list->inner().height() / (rows * _list->height());
    // Keeps the result within the scroll range: a target in the first row gives 0, and a low row
    // in a short list could pass 100.
    _list->jumpToPercent(std::clamp(percent, 0.0f, 100.0f));
}

eng::Ref<eng::Widget> RewardQianDao::createCell(int index) {
    const QianDaoData& day = _days[index];
    const auto cell = StudioUtils::widgetFromJsonFile("scenes/quorvel_jiangli/quorvel_jiangli_qd1.ExportJson");
    cell->get<eng::Text>(tag::Count).setText(formatText("x%d", day.count));
    // The number shown is the place in the list, while sign() sends the day's own number.
    cell->get<eng::Text>(tag::CellDay).setNumber(index + 1);
    cell->get<eng::ImageView>(tag::CellPicture).setPicture(getDaoJuData(day.rewardType, day.itemId).icon);
    cell->get(tag::TodayGlow).setVisible(day.state == QianDaoData::Today);
    cell->onTap([this, index](eng::Widget&) { selectDay(index); });

    // Past days are shaded and stamped. A missed day has its own stamp, which fades out and in
    // once a second to show that it can still be signed.
    const bool missed = day.state == QianDaoData::Missed, past = missed || day.state == QianDaoData::Signed;
    cell->get(tag::Shade).setVisible(past);
    auto& stamp = cell->get<eng::ImageView>(tag::Stamp);
    stamp.setVisible(past);
    stamp.setPicture(missed ? "ui_qiandao7.png" : "ui_qiandao6.png");
    if (missed)
        stamp.runAction(eng::act::forever(eng::act::sequence({eng::act::fadeOut(0.5f), eng::act::fadeIn(0.5f)})));
    return cell;
}

void RewardQianDao::selectDay(int index) {
    _selectedDay = index;
    // An empty list or one with no open or signed day leaves nothing to show, and -1 must not
    // reach the lookups below.
    if (index < 0) return;
    for (const auto& cell : _list->item(0)->children()) cell->get(tag::Selector).setVisible(cell->tag() == index);

    const QianDaoData& day = _days[index];
    auto& button = _root->get<eng::ImageView>(tag::Sign);
    button.setVisible(day.state != QianDaoData::NotDue);
    button.setPicture(signPicture(day.state));

    const JiangLiData reward = getDaoJuData(day.rewardType, day.itemId);
    items::dress(_root->get<eng::ImageView>(tag::Picture), reward, day.count, items::Tooltip::No);
    _root->get<eng::Text>(tag::Name).setText(reward.name);
    _root->get<eng::Text>(tag::Description).setText(reward.description);
    _root->get<eng::AtlasText>(tag::DayNumber).setNumber(index + 1);
}

void RewardQianDao::sign() {
    if (_selectedDay < 0) return;
    const QianDaoData& day = _days[_selectedDay];
    // The day's number is copied into the callback, since the player may confirm after _days has
    // been replaced.
    const auto send = [this, id = day.day] { request(Command::SignIn, id); };
    // Remembered until the reply, where it decides whether the fee is charged.
    _reSigning = day.state == QianDaoData::Missed;
    if (_reSigning) MessageBoxTest::ask(this, lang::format(text_id::AskToReSign, _reSignCost), send);
    // Today is sent without a question. A signed day or one not due matches neither test, so
    // nothing is sent.
    if (day.state == QianDaoData::Today) send();
}

void RewardQianDao::signedIn(const SignInReply& reply) {
    if (_selectedDay < 0) return;
    // The fee is read before the next line replaces the cost with the one for the next re-sign.
    const int fee = _reSigning ? _reSignCost : 0;
    _reSignCost = reply.reSignCost;
    for (QianDaoData& day : _days) {
        if (reply.missedDay != 0 && day.day == reply.missedDay) day.state = QianDaoData::Missed;
    }
    QianDaoData& day = _days[_selectedDay];
    day.state = QianDaoData::Signed;
    routes::showToast(amountText(getDaoJuData(day.rewardType, day.itemId).name, day.count));

    const MajorInfo& player = *MajorInfo::getInstance();
    // Only a currency reward changes the totals. With 100 premium, a fee of 5 and a reward of 20
    // premium, the total becomes 115 and the coins stay as they were.
    const auto gained = [&day](int type) { return day.rewardType == type ? day.count : 0; };
    setTotals(saturatingAdd(saturatingSubtract(player.premium, fee), gained(QianDaoData::Premium)),
              saturatingAdd(player.coins, gained(QianDaoData::Coins)));
    setDatas();
    markSignedIn();
}

void RewardQianDao::markSignedIn() {
    sign_in::markDone();
    // The centre's sign-in tab has nothing more to call for today.
    if (eng::Node* centre = parent()) MyTipsNode::removeRedTag(centre->child(tag::SignInTab));
}

// Shows the buy button with no card, the claim button while a reward waits and the claimed mark
// after it. The days are kept so that the reward's reply can redraw the row with the same number.
void RewardQianDao::setYueKa(int days, int state) {
    _cardDays = days;
    const bool none = state == MonthCardState::None;
    eng::Node& row = _root->get(tag::MonthCardRow);
    row.setVisible(true);
    row.get<eng::Text>(tag::CardText)
        .setText(none ? lang::text(text_id::NoMonthCard) : lang::format(text_id::MonthCardDays, days));
    row.get(tag::BuyCard).setVisible(none);
    row.get(tag::ClaimCard).setVisible(state == MonthCardState::Claimable);
    row.get(tag::CardClaimed).setVisible(state == MonthCardState::Claimed);
}
