/*
 * Runs the hub: builds its layout once, keeps it in step with the player's data and red dots, and
 * starts guides and notices. onEnter registers the listeners and asks for fresh red dots, and
 * onExit takes the listeners away. Later changes arrive as service events in handleServiceEvent,
 * while socketEventHandler reads replies into the player's data or opens another scene. A timer
 * drives both the announcements and the mystery shop's countdown.
 */
#include "hub/MainLayer.h"

#include "core/SceneMgr.h"
#include "data/ConstantsLoader.h"
#include "data/Text.h"
#include "data/serviceMajor.h"
#include "data/sheets/PlayerRows.h"
#include "data/sheets/StoryRows.h"
#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "engine/base/Events.h"
#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/services/KeyValueStore.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Layouts.h"
#include "events/activities/ActivityProtocol.h"
#include "events/rewards/RewardProtocol.h"
#include "guide/NewbieGuide.h"
#include "hub/HubProtocol.h"
#include "hub/HubRules.h"
#include "hub/HubTags.h"
#include "hub/MainLayerCircleItemNode.h"
#include "hub/MainNoticeLayout.h"
#include "replies/RecNotification.h"
#include "ui/Layout.h"
#include "ui/Sounds.h"
#include "ui/effects/effectsMgr.h"
#include "ui/popups/MessageBoxTest.h"
#include "ui/widgets/BGMgr.h"
#include "ui/widgets/BroadcastMsg.h"
#include "ui/widgets/MyTipsNode.h"

using namespace eng;

namespace text_id {
enum { NoActivities = 223 };
}

namespace {

const std::string Backdrop = "ui_zjm137.jpg";
const std::string HubLayout = "scenes/quorvel_main/quorvel_main_1.ExportJson";

// Valid positions in the formation run from 0 to 5.
constexpr int CardPositions = 6;
constexpr int StepsPerGuide = 100;
constexpr float NoticeInterval = 3;
constexpr float SwipeDistance = 30;
constexpr int DailyNoticeTag = 8585;
constexpr int DailyNoticeOrder = 100000;

MajorInfo& player() { return *MajorInfo::getInstance(); }

}  // namespace

MainLayer::~MainLayer() {
    // Another hub may already have taken the pointer, and then it must stay.
    if (s_pMainLayer == this) s_pMainLayer = nullptr;
}

void MainLayer::onEnter() {
    RequestLayer::onEnter();
    player().guideShown = false;
    _guildApplications =
        notifications().listen("BC_GANG_APPLY_2006", [this](const Event&) { showBadge(hub_tag::Guild, true); });
    _backKey = director().onBackKey([this] { askToQuit(); });
    sound::playMusic(sound::HubMusic);
    // The one listener hears each event once for every service that it watches.
    const auto watch = [this](BaseService* service, int type) {
        service->addListener(this, [this, type](const ActionData& event) {
            if (event.type == type) handleServiceEvent(event);
        });
    };
    watch(serviceMajor::getInstance(), service_event::Player);
    watch(serviceAllMsg::getInstance(), service_event::RedDots);

    // The layout survives leaving and entering again. Everything below needs _root.
    if (!_root) build();
    setDatasNoHaveCircle(player());

    _root->get(hub_tag::MysteryShopOpen).setVisible(player().mysteryShopOpen);
    // Must be set before noticeUpdate runs, which would close the shop on a count below 1.
    _shopSeconds = player().mysteryShopSeconds;
    // Marks the announcements as new, so that the call below puts them on the marquee at once
    // instead of after the first interval. Its 0 takes no time off the countdown.
    NoticeMgr::getInstance()->setUpdate(true);
    noticeUpdate(0);
    schedule("notices", NoticeInterval, [this](float dt) { noticeUpdate(dt); });

    // The red dots have not been requested yet, hence null. The guide must come before
    // DayFirstLogin, which gives way to it.
    mainGuide(nullptr);
    serviceAllMsg::getInstance()->clearAllMsg();
    sendTipsAllMsg();
    _lastChild = serial();
    DayFirstLogin();
}

// Undoes what onEnter registered. The callbacks capture this layer and must not be called once it
// has left.
void MainLayer::onExit() {
    RequestLayer::onExit();
    serviceMajor::getInstance()->removeListener(this);
    serviceAllMsg::getInstance()->removeListener(this);
    _guildApplications.reset();
    _backKey.reset();
}

// Uses the same two names as build, so what is loaded early is what build needs.
void MainLayer::loadAhead() {
    textures::loadAhead(Backdrop);
    layouts::loadAhead(HubLayout);
}

void MainLayer::build() {
    BGMgr::addBG(this, Backdrop);
    effectsMgr::addParticle(this, "particle/ui_zjm_pf2.plist", {windowCentre().x, 160});
    for (const float x : {115, 195, 770, 850}) effectsMgr::addParticle(this, "particle/ui_zjm_pf1.plist", {x, 350});
    _root = &ui::addLayout(*this, HubLayout, [this](Widget& button) { buttonCallback(button); });
    // Both helpers are made from widgets of _root, so the layout must be added first.
    _status.emplace(*_root);
    _stats.emplace(_root->get<Panel>(hub_tag::StatsLayer));
    effectsMgr::addEffect2(this, {915, 400});
}

void MainLayer::setSpaceShopLefttime(int seconds) {
    _shopSeconds = seconds;
    // May be called before the layout is built; onEnter then sets the button itself.
    if (_root) _root->get(hub_tag::MysteryShopOpen).setVisible(player().mysteryShopOpen);
}

// Pairs with ReturnMainLayer to hold the guides back while a screen is open. Only the screen
// opened last can release them: if 7 opens and then 8, the return of 7 is ignored and that of 8
// counts.
void MainLayer::LevelMainLayer(int screen) {
    _lastChild = screen;
    _tutorialMayRun = false;
}

void MainLayer::ReturnMainLayer(int screen) {
    if (screen == _lastChild) _tutorialMayRun = true;
}

void MainLayer::socketEventHandler(RecvPackage* reply) {
    switch (accept(reply)) {
    case replyTo(Command::RedDots):
        parse(reply, [](ReadBuffer& body) { serviceAllMsg::getInstance()->initiativeGetGameMsg(&body); });
        break;
    case replyTo(Command::CardList): parse(reply, [](ReadBuffer& body) { player().quorvel2buffer(&body); }); break;
    case replyTo(Command::PetList): parse(reply, [](ReadBuffer& body) { player().pet2buffer(&body); }); break;
    case replyTo(Command::RoleActivityStates):
        if (const auto states = parse(reply, readActivityStates)) {
            // With no activity open, a message appears and the hub stays.
            if (std::ranges::none_of(*states, [](const auto& entry) { return entry.second; })) {
                routes::showToast(lang::text(text_id::NoActivities));
            } else {
                SceneMgr::getInstance()->replace(routes::createRoleActivities(*states));
            }
        }
        break;
    case replyTo(Command::GuildEntry): SceneMgr::getInstance()->replace(routes::createGuildEntry(reply)); break;
    }
}

void MainLayer::handleServiceEvent(const ActionData& event) {
    log("main layer service's event %d!!!", event.value);
    _status->setFightValue(player().fightValue);
    if (event.type == service_event::Player) {
        // The exchange opens the shop and tells whether it was open before, so the button is
        // switched on just once. For a lower VIP level the && stops before the exchange and the
        // flag is untouched.
        if (hasLastingMysteryShop(player()) && !std::exchange(player().mysteryShopOpen, true)) {
            _root->get(hub_tag::MysteryShopOpen).setVisible(true);
        }
        setDatas(player());
        return;
    }
    // Only red dot events get this far, as onEnter watches no types but these two, and their data
    // is an allmsg.
    const auto* dots = static_cast<const allmsg*>(event.data);
    for (const auto& [buttonTag, shown] : hubBadges(*dots, player(), sign_in::doneToday())) {
        showBadge(buttonTag, shown);
    }
    if (_tutorialMayRun) mainGuide(dots);
}

void MainLayer::showBadge(int buttonTag, bool shown) {
    Node& button = _root->get(buttonTag);
    MyTipsNode::setRedTag(&button, shown);
    // On the rim of the round button.
    if (Node* dot = button.child(MyTipsNode::Tag)) dot->setPosition(button.size().vec() * 0.86f);
}

void MainLayer::showLocks(const MajorInfo& state) {
    constexpr float Size = 26;
    static constexpr std::pair<int, int> Locked[] = {{hub_tag::Pets, feature::Pets},
                                                     {hub_tag::Arena, feature::Arena},
                                                     {hub_tag::Exploration, feature::Exploration},
                                                     {hub_tag::Guild, feature::Guild}};
    for (const auto& [buttonTag, featureId] : Locked) {
        Node& button = _root->get(buttonTag);
        // Removing the old lock first keeps repeated calls from stacking locks, and clears it from
        // a feature that has opened since.
        button.removeChildByTag(hub_tag::Lock);
        if (state.isFeatureOpen(featureId)) continue;
        // On the rim opposite the red dot.
        ImageView* lock = button.addChild(ImageView::create("kit_lock.png"), 0, hub_tag::Lock);
        // Brings the lock to a width of 26 whatever the picture's size: one 52 wide is scaled by
        // 0.5.
        lock->setScale(Size / lock->width());
        lock->setPosition(button.size().vec() * Vec2(0.14f, 0.86f));
    }
}

void MainLayer::setDatas(const MajorInfo& state) {
    setDatasNoHaveCircle(state);
    setCircleData(state);
}

// Rebuilds the ring from nothing at each player event. The stats are dismissed because they were
// opened for an item of the old ring.
void MainLayer::setCircleData(const MajorInfo& state) {
    _root->removeChildByTag(hub_tag::Carousel);
    _stats->dismiss();
    std::vector<Ref<CircleItemNode>> items;
    for (const auto& [position, card] : state.formation) {
        // Skips positions outside 0 to 5 and places without a card.
        if (position >= 0 && position < CardPositions && card.id > 0)
            items.push_back(MainLayerCircleItemNode::Create(card.id));
    }
    const auto carousel =
        CircleItems::create({400, 100}, 200, 20, items, [this](CircleItemNode& item) { circleItemsCallback(item); });
    carousel->setCircleScale(0.8f);
    carousel->setX(-30);  // items hang from their corner, which would put the ring off the stage's middle
    _root->addChild(carousel, 0, hub_tag::Carousel);
}

void MainLayer::circleItemsCallback(CircleItemNode& item) {
    const auto card = player().cards.find(item.GetKey());
    // A card that is not among the player's cards opens nothing.
    if (card != player().cards.end()) _stats->open(card->second, item);
}

bool MainLayer::onTouchBegan(const Touch& touch) {
    RequestLayer::onTouchBegan(touch);
    // Armed only if there is a ring to turn; the result also tells whether the touch is wanted.
    _swiping = _root->child(hub_tag::Carousel) != nullptr;
    return _swiping;
}

void MainLayer::onTouchMoved(const Touch& touch) {
    const float travel = touch.location.x - touch.start.x;
    auto* carousel = _root->child<CircleItems>(hub_tag::Carousel);
    // One touch turns the ring by one step at most. A travel of 20 leaves _swiping set, 31 clears
    // it and slides right, and a further move to 60 does nothing. The exchange must stay last, or
    // a short move would use up the swipe.
    if (!carousel || std::abs(travel) <= SwipeDistance || !std::exchange(_swiping, false)) return;
    carousel->sliding(travel > 0 ? SlidingType::Right : SlidingType::Left);
}

void MainLayer::askToQuit() {
    // The tutorial's shade takes every touch but those on its hole, so a box beneath it could not be answered.
    const Node* guide = child(NewbieGuide::Tag);
    if (guide && guide->isVisible()) return;
    // The connection-lost dialog is modal: a box under it would only show once the connection is back.
    if (RecNotification::isShown()) return;
    // A second press of the back key does not stack another box.
    if (!child(MessageBoxTest::Tag)) MessageBoxTest::ask(this, lang::text(text_id::QuitGame), [] { director().end(); });
}

void MainLayer::noticeUpdate(float dt) {
    NoticeMgr& notices = *NoticeMgr::getInstance();
    if (notices.getUpdate()) {
        // Clears the mark, so the marquee is not restarted at every tick. An empty line leaves the
        // old text running.
        notices.setAlReadyUpdate();
        if (const std::string line = joinNotices(notices.notices); !line.empty()) setGongGao(line);
    }
    // A lasting shop has no countdown and must not reach the closing lines below.
    if (hasLastingMysteryShop(player())) return;
    if (_shopSeconds >= 1) {
        // The fraction is cut off. From 10 with ticks of 3 seconds the count goes 7, 4, 1, -2, and
        // the tick after that closes the shop.
        _shopSeconds = static_cast<int>(static_cast<float>(_shopSeconds) - dt);
        return;
    }
    player().mysteryShopOpen = false;
    _root->get(hub_tag::MysteryShopOpen).setVisible(false);
}

void MainLayer::setGongGao(const std::string& text) {
    // Must come first, as it creates the marquee on its first call. Passing the stored state with
    // 0 seconds leaves the banner open or tucked away as it was.
    gongGaoAct(NoticeMgr::getInstance()->marqueeOpen, 0);
    _marquee->setString(text);
}

void MainLayer::gongGaoAct(bool shown, float seconds) {
    constexpr float TuckedAway = 508, Travel = 320;
    NoticeMgr::getInstance()->marqueeOpen = shown;
    Node& banner = _root->get(hub_tag::Banner);
    // Without this, a quick change of mind would leave two moves pulling at the banner.
    banner.stopAllActions();
    // Open puts it at x = 508 - 320 = 188, tucked away at 508.
    banner.runAction(act::moveTo(seconds, {TuckedAway - (shown ? Travel : 0), 18}));
    if (_marquee) return;

    const Ref<BroadcastMsg> marquee = make<BroadcastMsg>();
    marquee->setdatas("", Director::FrameInterval, {284, 27}, {50, 5}, Color::White);
    _marquee = _root->get(hub_tag::ShowBanner).addChild(marquee, 0, hub_tag::Marquee);
}

// Resumes the tutorial or starts a feature's guide. `step` refers to the player's own guideStep,
// so assigning to it changes the player. Reaching step 37 turns it into -1, and 0 means that there
// is nothing to show.
void MainLayer::mainGuide(const allmsg* dots) {
    int& step = player().guideStep;
    if (step == LastChainStep) step = -1;
    if (step == 0) return;

    if (step >= 1 && step <= LastChainStep) {
        const std::string resumeKey = "GUIDE_BACKSTEP_ID_" + player().roleId;
        const dic_data_guide* row = ConstantsLoader::guideConf(step);
        // Stored once for each role: later steps don't overwrite it, as a stored value other than
        // 0 is kept.
        if (row && settings().getInt(resumeKey) == 0) settings().setInt(resumeKey, row->backStep);
        // Without red dots, as on entering the hub, the tutorial is resumed. With them the call
        // goes on to the checks below.
        if (!dots) return void(player().showGuide({.screen = this, .resume = true}));
    }
    if (player().guideShown) return;

    int next = step;
    if (step > LastChainStep) {
        const std::vector<int> due = dueFeatureGuides(player(), dots);
        const auto unseen =
            std::ranges::find_if(due, [](int first) { return !settings().getBool(player().guideSeenKey(first)); });
        // When every due guide has been seen, `next` stays at the current step.
        if (unseen != due.end()) next = *unseen;
    }
    // Only the first step of a guide starts here, a multiple of 100: 800 passes, while 803, 12 and
    // -1 do not.
    if (next % StepsPerGuide != 0) return;
    setUserData(std::string("MainLayer"));
    step = next;
    player().showGuide(this);
}

void MainLayer::DayFirstLogin() {
    if (!MainNoticeLayout::_first || !isDailyNoticeDue(player())) return;
    // A guide takes precedence over the notice. _first stays true, so the notice can still appear
    // when the hub is next entered.
    if (player().guideShown) return removeChildByTag(DailyNoticeTag);
    addChild(MainNoticeLayout::create(), DailyNoticeOrder, DailyNoticeTag);
    MainNoticeLayout::_first = false;
}
