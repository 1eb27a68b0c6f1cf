/*
 * Plays the opening story as a fixed row of acts. next() starts the act at _nextAct, and each act
 * but the last is set up to call next() when it is over: strips, fights and dialogues by callback,
 * the role creation by being removed. Strips and fights replace one another through show(), while
 * dialogues and the role creation are laid on top.
 */
#include "scripting/layerCartoon.h"

#include "base/Routes.h"
#include "core/AudioMgr.h"
#include "engine/actions/Actions.h"
#include "scripting/DialogueLayer.h"
#include "scripting/ImageScrollView.h"
#include "ui/LoadLayer.h"

using namespace eng;

namespace {

constexpr int AfterFirstFight = 10000;
constexpr int AfterLastStand = 10001;
constexpr int Flashes = 6;
constexpr float FlashTime = 0.1f;

}  // namespace

void layerCartoon::onEnter() {
    BaseLayer::onEnter();
    next();
}

void layerCartoon::next() {
    const std::vector<std::function<void()>> acts{
        [this] {
            showStrip({"cartoon/01.jpg", "cartoon/02.jpg"}, "sound/chahua01.ogg");
        },
        [this] { routes::startStoryBattle(showFight("cartoon/f1.dat", 3)); },
        [this] { showDialogue(AfterFirstFight); },
        [this] { showStrip({"cartoon/03.jpg"}, "sound/chahua02.ogg"); },
        [this] { showLastStand(); },
        [this] { showDialogue(AfterLastStand); },
        [this] {
            showStrip({"cartoon/04.jpg", "cartoon/05.jpg", "cartoon/06.jpg", "cartoon/07.jpg"}, "sound/chahua03.ogg");
        },
        [this] { _roleCreation = addChild(routes::createRoleCreation()); },
        [this] {
            showStrip({"cartoon/09.jpg", "cartoon/10.jpg"}, "sound/chahua04.ogg", true);
        },
        [] { LoadLayer::open(LoadLayer::Hub); },
    };
    // The index moves on before the act runs, because an act may call next() from within, as a
    // fight without a readable record does. Past the last act nothing happens.
    if (_nextAct < acts.size()) acts[_nextAct++]();
}

void layerCartoon::onChildRemoved(Node& child) {
    // Other children come and go without moving the story on. The timer puts the next act off
    // until the removal under way is finished.
    if (&child == _roleCreation) after(0, [this] { next(); });
}

void layerCartoon::show(Node* act) {
    // Dialogues do not come through here, so the fight they follow stays visible behind them until
    // the next strip replaces it.
    if (_act) _act->removeFromParent();
    _act = addChild(act);
}

void layerCartoon::showStrip(const std::vector<std::string>& pages, const std::string& sound, bool last) {
    const auto strip = ImageScrollView::create();
    // With a callback the strip does not remove itself; it stays up until the next show() takes it
    // away.
    strip->setScrollDatas(
        pages, [this] { next(); }, last);
    show(strip);
    AudioMgr::getInstance()->play(sound, AudioType::Music);
}

// A record that cannot be read is passed over, and gives null.
Node* layerCartoon::showFight(const std::string& file, int roundLimit) {
    const routes::Screen battle = routes::createStoryBattle({file, true, roundLimit, [this] { next(); }});
    // Without a battle, next() has already started the following act when this returns, so a
    // caller that gets null must leave the story alone.
    battle ? show(battle) : next();
    return battle;
}

void layerCartoon::showLastStand() {
    Node* battle = showFight("cartoon/f2.dat", 2);
    if (!battle) return;
    // The battle is on screen but not yet started, so the leads are wounded before the first
    // round.
    routes::woundStoryLeads(battle);

    ColorLayer* cover = addChild(ColorLayer::create(Color::Black));
    // The cover starts black and flips every 0.1 seconds. Six flips take 0.6 seconds and end on
    // black again; only then does the battle start and the cover go.
    const auto invert = [cover] { cover->setColor(cover->color() == Color::Black ? Color::White : Color::Black); };
    cover->runAction(act::sequence({
        act::repeat(act::sequence({act::delay(FlashTime), act::call(invert)}), Flashes),
        act::call([battle] { routes::startStoryBattle(battle); }),
        act::removeSelf(),
    }));
}

// Over the fight that has just ended.
void layerCartoon::showDialogue(int dialogueId) {
    const auto dialogue = DialogueLayer::create(dialogueId);
    // The dialogue removes itself right after this callback, so the next act is added while it is
    // still a child, and nothing here has to take it away.
    dialogue->setOverFun([this] { next(); });
    addChild(dialogue);
}
