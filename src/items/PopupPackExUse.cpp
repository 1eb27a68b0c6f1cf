/*
 * Lets the player feed experience potions to heroines and settles the whole session in one
 * request. The card list arrives first, and startOver copies the owned cards into _drinkers. Each
 * potion then changes only the copy, while the bar plays its queued moves. report sends the uses,
 * and only a complete yes lets keepGains write the copies back. _reported blocks feeding, closing
 * and a second report until the reply is in.
 */
#include "items/PopupPackExUse.h"

#include "base/Routes.h"
#include "data/ConstantsLoader.h"
#include "data/MajorInfo.h"
#include "data/Text.h"
#include "data/servicePack.h"
#include "data/serviceQuorvel.h"
#include "data/sheets/ItemRows.h"
#include "data/sheets/PlayerRows.h"
#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/Text.h"
#include "heroines/SortHelper.h"
#include "items/BagTags.h"
#include "ui/cast/Cast.h"
#include "ui/items/IconHelp.h"
#include "ui/items/Items.h"
#include "ui/widgets/LoadingBarAction.h"

using namespace eng;
namespace tag = bag_tag;

namespace text_id {
enum { NoPotionsLeft = 78, AtLevelCap = 109 };
}

namespace {

constexpr int Columns = 2;
constexpr float HoldDelay = 0.5f;
constexpr float RepeatInterval = 0.2f;
constexpr const char* HoldTimer = "hold";
constexpr const char* RepeatTimer = "repeat";
constexpr int StatusTooFewItems = 6;
constexpr int FeedingGuideStep = 32;

int levelCap() {
    const dic_data_lv_limit* limits = ConstantsLoader::lvlimitConf(MajorInfo::getInstance()->level);
    return limits ? limits->cardLevel : 0;
}

void skipReportedCards(ReadBuffer& body) {
    constexpr int IdLevelAndExp = 10;
    // The count is read as unsigned, so that more than 32767 cards do not turn negative. Three
    // cards skip 30 bytes. The values themselves are not needed, only the proof that the reply is
    // whole.
    body.Skip(static_cast<uint16_t>(body.GetShort()) * IdLevelAndExp);
}

}  // namespace

void PopupPackExUse::loadSource() {
    // Both effects must be loaded before playOverHead creates them by name.
    armatures::load("scenes/quorvel_pack/jyys_sy.ExportJson");
    armatures::load("scenes/quorvel_pack/jyys_sj.ExportJson");
    _panel = &loadPanel("scenes/quorvel_pack/pack_ex_use.ExportJson", [this](Widget& button) {
        if (button.tag() == tag::PotionsDone) report();
        // Once the report is out the popup stays, as the reply still has to be handled.
        if (button.tag() == tag::Dismiss && !_reported) quit();
    });
    _grid = ListViewExpand::attach(_panel->get<ListView>(tag::HeroineList), Columns,
                                   "scenes/quorvel_pack/pack_ex_item.ExportJson",
                                   [this](int index, Widget& cell) { fillCell(index, cell); });
    items::dress(_panel->get<ImageView>(tag::QuantityIcon), items::goods(_potion->id));
    _potionsLeft = _potion->count;
    showPotionsLeft();
}

void PopupPackExUse::onEnter() {
    Requesting::onEnter();
    requestQuietly(Command::CardList);
}

void PopupPackExUse::socketEventHandler(RecvPackage* reply) {
    const int command = accept(reply);
    if (command == replyTo(Command::CardList)) {
        // The list goes into the player's records first, because startOver reads the cards from
        // there.
        if (parse(reply, [](ReadBuffer& body) { MajorInfo::getInstance()->quorvel2buffer(&body); })) startOver();
    } else if (command == replyTo(Command::UseExpPotions)) {
        // A yes that ends early still means the potions are gone, but not what they made of the heroines: nothing of
        // this popup's reckoning is kept, and the bag asks for the server's count.
        if (parse(reply, skipReportedCards))
            keepGains();
        else if (_askBagAgain)
            _askBagAgain();
        quit();
    } else if (reply->GetCommand() == replyTo(Command::UseExpPotions)) {
        // accept did not return this command, yet the reply belongs to it: a refusal. Feeding is
        // allowed again, and the popup either closes, when the server counts too few potions, or
        // begins again from the untouched records.
        _reported = false;
        reply->GetStatus() == StatusTooFewItems ? quit() : startOver();
    }
}

void PopupPackExUse::startOver() {
    serviceQuorvel::Cards owned;
    serviceQuorvel::getInstance()->selQuorvelBySyn(owned);
    std::ranges::stable_sort(owned, SortHelper::sortquorvel);
    _drinkers.clear();
    // Copies, with no uses and no moves, so that nothing drunk here reaches the real cards before
    // the server agrees.
    for (const game_data_quorvel* card : owned) _drinkers.push_back({*card});
    _potionsLeft = _potion->count;
    showPotionsLeft();
    _grid->reloadView(_drinkers.size());
}

void PopupPackExUse::showPotionsLeft() { _panel->get<Text>(tag::PotionsLeft).setNumber(_potionsLeft); }

void PopupPackExUse::fillCell(int index, Widget& cell) {
    const game_data_quorvel& card = _drinkers[index].card;
    cell.get<Text>(tag::HeroineName).setText(items::card(card.id).name);
    cast::dressHead(cell.get<ImageView>(tag::HeroineHead), card);
    cell.get<LoadingBar>(tag::HeroineBar).setProgress(card.exp, expNeeded(card));
    cell.setTouchEnabled(true);
    cell.setTouchCallback([this, index](Widget& sender, TouchPhase phase) { onCellTouch(index, sender, phase); });
}

void PopupPackExUse::onCellTouch(int index, Widget& cell, TouchPhase phase) {
    // A finger that only shifts keeps its timers; every other phase stops both.
    if (phase == TouchPhase::Moved) return;
    unschedule(HoldTimer);
    unschedule(RepeatTimer);
    // A release after 0.3 s feeds one potion here. After 0.5 s the hold timer has set _held and
    // the repeat timer feeds every 0.2 s, so the release adds none.
    if (phase == TouchPhase::Ended && !_held) useExPotionSchedule(index);
    if (phase != TouchPhase::Began) return;

    _held = false;
    // The cell is held weakly because it may be gone by the time a timer fires; the repeat then
    // stops, as it does when the cell is no longer pressed.
    scheduleOnce(HoldTimer, HoldDelay, [this, index, cell = Weak<Widget>(&cell)] {
        _held = true;
        schedule(RepeatTimer, RepeatInterval, [this, index, cell](float) {
            cell && cell->isPressed() ? useExPotionSchedule(index) : unschedule(RepeatTimer);
        });
    });
}

void PopupPackExUse::useExPotionSchedule(int index) {
    if (_reported) return;
    if (_potionsLeft <= 0) {
        // Otherwise a held finger would bring up the toast again every 0.2 s.
        unschedule(RepeatTimer);
        return routes::showToast(lang::text(text_id::NoPotionsLeft));
    }
    MajorInfo::getInstance()->showGuide(this);
    Drinker& drinker = _drinkers[index];
    // Checked before anything is spent, so a heroine at the cap costs no potion.
    if (!canDrink(drinker.card, levelCap())) return routes::showToast(lang::text(text_id::AtLevelCap));

    playOverHead(index, "jyys_sy");
    --_potionsLeft;
    showPotionsLeft();
    _grid->getLayoutForItem(index)->get<Text>(tag::HeroineUses).setText(fmt::format("x{}", ++drinker.uses));

    // Must be read before the new moves are added. If the queue was not empty, a bar is already
    // moving and will reach them by itself; a second start would run two actions on it.
    const bool idle = drinker.moves.empty();
    const dic_data_goods* row = ConstantsLoader::goodConf(_potion->id);
    // drink changes the copy at once and returns the moves still to be shown, so the card may be
    // ahead of its bar.
    std::ranges::copy(drink(drinker.card, row ? row->value : 0, levelCap()), std::back_inserter(drinker.moves));
    if (idle) startBarMove(index);
}

void PopupPackExUse::startBarMove(int index) {
    // The move stays at the front until it has ended, so a queue with something in it means a bar
    // in motion. Both useExPotionSchedule and report rely on that.
    const BarMove& move = _drinkers[index].moves.front();
    _grid->getLayoutForItem(index)
        ->get(tag::HeroineBar)
        .runAction(act::sequence({LoadingBarAction::create(move.seconds, move.percent),
                                  act::call([this, index] { loadingbarActCallback(index); })}));
}

void PopupPackExUse::loadingbarActCallback(int index) {
    Drinker& drinker = _drinkers[index];
    if (drinker.moves.front().startsLevel) playOverHead(index, "jyys_sj");
    _grid->getLayoutForItem(index)->get<Text>(IconHelp::ValueTag).setNumber(drinker.card.level);
    // Removed only now, after startsLevel was read from it; the next move starts if one is
    // waiting.
    drinker.moves.pop_front();
    if (!drinker.moves.empty()) startBarMove(index);
}

void PopupPackExUse::playOverHead(int index, const std::string& effect) {
    Node& head = _grid->getLayoutForItem(index)->get(tag::HeroineHead);
    Armature* armature = head.addChild(Armature::create(effect), 100);
    armature->setPosition(head.size().centre() + Vec2(0, 5));
    armature->playAndRemove();
}

void PopupPackExUse::onTouchEnded(const Touch& touch) {
    // A tap outside the popup does the same as the Done button.
    if (!getTouchRect().contains(toLocal(touch.location))) report();
}

void PopupPackExUse::report() {
    const bool barsMove = std::ranges::any_of(_drinkers, [](const Drinker& each) { return !each.moves.empty(); });
    // A popup that is still coming in could not close when the reply arrives.
    const bool comingIn = scaleX() < 1;
    // With a bar still moving, or at this step of the guide, the request is dropped and not put
    // off: the player has to ask again.
    if (_reported || barsMove || comingIn || MajorInfo::getInstance()->guideStep == FeedingGuideStep) return;
    std::vector<std::array<int32_t, 2>> uses;
    for (const Drinker& drinker : _drinkers) {
        // Heroines who drank nothing are left out. If nobody drank, the request still goes out
        // with a count of 0.
        if (drinker.uses > 0) uses.push_back({drinker.card.id, drinker.uses});
    }
    _reported = true;
    requestQuietly(Command::UseExpPotions, int32_t{_potion->id}, static_cast<int16_t>(uses.size()), uses);
}

void PopupPackExUse::keepGains() {
    for (const Drinker& drinker : _drinkers) {
        // The copies do not point at their originals, so each card is looked up again by id, and
        // one that is no longer there is skipped.
        game_data_quorvel* own = serviceQuorvel::getInstance()->selQuorvelById(drinker.card.id);
        if (!own) continue;
        own->level = drinker.card.level;
        own->exp = drinker.card.exp;
    }
    // Passes what remains, not what was used: 10 potions with 3 drunk gives 7.
    servicePack::getInstance()->useExpGoods(_potion->id, _potionsLeft);
}
