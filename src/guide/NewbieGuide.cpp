/*
 * Runs the tutorial's overlay from one sheet row to the next. showGuide() records the step and its
 * caller, endGuide() stops where there is no row, and setGuideStep() rebuilds the children for the
 * row it is given. In a step with a hole, the shade asks claimsTouch() about each touch, and the
 * touch area stays empty until a timer opens the hole. Progress lives in two places: the player's
 * guideStep, and a back step in the settings from which a resumed tutorial starts. Keeper holds a
 * reference, so leaving a screen does not free the overlay.
 */
#include "guide/NewbieGuide.h"

#include "bridge/StatisticsMgr.h"
#include "data/ConstantsLoader.h"
#include "data/MajorInfo.h"
#include "engine/base/Log.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"
#include "engine/services/KeyValueStore.h"
#include "engine/widgets/Panel.h"
#include "guide/TipPic.h"
#include "guide/TipsBubble.h"
#include "net/SocketMgr.h"
#include "scripting/TriggerMsgLayer.h"
#include "ui/SkipButton.h"
#include "ui/effects/effectsMgr.h"
#include "ui/popups/MessageBoxTest.h"

namespace {

namespace tag {
enum { Bubble = 3, Halo = 111, Shade = 90000 };
}

namespace z {
enum { Bubble = 10, Picture = 1000, Drama = 89999, Overlay = 90000 };
}

constexpr int LastChainStep = 37;
constexpr int StepsPerFeatureGuide = 100;
constexpr const char* NoTips = "-1.0";
constexpr const char* BattleScreen = "FightLayer";

constexpr const char* HoleTimer = "hole";
constexpr const char* BattleTimer = "battle";

// Keeps the overlay alive between two screens.
struct Keeper : Singleton<Keeper> {
    eng::Ref<NewbieGuide> overlay = eng::make<NewbieGuide>();
};

MajorInfo& player() { return *MajorInfo::getInstance(); }

std::string backStepKey() { return fmt::sprintf("GUIDE_BACKSTEP_ID_%s", player().roleId); }

// These steps only count as done once the server has heard of them.
bool waitsForReply(int step) { return step == 4 || step == 5; }

}  // namespace

NewbieGuide* NewbieGuide::getInstance() { return Keeper::getInstance()->overlay; }

// Asks the Keeper first, because getInstance() would create an overlay just by being called.
NewbieGuide* NewbieGuide::existingInstance() { return Keeper::existingInstance() ? getInstance() : nullptr; }

void NewbieGuide::destroyInstance() {
    // The parent holds the overlay too, so dropping the Keeper alone would leave it on the screen.
    if (NewbieGuide* overlay = existingInstance()) overlay->removeFromParent();
    Keeper::destroyInstance();
}

void NewbieGuide::showGuide(int step, const GuideEntry& entry) {
    _step = entry.resume ? eng::settings().getInt(backStepKey(), step) : step;
    _screen = entry.screen;
    _callersPoint = entry.point;
    _press = entry.press;
    // Points one step ahead while this step is showing: during step 6 it is 7. endGuide() sets it
    // back to the current step when the tutorial stops.
    player().guideStep = _step + 1;
    // After true this object may be gone, so no member may be touched.
    if (endGuide()) return;

    StatisticsMgr::getInstance()->addGuideMark(fmt::sprintf("guide_%d", _step));
    // The overlay has to leave its old parent before it can be added to the new screen; the
    // Keeper's reference keeps it alive in between.
    removeFromParent(false);
    setGuideStep(*ConstantsLoader::guideConf(_step));
    setVisible(true);
    if (_screen) _screen->addChild(this, z::Overlay, Tag);
    // Only the first step of a feature's guide marks it as seen: 1000 does, 1008 does not.
    if (_step % StepsPerFeatureGuide == 0) eng::settings().setBool(player().guideSeenKey(_step), true);
}

bool NewbieGuide::endGuide() {
    if (ConstantsLoader::guideConf(_step)) return false;
    sendGuideReq(_step);
    player().guideStep = _step;
    player().guideShown = false;
    destroyInstance();  // May free this object.
    return true;
}

// Counts up to the first step without a row and ends there; from 1003, with rows up to 1008, it
// stops at 1009. The steps passed over are neither shown nor reported. Once endGuide() gives true
// the loop reads no member, as the object may be freed.
void NewbieGuide::skipButtonCallback() {
    do ++_step;
    while (!endGuide());
}

// The current step, not the argument, decides the route. Outside 1 to 37 nothing is sent and the
// back step is saved at once. Inside, it is saved only if the request went out, and for steps 4
// and 5 not before the reply arrives in socketEventHandler(). A failed send thus leaves the
// earlier resume point in place.
void NewbieGuide::sendGuideReq(int step) {
    if (_step < 1 || _step > LastChainStep) return saveRowsBackStep();
    const bool sent = SocketMgr::getInstance()->SendData(makeRequest(Command::GuideStep, step), this, true);
    if (sent && !waitsForReply(_step)) saveRowsBackStep();
}

void NewbieGuide::socketEventHandler(RecvPackage* reply) {
    if (accept(reply) == replyTo(Command::GuideStep) && waitsForReply(_step)) saveRowsBackStep();
}

void NewbieGuide::SaveBackStep(int step) { eng::settings().setInt(backStepKey(), step); }

void NewbieGuide::saveRowsBackStep() const {
    if (const dic_data_guide* row = ConstantsLoader::guideConf(_step)) SaveBackStep(row->backStep);
}

void NewbieGuide::setGuideStep(const dic_data_guide& row) {
    removeAllChildren();
    // A timer left from the previous step would otherwise open this step's hole too early.
    unscheduleAll();
    sendGuideReq(_step);

    const GuideSpot spot = spotOf(row, _callersPoint);
    const auto type = static_cast<TipsType>(row.tipsType);
    setClippingRect(spot);
    if (type != TipsType::Drama) setGuangQuan(spot.point, spot.radius);
    showParts({tag::Halo}, false);
    if (row.tips != NoTips) setTips(row.tips, spot, type);
    // A battle's step starts hidden and lets touches through; it waits for fightingGuide(true) to
    // bring it out.
    if (row.layer == BattleScreen) return fightingGuide(false);

    _passesAllTouches = false;
    // Only the four bubble types open their hole by timer. A message box, picture or drama moves
    // the tutorial on by its own callback or tap.
    if (type < TipsType::MessageBox) guideDelayTime();
}

void NewbieGuide::setClippingRect(const GuideSpot& spot) {
    constexpr uint8_t ShadeOpacity = 120;
    constexpr float HoleMargin = 10;  // The picture's clear border.
    constexpr float AlphaThreshold = 0.05f;

    _touchArea = _waitingTouchArea = spot.touchArea;
    if (spot.radius == GuideSpot::NoHole) return;
    // Until DealyShow() copies the waiting area back, no touch lies inside, so the shade claims
    // them all.
    _touchArea = {};

    const auto hole = eng::Sprite::create("ui_gy110.png");
    hole->setPosition(spot.point);
    // Scales the clear part of the picture to the hole's diameter: with a picture 110 wide, radius
    // 50 gives 100 / (110 - 10) = 1.
    hole->setScale(2 * spot.radius / (hole->width() - HoleMargin));
    hole->setVisible(false);
    _hole = hole;

    eng::ClippingNode* clip = addChild(eng::ClippingNode::create(hole), 0, tag::Shade);
    clip->setSize(eng::windowSize());
    // Inverted, the clip draws the shade everywhere except where the hole's picture is opaque
    // enough.
    clip->setInverted(true);
    clip->setAlphaThreshold(AlphaThreshold);
    eng::Panel* shade = clip->addChild(eng::Panel::create(eng::windowSize()));
    shade->setBackgroundColor(eng::Color::Black.withAlpha(ShadeOpacity));
    shade->addTouchListener({.began = std::bind_front(&NewbieGuide::claimsTouch, this),
                             .ended = std::bind_front(&NewbieGuide::onClaimedTouchEnded, this)});

    // The steps of the new player's chain lie below 100 and get no skip button.
    if (_step >= StepsPerFeatureGuide) addSkipButton(*this, [this] { skipButtonCallback(); });
}

void NewbieGuide::setGuangQuan(eng::Vec2 point, int radius) {
    constexpr float HaloShare = 0.8f;
    // This also covers NoHole, which is -1. A halo already on show then stays as it is.
    if (radius <= 0) return;
    removeChildByTag(tag::Halo);
    effectsMgr::addEffect3(addChild(eng::Node::create(), 0, tag::Halo), point, HaloShare * radius);
}

void NewbieGuide::setTips(const std::string& text, const GuideSpot& spot, TipsType type) {
    switch (type) {
    case TipsType::Below:
    case TipsType::Above:
    case TipsType::Right:
    case TipsType::Left: addChild(createTipsBubble(text, spot, type), z::Bubble, tag::Bubble)->setVisible(false); break;
    case TipsType::MessageBox: {
        // Closing the box goes on as well: nothing else would ever lift the shade.
        const auto goOn = [this] { showGuide(_step + 1, {_screen}); };
        MessageBoxTest::tell(this, text, goOn, goOn);
        break;
    }
    case TipsType::Picture: addChild(TipPic::create(), z::Picture)->CreateSprite(); break;
    case TipsType::Drama: playDrama(text); break;
    }
}

void NewbieGuide::playDrama(const std::string& file) {
    // Holds the screen weakly and not the overlay, since either may be gone when the drama ends.
    // If the player has left the screen, nothing follows.
    const auto goOn = [screen = _screen] {
        if (screen && screen->isRunning()) player().showGuide(screen);
    };
    // Without a drama or a screen the tutorial goes on by a zero delay rather than a direct call,
    // which would start the next step while setGuideStep() is still busy with this one.
    const auto drama = TriggerMsgLayer::create(file, goOn, true);
    if (drama && _screen)
        _screen->addChild(drama, z::Drama);
    else
        after(0, goOn);
}

// The pause keeps a hasty second tap from pressing the next control unseen.
void NewbieGuide::guideDelayTime() {
    constexpr float Seconds = 0.5f;
    scheduleOnce(HoleTimer, Seconds, [this] { DealyShow(); });
}

void NewbieGuide::DealyShow() {
    if (_hole) _hole->setVisible(true);
    _touchArea = _waitingTouchArea;
    showParts({tag::Halo, tag::Bubble}, true);
}

void NewbieGuide::showParts(std::initializer_list<int> tags, bool visible) {
    for (const int partTag : tags)
        if (eng::Node* part = child(partTag)) part->setVisible(visible);
}

bool NewbieGuide::pressesControlItself() const { return _step == 44 || ((_step == 10 || _step == 43) && _press); }

// True means that the shade keeps the touch. One inside the area normally falls through to the
// control beneath; for the steps in pressesControlItself() it is kept as well, and
// onClaimedTouchEnded() runs the caller's press instead.
bool NewbieGuide::claimsTouch(const eng::Touch& touch) const {
    eng::log("onTouchBegan Point(%f, %f)", touch.location.x, touch.location.y);
    return !_passesAllTouches && (!_touchArea.contains(touch.location) || pressesControlItself());
}

void NewbieGuide::onClaimedTouchEnded(const eng::Touch& touch) const {
    // A copy, because the control goes on to the next step, which brings its own.
    const auto press = _press;
    // The finger must also lift inside the area, so sliding off it cancels the press.
    if (press && pressesControlItself() && _touchArea.contains(touch.location)) press();
}

// While a chest's halo is up, this looks again every 0.5 seconds, and it goes on to the reveal
// even if it was called with false. Once the halo is removed, the step comes out after 3 more
// seconds, and its hole opens 0.5 seconds later.
void NewbieGuide::fightingGuide(bool show) {
    constexpr float ChestPollSeconds = 0.5f, RevealSeconds = 3;
    if (_guidesToChest)
        scheduleOnce(BattleTimer, ChestPollSeconds, [this] { fightingGuide(true); });
    else if (show)
        scheduleOnce(BattleTimer, RevealSeconds, [this] { fighingCallback(true); });
    else
        fighingCallback(false);
}

void NewbieGuide::fighingCallback(bool reveal) {
    // Drops a reveal that is still pending, so hiding the step can't be undone by an earlier
    // timer.
    unscheduleAll();
    _passesAllTouches = !reveal;
    showParts({tag::Shade, tag::Bubble, tag::Halo}, reveal);
    if (reveal) guideDelayTime();
}

void NewbieGuide::baoXiangGuide(eng::Vec2 point, int radius) {
    _guidesToChest = true;
    setGuangQuan(point, radius);
}

void NewbieGuide::removeBaoXiangGuide() {
    _guidesToChest = false;
    removeChildByTag(tag::Halo);
}

bool NewbieGuide::LvUpNeedGoToMainShowGuide(int type) {
    constexpr int Types[] = {5, 10, 12, 13, 15, 32};
    return std::ranges::count(Types, type) > 0;
}
