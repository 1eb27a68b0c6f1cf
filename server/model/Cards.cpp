/*
 * Holds the rules for owning, raising and placing cards. A card's strength is computed anew on
 * each request from its level, rank, weapon, gems and skills, and no total is stored on the card.
 * `attributesOf` gathers these parts, and `strongestCards` ranks the owned cards by its result.
 * Card ids are positive, since 0 stands for an empty place in the formation. Missing sheet rows
 * mostly lead to a modest default instead of a failure.
 */
#include "server/model/Cards.h"

#include <algorithm>

#include "data/sheets/ItemRows.h"
#include "data/sheets/PlayerRows.h"
#include "server/core/Feature.h"

namespace server {

namespace {

// How an attribute follows from a card's ability chart, whose values run from 0 to 7.
struct ChartRule {
    Attribute type;
    int chartColumn;
    int base;
    int perPoint;
};

// With 4 points, Health starts at 560 + 60 * 4 = 800. The four ratings have no rule, so they start
// at 0 and come only from bonuses.
constexpr ChartRule ChartRules[] = {
    {Health, 0, 560, 60}, {Attack, 2, 110, 12}, {Defence, 3, 26, 6}, {Resistance, 4, 26, 6}, {Speed, 5, 84, 4},
};
constexpr int AverageChartValue = 4;
constexpr double GrowthPerLevel = 0.08;
constexpr double GrowthPerRank = 0.08;
constexpr double GrowthPerQuality = 0.12;

// By attribute type, less 1.
constexpr int SkillBonusPerLevel[Parry] = {30, 5, 4, 4, 2, 3, 3, 3, 3};

int qualityOf(World& world, int cardId) {
    const auto* row = world.row<dic_data_soldier>(cardId);
    return row ? row->quality : LowestQuality;
}

int soulsToSummon(World& world, int quality) {
    const auto* star = world.row<dic_data_stars>(quality);
    return star ? star->summonFragments : 0;
}

}  // namespace

void Card::checkLoaded() {
    // Far above what the level limits allow, and far below what would overflow her attributes.
    constexpr int MostLevel = 999;
    // Level 1 is the floor because growth counts the levels above it.
    level = std::clamp(level, 1, MostLevel);
    exp = std::max(exp, 0);
    rank = std::clamp(rank, 0, HighestRank);
    weaponLevel = std::clamp(weaponLevel, 1, MostLevel);
    weaponRank = std::clamp(weaponRank, 0, HighestRank);
    for (int& gem : gems) gem = std::max(gem, 0);
    for (int& skillLevel : skillLevels) skillLevel = std::clamp(skillLevel, 1, MostLevel);
}

void Cards::checkLoaded() {
    // Other code looks a card up by key and then uses its `id`, so the two must agree.
    std::erase_if(owned, [](const auto& entry) { return entry.first != entry.second.id || entry.first <= 0; });
}

int Formation::positionOf(int cardId) const {
    const auto found = std::ranges::find(cards, cardId);
    // Without the test for 0, asking for no card would find the first empty position.
    return cardId == 0 || found == cards.end() ? -1 : static_cast<int>(found - cards.begin());
}

std::vector<const dic_data_soldier*> heroines(World& world) {
    std::vector<const dic_data_soldier*> rows;
    for (const auto& [id, row] : world.rows<dic_data_soldier>())
        if (id <= LastHeroineId) rows.push_back(&row);
    return rows;
}

Card* findCard(const Role& role, int cardId) {
    // The pointer given back leads into the map, so changes through it reach the role's card. It
    // holds until that card is erased.
    auto& owned = role.state<Cards>().owned;
    const auto found = owned.find(cardId);
    return found == owned.end() ? nullptr : &found->second;
}

// Gives the souls granted for a duplicate. 0 means a new card, but also an id that is no
// heroine's, or a quality without a summoning cost.
int gainCard(Role& role, int cardId) {
    if (cardId > LastHeroineId || !role.world().row<dic_data_soldier>(cardId)) return 0;
    if (role.state<Cards>().owned.try_emplace(cardId, Card{cardId}).second) {
        role.did(Deed::GainCard);
        return 0;
    }
    // Half the summoning cost, rounded down: 15 would give 7.
    const int souls = soulsToSummon(role.world(), qualityOf(role.world(), cardId)) / 2;
    role.grant(Reward::item(SoulIdOffset + cardId, souls));
    return souls;
}

void gainCardExp(const Role& role, Card& card, int exp) {
    World& world = role.world();
    const auto* limits = world.row<dic_data_lv_limit>(role.profile().level);
    // Without a row for the role's level, the cap is the card's present level, so she cannot rise.
    const int cap = limits ? limits->cardLevel : card.level;
    // Reads `card.level` afresh at each call, so the answer changes as the loop below raises it. 0
    // means that there is no further level.
    const auto needed = [&] {
        const auto* row = world.row<dic_data_soldier_exp>(card.level);
        return row ? row->toNextLevel(qualityOf(world, card.id)) : 0;
    };

    int64_t gathered = int64_t{card.exp} + std::max(exp, 0);
    // The cost is subtracted before the level goes up, so it is that of the level being left. With
    // 50 held, 100 gained and a cost of 120, she rises once and keeps 30.
    for (; card.level < cap && needed() > 0 && gathered >= needed(); ++card.level) gathered -= needed();
    // Keeps the lesser of what is left and one short of the next level, so experience beyond the
    // cap is lost: at a cost of 120, at most 119 stays. Where no level follows, 0 stays.
    card.exp = static_cast<int>(std::clamp<int64_t>(needed() - 1, 0, gathered));
}

int soulsNeeded(const Role& role, const dic_data_soldier& heroine) {
    constexpr int MoreThanABagHolds = 10'000;
    const Card* card = findCard(role, heroine.id);
    if (!card) return soulsToSummon(role.world(), heroine.quality);
    // Owned already, so the price is now that of her next rank. At the highest rank, or without a
    // row, the huge number keeps the advance out of reach.
    const auto* rank = role.world().row<dic_data_rank>(card->rank);
    return rank && card->rank < HighestRank ? rank->fragmentsToAdvance(heroine.quality) : MoreThanABagHolds;
}

bool weaponUnlocked(const Role& role, const Card& card) {
    return card.weaponEquipped || role.itemCount(WeaponIdOffset + card.id) > 0;
}

std::vector<Bonus> weaponBonuses(int level, int rank) {
    // Multiplies before dividing, so that rounding down happens once. Level 10 at rank 2 gives 50
    // * 11 / 10 = 55 attack and 220 health.
    const int attack = (10 + 4 * level) * (9 + rank) / 10;
    return {{Attack, attack}, {Health, 4 * attack}};
}

int weaponLevelUpCost(const Card& card) { return 100 * (card.weaponLevel + 1); }

bool skillUnlocked(World& world, const Card& card, int skill) {
    // Skills count from 0 and `rewardKind` from 1. Any rank up to the card's own may have brought
    // the skill, so it stays unlocked as she advances.
    return std::ranges::any_of(world.rows<dic_data_rank>(), [&](const auto& rank) {
        return rank.first <= card.rank && rank.second.rewardKind == skill + 1;
    });
}

Bonus skillBonus(World& world, const Card& card, int skill) {
    // An extra skill raises the attribute type of its own number.
    const auto* row = world.row<dic_data_soldier>(card.id);
    // The clamp keeps the table index below in range; a missing row or a type below 1 counts as
    // Health. A skill of type Attack at level 10 adds 5 * 10 = 50.
    const int type = std::clamp<int>(row ? row->exSkillId[skill] : 0, Health, Parry);
    return {static_cast<Attribute>(type), saturatingAdd(0, int64_t{SkillBonusPerLevel[type - 1]} * card.skillLevels[skill])};
}

int skillUpgradeCost(const Card& card, int skill) { return 150 * (card.skillLevels[skill] + skill); }

Attributes baseAttributes(World& world, int cardId, int level, int rank) {
    const auto* row = world.row<dic_data_soldier>(cardId);
    const auto* chart = row ? world.row<dic_data_altas>(row->chartId) : nullptr;
    // The three growths multiply each other. Level 11, rank 1 and one quality above the lowest
    // give 1.8 * 1.08 * 1.12 = 2.177, which turns a Health of 800 into 1741, rounded down.
    const double growth = (1 + GrowthPerLevel * (level - 1)) * (1 + GrowthPerRank * rank) *
                          (1 + GrowthPerQuality * (qualityOf(world, cardId) - LowestQuality));
    Attributes attributes;
    for (const ChartRule& rule : ChartRules) {
        const int points = chart ? chart->value[rule.chartColumn] : AverageChartValue;
        attributes[rule.type] = static_cast<int>((rule.base + rule.perPoint * points) * growth);
    }
    return attributes;
}

Attributes attributesOf(Role& role, const Card& card) {
    World& world = role.world();
    Attributes attributes = baseAttributes(world, card.id, card.level, card.rank);
    const auto add = [&](const Bonus& bonus) { attributes.add(bonus.type, bonus.value); };

    // A weapon counts only while equipped; `weaponUnlocked` is also true for one that lies in the
    // bag.
    if (card.weaponEquipped) std::ranges::for_each(weaponBonuses(card.weaponLevel, card.weaponRank), add);
    for (const int gemId : card.gems)
        if (const auto* gem = world.row<dic_data_goods>(gemId)) attributes.add(gemType(gemId), gem->value);
    for (int skill = 0; skill < ExtraSkills; ++skill)
        if (skillUnlocked(world, card, skill)) add(skillBonus(world, card, skill));
    // Runs last, so the features are handed the sum of all the parts above.
    Feature::all().cardBonus.run(role, card, attributes);
    return attributes;
}

bool positionUnlocked(const Role& role, int position) {
    const auto* station = role.world().row<dic_data_matrix>(position);
    // Accepts the pet's position too, whereas `unlockedPositions` counts only those below
    // `CardPositions`.
    return station && position <= PetPosition && role.profile().level >= station->unlockLevel;
}

int unlockedPositions(const Role& role) {
    int count = 0;
    for (int position = 0; position < CardPositions; ++position) count += positionUnlocked(role, position);
    return count;
}

std::array<int, CardPositions> strongestCards(Role& role, int count, const std::set<int>& leftOut) {
    struct Candidate {
        int id, fightValue, health;
    };
    std::vector<Candidate> candidates;
    for (const auto& [id, card] : role.state<Cards>().owned) {
        if (leftOut.contains(id)) continue;
        const Attributes attributes = attributesOf(role, card);
        candidates.push_back({id, attributes.fightValue(), attributes[Health]});
    }
    // Chooses by fight value. The sort is stable, so equals keep the map's order, the lower id
    // first.
    std::ranges::stable_sort(candidates, std::greater{}, &Candidate::fightValue);
    // Must come between the two sorts, or health would decide who is chosen. The limit of
    // `CardPositions` keeps the copy below within `ids`.
    candidates.resize(std::min<size_t>(candidates.size(), std::min<int>(count, CardPositions)));
    // Orders only the chosen, healthiest first. If A has fight value 900 and health 300, and B has
    // 800 and 500, both are chosen and B is placed first. Places left over stay 0.
    std::ranges::stable_sort(candidates, std::greater{}, &Candidate::health);

    std::array<int, CardPositions> ids{};
    std::ranges::transform(candidates, ids.begin(), &Candidate::id);
    return ids;
}

void arrangeStrongest(Role& role) {
    // Asks for as many cards as there are open positions. `next` moves on only at an open one, so
    // a locked position in between gets 0 and costs no card.
    const auto strongest = strongestCards(role, unlockedPositions(role));
    auto next = strongest.begin();
    auto& cards = role.state<Formation>().cards;
    for (int position = 0; position < CardPositions; ++position)
        cards[position] = positionUnlocked(role, position) ? *next++ : 0;
}

}  // namespace server
