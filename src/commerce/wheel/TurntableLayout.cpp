/*
 * Runs the prize wheel's screen: the slots, the free spins, and the score with its rewards. A
 * swipe starts the wheel and requests a result at the same moment; the reply names the slot, the
 * wheel comes to rest there, and its callback shows the prize. Closing the prize raises the counts
 * on the slots. If no usable result comes, abandonSpin puts the wheel back and makes the screen
 * usable again.
 */
#include "commerce/wheel/TurntableLayout.h"

#include "base/Saturating.h"
#include "commerce/wheel/PopupScoresGood.h"
#include "commerce/wheel/Turntable.h"
#include "data/Text.h"
#include "data/serviceMajor.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Text.h"
#include "ui/Layout.h"
#include "ui/items/Items.h"
#include "ui/widgets/BGMgr.h"
#include "ui/widgets/LoadingBarAction.h"

namespace act = eng::act;

namespace {

namespace tag {
enum {
    Recharge = 11,
    Premium = 18,
    Score = 20,
    Wheel = 22,
    Exchange = 25,
    SlotCount = 36,
    FirstSlot = 100,
    RewardPicture = 131,
    RewardNeed = 134,
    PrizeText = 141,
    PrizePicture = 150,
    PrizeRays = 151,
    SwipeHint = 152,
    HintArrow = 153,
    HintBar = 154,
    HintHand = 155,
    PaidSpin = 156,
    FreeSpin = 158,
    FreeSpins = 160,
    Close = 175,
    AllRewards = 192,
    RewardCount = 260,
    Prize = 2554,
    Blocker = 21451,
};
}

constexpr int PrizeZOrder = 10;
constexpr int BlockerZOrder = 251;
constexpr const char* StopTimer = "stop";
constexpr float ResultTimeout = 7;

}  // namespace

bool TurntableLayout::init() {
    if (!RequestLayer::init()) return false;
    // The blocker lies above the prize and the rest of the screen, and setSpinning makes it take
    // touches while the wheel turns.
    _blocker = addChild(eng::Panel::create(eng::windowSize()), BlockerZOrder, tag::Blocker);
    BGMgr::addBG(this, "ui_dlxq12.png");
    _root = &ui::addLayout(*this, "scenes/quorvel_turntable/quorvel_turntable_1.ExportJson",
                           [this](eng::Widget& button) { buttonCallback(button); });
    // The wheel node comes out of the layout, so the layout must be loaded first.
    _turntable = addChild(eng::make<Turntable>(_root->get(tag::Wheel), [this] { showPrize(); }));
    addChild(eng::make<TurnControl>([this] { spin(); }));
    animateHint();
    return true;
}

void TurntableLayout::onEnter() {
    RequestLayer::onEnter();
    serviceMajor::getInstance()->addListener(this, [this](const ActionData& event) {
        // The premium label is drawn on entering and on this event, so code that changes the
        // premium does not draw it directly.
        if (event.type == service_event::Player) showPremium();
    });
    showPremium();
    request(Command::WheelState);
}

void TurntableLayout::onExit() {
    RequestLayer::onExit();
    // The listener holds this screen and must go with it; if there is no service any more, there
    // is nothing to remove.
    if (auto* service = serviceMajor::existingInstance()) service->removeListener(this);
}

// A hand draws a line, and an arrow flashes at its end.
void TurntableLayout::animateHint() {
    // Each of the three loops lasts 1.7 seconds, which keeps them in step: the arrow waits 1, then
    // fades in for 0.5 and out for 0.2, while the bar and the hand move for 1 and rest for 0.7.
    constexpr float Stroke = 1, FadeIn = 0.5f, FadeOut = 0.2f, Rest = FadeIn + FadeOut;
    const auto loop = [](eng::Node& node, std::vector<eng::Ref<eng::Action>> steps) {
        node.runAction(act::forever(act::sequence(std::move(steps))));
    };
    eng::Node& bar = _root->get(tag::HintBar);
    eng::Node& hand = _root->get(tag::HintHand);
    const eng::Vec2 across{bar.width(), 0};
    hand.setPosition(hand.position() - across);
    loop(_root->get(tag::HintArrow), {act::fadeOut(0), act::delay(Stroke), act::fadeIn(FadeIn), act::fadeOut(FadeOut)});
    loop(bar, {LoadingBarAction::create(Stroke, 100), act::delay(Rest), LoadingBarAction::create(0, 0)});
    // The hand has already been moved to the start of the stroke, so position() gives the place to
    // return to. Going back to a fixed point keeps it from drifting over many rounds.
    loop(hand, {act::moveBy(Stroke, across), act::delay(Rest), act::moveTo(0, hand.position())});
}

void TurntableLayout::buttonCallback(eng::Widget& button) {
    switch (button.tag()) {
    case tag::Recharge: routes::openRecharge(this); break;
    case tag::Exchange:
        // With no rewards even index 0 would be out of range, hence the check.
        if (!_rewards.empty()) request(Command::WheelExchange, _rewards[_bestReward].goodId);
        break;
    case tag::Close: removeFromParent(); break;
    case tag::AllRewards: {
        PopupScoresGood* popup = PopupScoresGood::popupCreate(this, enum_layer_ani::Scale, -1, false, *this);
        popup->showRewards(_rewards, _score);
        popup->show();
        break;
    }
    }
}

// A reply that was handled returns early. One that is refused or cannot be parsed falls through to
// abandonSpin, so that the wheel does not go on turning for a result that will not come.
void TurntableLayout::socketEventHandler(RecvPackage* reply) {
    switch (accept(reply)) {
    case replyTo(Command::WheelState):
        if (auto state = parse(reply, readWheelState)) return takeState(std::move(*state));
        break;
    case replyTo(Command::WheelSpin):
        if (const auto result = parse(reply, readSpinResult)) return takeResult(*result);
        break;
    case replyTo(Command::WheelExchange):
        if (const auto score = parse(reply, &ReadBuffer::GetInt)) {
            routes::showToast(lang::text(text_id::RewardReceived));
            RefreshScoreData(*score);
            return;
        }
        break;
    }
    abandonSpin();
}

void TurntableLayout::takeState(WheelState state) {
    _slots = std::move(state.slots);
    // Each slot needs a place on the wheel and a widget tagged by its index, so surplus slots are
    // dropped.
    if (_slots.size() > WheelMotion::Slots) _slots.resize(WheelMotion::Slots);
    _rewards = std::move(state.rewards);
    _freeSpins = state.freeSpins;
    MajorInfo::getInstance()->premium = state.premium;
    serviceMajor::getInstance()->setMajor();
    showFreeSpins();
    showSlots(true);
    RefreshScoreData(state.score);
}

void TurntableLayout::spin() {
    // A swipe during a spin is ignored, so a second request cannot start while the wheel turns.
    if (!_turntable->isIdle()) return;
    setSpinning(true);
    _turntable->spin();
    request(Command::WheelSpin);
    // If no result has come after 7 seconds, the spin is given up.
    scheduleOnce(StopTimer, ResultTimeout, [this] { abandonSpin(); });
}

void TurntableLayout::abandonSpin() {
    unschedule(StopTimer);
    // Without the notification no prize is shown. Should the result still arrive later, takeResult
    // places the wheel and shows the prize at once.
    _turntable->setGoodsNum(0, false);
    setSpinning(false);
}

void TurntableLayout::setSpinning(bool spinning) {
    _blocker->setTouchEnabled(spinning);
    _root->get(tag::SwipeHint).setVisible(!spinning);
}

void TurntableLayout::takeResult(const SpinResult& result) {
    unschedule(StopTimer);
    // The slot comes from the reply and is checked before it is used as an index. The totals below
    // are taken over even if it is out of range.
    const bool known = result.winningSlot >= 0 && result.winningSlot < std::ssize(_slots);
    if (known) _winningSlot = result.winningSlot;
    _freeSpins = result.freeSpins;

    MajorInfo& player = *MajorInfo::getInstance();
    player.premium = result.premium;
    // The reply has no coin total.
    if (known && _slots[_winningSlot].goodType == TurnGoodData::Coins)
        player.coins = saturatingAdd(player.coins, _slots[_winningSlot].count);
    serviceMajor::getInstance()->setMajor();
    RefreshScoreData(result.score);
    // This comes last because an idle wheel calls showPrize immediately, which needs the winning
    // slot to be set.
    known ? _turntable->setGoodsNum(_winningSlot, true) : abandonSpin();
}

void TurntableLayout::showPrize() {
    constexpr float SecondsPerTurn = 2;
    // The blocker must let go first, as it lies above the prize and would keep the closing tap
    // from it.
    setSpinning(false);
    if (_winningSlot >= std::ssize(_slots)) return;  // The slots were replaced during the spin.
    const TurnGoodData& won = _slots[_winningSlot];
    eng::Widget& prize = ui::addLayout(*this, "scenes/quorvel_turntable/quorvel_turntable_jl.ExportJson");
    prize.setZOrder(PrizeZOrder);
    prize.setTag(tag::Prize);
    prize.onTap([this](eng::Widget&) { closePrize(); });
    items::dress(prize.get<eng::ImageView>(tag::PrizePicture), won.item(), 0, items::Tooltip::No);
    prize.get<eng::Text>(tag::PrizeText).setText(fmt::format("{}X{}", won.item().name, won.count));
    prize.get(tag::PrizeRays).runAction(act::forever(act::rotateBy(SecondsPerTurn, 360)));
}

void TurntableLayout::closePrize() {
    removeChildByTag(tag::Prize);
    // The counts grow only once the prize is closed, so the coins added and the text shown use the
    // count at the time of the spin. A slot with count 100 and step 10 shows 110 afterwards.
    for (TurnGoodData& slot : _slots) slot.count += slot.step;
    showSlots(false);
    showFreeSpins();
}

void TurntableLayout::showSlots(bool withIcons) {
    for (int index = 0; index < std::ssize(_slots); ++index) {
        // Slot widgets carry consecutive tags, so index 3 is tag 103.
        auto& image = _root->get<eng::ImageView>(tag::FirstSlot + index);
        if (withIcons) items::dress(image, _slots[index].item(), 0, items::Tooltip::No);
        image.get<eng::Text>(tag::SlotCount).setNumber(_slots[index].count);
    }
}

void TurntableLayout::showFreeSpins() {
    _root->get(tag::PaidSpin).setVisible(_freeSpins <= 0);
    _root->get(tag::FreeSpin).setVisible(_freeSpins > 0);
    _root->get<eng::Text>(tag::FreeSpins).setNumber(_freeSpins);
}

void TurntableLayout::showPremium() {
    _root->get<eng::Text>(tag::Premium).setNumber(MajorInfo::getInstance()->premium);
}

// Marks the rewards within reach and picks the last of them in list order for the exchange button.
// With needs of 100, 300 and 500, a score of 350 reaches the first two and picks index 1. If none
// is reachable, the first is shown and the button is disabled. The popup draws the returned copy.
std::vector<TurnGoodData> TurntableLayout::RefreshScoreData(int score) {
    _score = score;
    _bestReward = 0;
    for (int index = 0; index < std::ssize(_rewards); ++index) {
        _rewards[index].reachable = score >= _rewards[index].needScore;
        if (_rewards[index].reachable) _bestReward = index;
    }
    _root->get<eng::Text>(tag::Score).setNumber(score);
    _root->get<eng::Widget>(tag::Exchange).setEnabled(std::ranges::any_of(_rewards, &TurnGoodData::reachable));
    if (!_rewards.empty()) {
        const TurnGoodData& best = _rewards[_bestReward];
        items::dress(_root->get<eng::ImageView>(tag::RewardPicture), best.item());
        _root->get<eng::Text>(tag::RewardNeed).setNumber(best.needScore);
        _root->get<eng::Text>(tag::RewardCount).setNumber(best.count);
    }
    return _rewards;
}
