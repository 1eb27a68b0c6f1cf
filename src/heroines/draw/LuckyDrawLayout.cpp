/*
 * Runs the card-draw board: it sends draw and refresh requests and fills the layout from the
 * replies. showBoard lays out a dealt board and showDraw presents the drawn cards and stores the
 * new totals; both need the layout that bindLayout builds on the first entry. The single price
 * gives way to a free marker while _countdown is 0. The serviceMajor listener, which redraws the
 * totals, is held only between onEnter and onExit.
 */
#include "heroines/draw/LuckyDrawLayout.h"

#include "base/Routes.h"
#include "base/Saturating.h"
#include "base/StrUtils.h"
#include "core/HelpData.h"
#include "data/serviceMajor.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/Text.h"
#include "heroines/draw/GetCardEffects.h"
#include "ui/Layout.h"
#include "ui/cast/Cast.h"
#include "ui/widgets/MyTimer.h"

namespace {

namespace tag {
enum {
    Close = 43,
    DrawAll = 44,
    FirstSlot = 47,
    Refresh = 57,
    Countdown = 276,
    Recharge = 284,
    BuyCoins = 285,
    RefreshPrice = 289,
    Premium = 290,
    Coins = 291,
    Third = 292,
    DrawSpecial = 684,
    DrawOne = 10183,
    SpecialPrice = 10725,
    AllSlotsPrice = 10727,
    FreeMarker = 10728,
    FreeIn = 10729,
    SinglePrice = 10731,
};
}

constexpr int HelpRow = 6;
constexpr int Slots = 10;
constexpr float SlotScale = 0.43f;

}  // namespace

void LuckyDrawLayout::onEnter() {
    RequestLayer::onEnter();
    HelpData::getInstance()->showFigure(HelpRow);
    routes::showGuideFigure();
    serviceMajor::getInstance()->addListener(this, [this](const ActionData&) { showTotals(); });
    if (!_root) bindLayout();
    MajorInfo::getInstance()->showGuide(this);
}

void LuckyDrawLayout::onExit() {
    RequestLayer::onExit();
    HelpData::getInstance()->hideFigure();
    if (auto* service = serviceMajor::existingInstance()) service->removeListener(this);
}

void LuckyDrawLayout::bindLayout() {
    _root = &ui::addLayout(*this, "scenes/quorvel_shop/shop_luckydraw.ExportJson",
                           [this](eng::Widget& button) { buttonCallback(button); });
    for (int index = 0; index < Slots; ++index) {
        slot(index).setVisible(false);
        slot(index).onTap([this, index](eng::Widget&) { slotCallback(index); });
    }
    auto& price = _root->get<eng::AtlasText>(tag::SinglePrice);
    // The layout's own text supplies the default price, so it must be read before showSinglePrice
    // first writes over it.
    _defaultSinglePrice = StrUtils::toInt(price.text());
    _timer = MyTimer::create(
        _countdown, this, [&price](eng::Text&) { price.setNumber(0); }, &_root->get<eng::Text>(tag::Countdown));
    showSinglePrice(_defaultSinglePrice);
    showTotals();
}

// Slots 0 to 9 have the tags 47 to 56, right below Refresh at 57, so another slot would collide
// with that button.
eng::Widget& LuckyDrawLayout::slot(int index) const { return _root->get<eng::Widget>(tag::FirstSlot + index); }

void LuckyDrawLayout::setCDTime(int seconds) {
    _countdown = seconds;
    // The host may set the time before the first entry; the value then waits in _countdown until
    // bindLayout hands it to the timer.
    if (!_root) return;
    _timer->setCountDown(seconds);
    showSinglePrice(_defaultSinglePrice);
}

void LuckyDrawLayout::showSinglePrice(int price) {
    const bool free = _countdown == 0;
    auto& figure = _root->get<eng::AtlasText>(tag::SinglePrice);
    figure.setNumber(free ? 0 : price);
    figure.setVisible(!free);
    _root->get(tag::FreeMarker).setVisible(free);
    // A countdown at nought would say "Free in 0:00:00" beside "Free".
    _root->get(tag::FreeIn).setVisible(!free);
    _root->get(tag::Countdown).setVisible(!free);
}

void LuckyDrawLayout::showTotals() {
    const MajorInfo& player = *MajorInfo::getInstance();
    _root->get<eng::Text>(tag::Premium).setNumber(player.premium);
    _root->get<eng::Text>(tag::Coins).setNumber(player.coins);
    _root->get<eng::Text>(tag::Third).setNumber(player.third);
}

void LuckyDrawLayout::buttonCallback(eng::Widget& button) {
    switch (button.tag()) {
    case tag::Close:
        MajorInfo::getInstance()->showGuide(parent());
        removeFromParent();
        break;
    case tag::Refresh:
        button.runAction(eng::act::rotateBy(0.75f, 360));
        request(Command::DrawRefresh);
        break;
    case tag::DrawOne:
        // Sends the index of the first slot; the two draws below send codes beyond the range of
        // slots instead.
        requestDraw(0);
        MajorInfo::getInstance()->showGuide(this);
        break;
    case tag::DrawAll: requestDraw(DrawAllSlots); break;
    case tag::DrawSpecial: requestDraw(SpecialDraw); break;
    case tag::Recharge: routes::openRecharge(this); break;
    case tag::BuyCoins: routes::openBuyDialog(this, BuyKind::Coins); break;
    }
}

void LuckyDrawLayout::slotCallback(int index) {
    // Slots are hidden until the first board arrives, and again once their card lies open, so no
    // draw is requested for either.
    if (slot(index).isVisible())
        requestDraw(index);
    else
        MajorInfo::getInstance()->showGuide(this);
}

void LuckyDrawLayout::socketEventHandler(RecvPackage* reply) {
    switch (accept(reply)) {
    case replyTo(Command::DrawBoard):
        if (const auto board = parse(reply, readDrawBoard)) showBoard(*board);
        break;
    case replyTo(Command::DrawRefresh):
        if (const auto board = parse(reply, readDrawBoard)) {
            // The reply has no totals; the player has paid what the last board asked.
            int& premium = MajorInfo::getInstance()->premium;
            // Must come before showBoard, which replaces _refreshPrice with the price of the next
            // refresh. If the last board asked 20 and the new one asks 40, a player with 100 goes
            // to 80, not 60.
            premium = saturatingSubtract(premium, _refreshPrice);
            serviceMajor::getInstance()->setMajor();
            showBoard(*board);
        }
        break;
    case replyTo(Command::DrawCards):
        if (const auto result = parse(reply, readDrawResult)) showDraw(*result);
        break;
    }
}

void LuckyDrawLayout::showBoard(const DrawBoard& board) {
    // The open cards of the last board stand beside the slots, not in them, so they have to be
    // taken away one by one.
    for (eng::Node* figure : std::exchange(_revealed, {})) figure->removeFromParent();
    for (int index = 0; index < Slots; ++index) {
        // The last board may have hidden this slot; revealSlot hides it again if the new one has
        // it open. Slots beyond the end of a short list show their backs.
        slot(index).setVisible(true);
        if (index < std::ssize(board.slots) && board.slots[index].revealed)
            revealSlot(index, board.slots[index].cardId);
    }

    _refreshPrice = board.refreshPrice;
    _root->get<eng::Text>(tag::RefreshPrice).setNumber(board.refreshPrice);
    _root->get<eng::AtlasText>(tag::AllSlotsPrice).setNumber(board.allSlotsPrice);
    _root->get<eng::AtlasText>(tag::SpecialPrice).setNumber(board.specialPrice);
    // The time left decides whether the draw is free, so it is fetched from the timer before the
    // price is drawn.
    _countdown = _timer->getSecondTime();
    showSinglePrice(board.singlePrice);
}

void LuckyDrawLayout::revealSlot(int index, int cardId) {
    eng::Widget& back = slot(index);
    back.setVisible(false);
    if (!back.parent()) return;
    // She is added to the slot's parent because a child of the hidden slot would be hidden with
    // it.
    eng::Node* figure = _revealed.emplace_back(back.parent()->addChild(cast::showcase(cardId, 1)));
    figure->setScale(SlotScale);
    // Moves her from the slot's position to its middle at the shown scale: a slot of 200 by 300
    // would give an offset of 43 and 64.5.
    figure->setPosition(back.position() + back.size().centre() * SlotScale);
}

void LuckyDrawLayout::showDraw(const DrawResult& result) {
    // A single card gets the long reveal with her name, several get the deal. An empty result
    // opens no overlay, but the totals and the countdown below are still updated.
    if (result.cards.size() == 1)
        GetCardEffects::create(this, result.cards.front().id, {}, result.cards.front().souls);
    else if (!result.cards.empty())
        GetCardEffects::create(this, result.cards);

    MajorInfo& player = *MajorInfo::getInstance();
    player.premium = result.premium;
    player.coins = result.coins;
    serviceMajor::getInstance()->setMajor();
    // Restarts the timer and puts the default single price back, or the free marker at 0 seconds.
    setCDTime(result.secondsUntilFree);
}
