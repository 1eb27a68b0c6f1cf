/*
 * Runs the race screen, from the server's list to the cards of the drawn opponents. ReadListBuffer
 * stores the list in _rivals, drawCards picks indexes into it, fills cards and ties the fight
 * buttons to them, and a fight request looks its opponent up by that index. The first draw shows
 * the cards at once, while a redraw queues them in _unrevealed and wipes them in one by one. No
 * request is made for a redraw.
 */
#include "modes/arena/ArenaRace.h"

#include <ctime>
#include <utility>

#include "base/Format.h"
#include "base/Routes.h"
#include "battle/BattleEntry.h"
#include "core/StudioUtils.h"
#include "data/serviceMajor.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Text.h"
#include "modes/arena/ArenaPopups.h"
#include "modes/arena/RivalDraw.h"
#include "ui/Layout.h"
#include "ui/Palette.h"
#include "ui/cast/Cast.h"
#include "ui/widgets/BGMgr.h"

using namespace eng;

namespace {

namespace tag {
enum {
    NoRivals = 8,
    Redraw = 250,
    Revenge = 252,
    Rules = 253,
    Ranking = 254,
    Back = 255,
    BuyEnergy = 920,
    Score = 922,
    Place = 924,
    // This tag and FirstFight each start a run of three, one for each slot: 1481 to 1483 and 1542
    // to 1544.
    FirstSlot = 1481,
    FirstFight = 1542,
    League = 1604,
    Energy = 1714,
};
}
namespace card_tag {
enum { Score = 1471, Head = 1472, Name = 1473, Figure = 1474, Level = 1477, Power = 1479 };
}

constexpr int Slots = 3;
constexpr int RevealZOrder = 1;
constexpr float WipeSeconds = 0.5f;
constexpr float PauseBetweenCards = 0.05f;

void fillCard(Widget& card, const FighterInfo& rival) {
    card.get<AtlasText>(card_tag::Score).setText(formatText("%05d", rival.score));
    card.get<Text>(card_tag::Name).setText(rival.name);
    card.get<Text>(card_tag::Level).setNumber(rival.level);
    card.get<Text>(card_tag::Power).setNumber(rival.power);
    cast::showHead(card.get<ImageView>(card_tag::Head), rival.icon);
    card.get(card_tag::Figure).addChild(cast::fighter(rival.icon));
}

// The streak that runs with the edge of a wipe across the card. It removes itself.
Ref<Node> createStreak(const Node& card, float startX) {
    constexpr float Height = 387;
    // Three widths in 3 * 0.5 seconds is the speed of the mask, which covers one card width in
    // 0.5, so the streak keeps level with the edge. The extra way carries its tail across the
    // card.
    constexpr float WidthsTravelled = 3;

    const Ref<Panel> window = Panel::create(card.size());
    // Cuts the streak off at the card's borders, since it travels well beyond them.
    window->setClipping(true);
    window->setPosition(card.position());
    Sprite* light = window->addChild(Sprite::create("ui_saichang124.png"));
    light->setAnchor({0, 0});
    light->setPosition({startX, 0});
    light->setScaleY(Height);
    light->runAction(act::moveBy(WidthsTravelled * WipeSeconds, {-WidthsTravelled * card.width(), 0}));
    window->runAction(act::sequence({act::delay(WidthsTravelled * WipeSeconds), act::removeSelf()}));
    return window;
}

}  // namespace

bool ArenaRace::init() {
    if (!RequestLayer::init()) return false;
    BGMgr::addBG(this);
    srand48(std::time(nullptr));
    // Loaded here and not in onEnter, because ArenaMainLayer has the list read in before it shows
    // the scene, and ReadListBuffer writes to labels under _root.
    _root = &ui::addLayout(*this, "scenes/quorvel_arena/quorvel_race.ExportJson",
                           [this](Widget& button) { buttonCallback(button); });
    _template = StudioUtils::widgetFromJsonFile("scenes/quorvel_arena/quorvel_race_item.ExportJson");
    return true;
}

void ArenaRace::onEnter() {
    RequestLayer::onEnter();
    serviceMajor::getInstance()->addListener(this, [this](const ActionData&) { showEnergy(); });
    // With ListGiven the opponents are there already. Otherwise the first draw waits for the
    // reply.
    if (_opening == ListGiven)
        firstDraw();
    else
        request(Command::Race, ListRequest);
    MajorInfo::getInstance()->showGuide(this);
}

void ArenaRace::onExit() {
    RequestLayer::onExit();
    if (serviceMajor* service = serviceMajor::existingInstance()) service->removeListener(this);
}

void ArenaRace::ReadListBuffer(ReadBuffer* body) {
    // Read into a local first, so that a failed read leaves the members, the labels and the shared
    // energy as they were.
    RaceList race = readRace(*body);
    if (body->failed()) return;

    _rivals = std::move(race.rivals);
    // Pads to five digits: 1234 shows as 01234.
    _root->get<AtlasText>(tag::Score).setText(formatText("%05d", race.score));
    _root->get<Text>(tag::Place).setNumber(race.place);
    _root->get<Text>(tag::League).setText(race.league);
    MajorInfo::getInstance()->energy = race.energy;
    serviceMajor::getInstance()->setMajor();
    // Called directly because the listener that also does this is not registered until onEnter,
    // which may come after the list is read.
    showEnergy();
}

void ArenaRace::showEnergy() {
    const int energy = MajorInfo::getInstance()->energy;
    Text& label = _root->get<Text>(tag::Energy);
    label.setText(formatText("%d/100", energy));
    label.setColor(energy >= MajorInfo::EnergyCap ? palette::Alert : palette::Text);
}

void ArenaRace::socketEventHandler(RecvPackage* reply) {
    switch (accept(reply)) {
    case replyTo(Command::Race):
        if (parse(reply, [this](ReadBuffer& body) { ReadListBuffer(&body); })) firstDraw();
        break;
    case replyTo(Command::RaceFight): battle::open(FightTypeFrom::Race, reply->GetBuffer()); break;
    }
}

void ArenaRace::buttonCallback(Widget& button) {
    switch (button.tag()) {
    case tag::Redraw: return redraw();
    case tag::Revenge: return openArenaPopup<PopupRaceRevenge>(this, ArenaMode::Race, enum_layer_ani::FromRight);
    case tag::Rules: return openArenaPopup<PopupArenaRule>(this, ArenaMode::Race);
    case tag::Ranking: return openArenaPopup<PopupArenaRank>(this, ArenaMode::Race);
    case tag::Back: return routes::showHub();
    case tag::BuyEnergy: return routes::openBuyDialog(this, BuyKind::Energy);
    default:
        // The user data is an index into _rivals, not a slot: if the middle button was given 7, it
        // sends the id of _rivals[7]. Widgets without it are ignored.
        if (const int* index = button.userData<int>())
            request(Command::RaceFight, _rivals[*index].id, RaceFightKind::Challenge);
    }
}

std::vector<Ref<Widget>> ArenaRace::drawCards() {
    const std::vector<int> picks = drawRivals(static_cast<int>(_rivals.size()), Slots);
    // The fight buttons change to the new opponents here, before a redraw has wiped in their
    // cards.
    updateFigherLayout(picks);

    std::vector<Ref<Widget>> cards;
    for (int slot = tag::FirstSlot; const int pick : picks) {
        Widget& card = *cards.emplace_back(_template->clone());
        // The slot nodes of the layout serve just to give the positions.
        card.setPosition(_root->get(slot++).position());
        fillCard(card, _rivals[pick]);
    }
    return cards;
}

void ArenaRace::updateFigherLayout(const std::vector<int>& picks) {
    for (int slot = 0; slot < Slots; ++slot) {
        Node& button = _root->get(tag::FirstFight + slot);
        button.setVisible(slot < std::ssize(picks));
        // With two picks the third button is hidden, and picks[2], which doesn't exist, is not
        // read.
        if (button.isVisible()) button.setUserData(picks[slot]);
    }
    _root->get(tag::NoRivals).setVisible(picks.empty());
}

void ArenaRace::firstDraw() {
    // Kept in slot order, which revealNextCard relies on to find the card it replaces.
    _cards = drawCards();
    for (const Ref<Widget>& card : _cards) _root->addChild(card);
}

void ArenaRace::redraw() {
    // Refused while cards are being wiped in, as a new draw would replace the queue that the
    // running `finish` is about to pop.
    if (!_unrevealed.empty()) return;
    _unrevealed = drawCards();
    revealNextCard();
}

// Wipes the new card over the old one, from right to left.
void ArenaRace::revealNextCard() {
    if (_unrevealed.empty()) return;
    // Works from the back, so three cards go to slots 2, 1 and 0, and the length of the queue
    // alone tells the slot.
    const size_t slot = _unrevealed.size() - 1;
    const Ref<Widget> card = _unrevealed.back();

    const Ref<Sprite> mask = Sprite::create("ui_saichang123.png");
    mask->setAnchor({0, 0});
    ClippingNode* wipe = _root->addChild(ClippingNode::create(mask), RevealZOrder);
    // Inverted, the card shows where the mask is not. With a mask as wide as the card, say 200,
    // half the progress puts it at x -100 and bares the right half.
    wipe->setInverted(true);
    wipe->setAlphaThreshold(0.05f);
    wipe->setPosition(card->position());
    // Made while the card still has its slot's position, which the streak copies. The next line
    // resets it to 0, relative to the wipe.
    _root->addChild(createStreak(*card, mask->width()), RevealZOrder);
    wipe->addChild(card)->setPosition({0, 0});

    const auto moveMask = [mask, width = card->width()](float progress) { mask->setX(-width * progress); };
    const auto finish = [this, slot, card, wipe] {
        // The wipe's position is read before the wipe is removed, as the plain pointer may not
        // outlive its place in the tree.
        _root->addChild(card)->setPosition(wipe->position());
        wipe->removeFromParent();
        std::exchange(_cards[slot], card)->removeFromParent();
        // Popped only now, so that the queue stays filled during the wipe and keeps redraw out.
        _unrevealed.pop_back();
        revealNextCard();
    };
    // A card takes 0.5 + 0.05 seconds, so a redraw of three lasts about 1.65.
    runAction(act::sequence({act::tween(WipeSeconds, moveMask), act::delay(PauseBetweenCards), act::call(finish)}));
}
