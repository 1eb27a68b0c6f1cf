/*
 * Builds the animated rows for awards, for the heroines of a won fight and for damage dealt. Each
 * builder loads a layout, fills its widgets by tag and starts the rolling numbers and bars before
 * it returns the root. The number and the bar in a row are given matching durations so that they
 * move together. The row of a won fight also changes the player's card record, while the others
 * just display what they are given.
 */
#include "battle/result/ResultRows.h"

#include "battle/result/myTextAction.h"
#include "data/ConstantsLoader.h"
#include "data/MajorInfo.h"
#include "data/sheets/CardRows.h"
#include "data/sheets/PlayerRows.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/Layouts.h"
#include "engine/widgets/LoadingBar.h"
#include "ui/cast/Cast.h"
#include "ui/widgets/LoadingBarAction.h"

using namespace eng;

namespace result_rows {
namespace {

namespace tag {
enum { AwardIcon = 232, AwardCount = 234, Head = 39, Exp = 43, ExpBar = 46, Level = 63 };
}

// The layout of a damage row, and its tags.
struct DamageRow {
    const char* file;
    int head;
    int value;
    int bar;
};
constexpr DamageRow OwnDamage{"scenes/quorvel_fight/quorvel_fight_4.ExportJson", 78, 84, 82};
constexpr DamageRow EnemyDamage{"scenes/quorvel_fight/quorvel_fight_5.ExportJson", 99, 105, 102};

constexpr float RollTime = 1;

// Null stands both for a card that is not in the collection and for an entry not marked as owned,
// so callers need a single test.
game_data_quorvel* ownedCard(int cardId) {
    auto& cards = MajorInfo::getInstance()->cards;
    const auto found = cards.find(cardId);
    return found != cards.end() && found->second.owned ? &found->second : nullptr;
}

// Without a row the limit is 0, which keeps gainCardExp from raising the level but still lets the
// experience add up.
int cardLevelLimit() {
    const dic_data_lv_limit* limits = ConstantsLoader::lvlimitConf(MajorInfo::getInstance()->level);
    return limits ? limits->cardLevel : 0;
}

// Each gained level fills the bar and then empties it at once. Two levels and a final 30 percent
// give 100, 0, 100, 0, 30 over three seconds.
Ref<Action> expBarActs(size_t levels, float finalPercent) {
    std::vector<Ref<Action>> steps;
    for (size_t i = 0; i < levels; ++i) {
        steps.insert(steps.end(), {LoadingBarAction::create(RollTime, 100), LoadingBarAction::create(0, 0)});
    }
    steps.push_back(LoadingBarAction::create(RollTime, finalPercent));
    return act::sequence(std::move(steps));
}

// Does the part common to both teams' rows. The head is left to the callers because they find the
// rank differently.
Ref<Widget> damageRow(const DamageRow& kind, const quorvel_fight_data& row, int largest) {
    const Ref<Widget> root = layouts::load(kind.file);
    root->get(kind.value).runAction(myTextAction::create(RollTime, row.value));
    root->get(kind.bar).runAction(LoadingBarAction::create(RollTime, percentOf(row.value, largest)));
    return root;
}

}  // namespace

// Keeps the same rhythm as expBarActs, which lets the text and the bar reset together. Thresholds
// 100 and 150 with a rest of 30 roll to 100, to 150 and then to 30.
Ref<Action> expTextActs(const ExpSteps& steps, float secondsEach) {
    std::vector<Ref<Action>> rolls;
    for (const int threshold : steps.thresholds) {
        rolls.insert(rolls.end(), {myTextAction::create(secondsEach, threshold), myTextAction::create(0, 0)});
    }
    rolls.push_back(myTextAction::create(secondsEach, steps.rest));
    return act::sequence(std::move(rolls));
}

Ref<Widget> awardLayout(const quorvel_daoju_data& award) {
    const Ref<Widget> root = layouts::load("scenes/quorvel_fight/quorvel_fight_6.ExportJson");
    items::dress(root->get<ImageView>(tag::AwardIcon), awardItem(award));
    root->get<Text>(tag::AwardCount).setNumber(award.count);
    return root;
}

Ref<Widget> winLayout(const quorvel_fight_data& row) {
    const Ref<Widget> root = layouts::load("scenes/quorvel_fight/quorvel_fight_2.ExportJson");
    game_data_quorvel* card = ownedCard(row.cardId);
    const dic_data_soldier* sheet = ConstantsLoader::soldierConf(row.cardId);
    // Without the card or its sheet the row stays as the layout file has it, and no experience is
    // added.
    if (!card || !sheet) return root;

    Text& exp = root->get<Text>(tag::Exp);
    Text& level = root->get<Text>(tag::Level);
    LoadingBar& bar = root->get<LoadingBar>(tag::ExpBar);
    // Captured by reference, so it reads the card at the time of the call: before the gain for the
    // bar's start, and after it for the bar's end.
    const auto progress = [&] { return percentOf(card->exp, getTotalExp(sheet->quality, card->level)); };
    cast::dressHead(root->get<ImageView>(tag::Head), row.cardId, row.extra, card->rank);
    // The old values must be shown before the gain is applied, since the text rolls start from the
    // number on display.
    exp.setNumber(card->exp);
    level.setNumber(card->level);
    bar.setPercent(progress());

    // This writes the new level and experience into the player's own record. Building the row a
    // second time for the same fight would add the gain again.
    const ExpSteps steps = gainCardExp(*card, sheet->quality, row.expGained, cardLevelLimit());
    exp.runAction(expTextActs(steps, RollTime));
    // The level climbs while the full bars play and is done before the last second, in which the
    // rest fills.
    level.runAction(myTextAction::create(RollTime * steps.thresholds.size(), card->level));
    bar.runAction(expBarActs(steps.thresholds.size(), progress()));
    return root;
}

Ref<Widget> jiLayout(const quorvel_fight_data& row, int largest) {
    const Ref<Widget> root = damageRow(OwnDamage, row, largest);
    // If the card is not owned there is no rank to show, so the head keeps the layout's picture.
    if (const game_data_quorvel* card = ownedCard(row.cardId))
        cast::dressHead(root->get<ImageView>(OwnDamage.head), row.cardId, row.extra, card->rank);
    return root;
}

Ref<Widget> diLayout(const quorvel_fight_data& row, int largest) {
    const Ref<Widget> root = damageRow(EnemyDamage, row, largest);
    // Enemies are not looked up in the player's collection, so their rank is passed as 0.
    cast::dressHead(root->get<ImageView>(EnemyDamage.head), row.cardId, row.extra, 0);
    return root;
}

}  // namespace result_rows
