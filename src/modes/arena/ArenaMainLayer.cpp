/*
 * Turns taps on the arena's entrance screen into scene changes or requests. Layout buttons and raw
 * touches meet in buttonEventSelector, which works on layout tags, so a touch's height is first
 * mapped to a tag. The ladder and the treasure hunt replace the scene at once, while the race
 * waits for the server's list and changes the scene in socketEventHandler.
 */
#include "modes/arena/ArenaMainLayer.h"

#include "base/Routes.h"
#include "core/SceneMgr.h"
#include "data/MajorInfo.h"
#include "data/ServiceEvents.h"
#include "data/serviceAllMsg.h"
#include "data/sheets/PlayerRows.h"
#include "engine/base/Log.h"
#include "modes/arena/ArenaLayer.h"
#include "modes/arena/ArenaRace.h"
#include "ui/Layout.h"
#include "ui/cast/Cast.h"
#include "ui/widgets/MyTipsNode.h"

using namespace eng;

namespace {

namespace tag {
enum { Back = 5, Ladder = 6, Race = 7, TreasureHunt = 10, FirstDuellist = 30 };
}

// Two cards for each band, who face each other.
constexpr std::array Duellists{2, 17, 1, 14, 56, 3};

}  // namespace

void ArenaMainLayer::onEnter() {
    RequestLayer::onEnter();
    serviceAllMsg& dots = *serviceAllMsg::getInstance();
    dots.addListener(this, [this](const ActionData& action) { handleServiceEvent(action); });
    _root = &ui::addLayout(*this, "scenes/quorvel_arena/quorvel_arena_main.ExportJson",
                           [this](Widget& button) { buttonEventSelector(button.tag()); });
    addDuellists();
    // The event handler dereferences _root, so this call comes after the layout is loaded.
    dots.sendService();
    MajorInfo::getInstance()->showGuide(this);
}

void ArenaMainLayer::onExit() {
    RequestLayer::onExit();
    if (serviceAllMsg* dots = serviceAllMsg::existingInstance()) dots->removeListener(this);
}

void ArenaMainLayer::addDuellists() {
    for (int i = 0; i < std::ssize(Duellists); ++i) {
        Node* figure = _root->get(tag::FirstDuellist + i).addChild(cast::fighter(Duellists[i]));
        // Card 2 at tag 30 is mirrored, card 17 at tag 31 is not. Negating keeps the size the
        // figure came with.
        if (i % 2 == 0) figure->setScaleX(-figure->scaleX());
    }
}

void ArenaMainLayer::onTouchEnded(const Touch& touch) {
    const float band = windowSize().height / 3;
    const float y = touch.location.y;
    // In a window 960 high a band is 320: y 700 gives the ladder, 400 the race, 100 the treasure
    // hunt, and exactly 640 still the ladder.
    buttonEventSelector(y >= 2 * band ? tag::Ladder : y >= band ? tag::Race : tag::TreasureHunt);
}

void ArenaMainLayer::buttonEventSelector(int buttonTag) {
    const MajorInfo& player = *MajorInfo::getInstance();
    SceneMgr& scenes = *SceneMgr::getInstance();
    switch (buttonTag) {
    case tag::Back: return routes::leaveForHub(*this);
    case tag::Ladder:
        if (player.functionOpen(feature::Arena)) scenes.replace(ArenaLayoutExpand::create());
        break;
    case tag::Race:
        if (player.functionOpen(feature::Race)) request(Command::Race, ArenaRace::ListRequest);
        break;
    case tag::TreasureHunt:
        if (player.functionOpen(feature::TreasureHunt)) scenes.replace(routes::createTreasureHunt());
        break;
    }
}

void ArenaMainLayer::socketEventHandler(RecvPackage* reply) {
    if (accept(reply) != replyTo(Command::Race)) return;
    // ListGiven keeps the scene from asking for the list again when it is entered. If the body
    // fails to parse, this screen stays.
    const Ref<ArenaRace> race = ArenaRace::create(ArenaRace::ListGiven);
    if (parse(reply, [&](ReadBuffer& body) { race->ReadListBuffer(&body); })) SceneMgr::getInstance()->replace(race);
}

void ArenaMainLayer::handleServiceEvent(const ActionData& action) {
    log("main layer service's event %d!!!", action.value);
    if (action.type != service_event::RedDots) return;
    Node& button = _root->get(tag::Ladder);
    MyTipsNode::setRedTag(&button, (*static_cast<const allmsg*>(action.data))[allmsg::Arena]);
    // An absolute scale, not a negated one, so that repeated events don't flip the dot back.
    if (Node* dot = button.child(MyTipsNode::Tag)) dot->setScaleX(-1);
}
