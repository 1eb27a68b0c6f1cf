// Heroines' favour and the care of pets. A heroine's favour entry comes with her card.
#include <fmt/format.h>

#include "data/sheets/CardRows.h"
#include "data/sheets/ItemRows.h"
#include "data/sheets/PetRows.h"
#include "data/sheets/PlayerRows.h"
#include "server/core/Feature.h"
#include "server/model/Cards.h"
#include "server/model/Pets.h"

namespace server {
namespace {

// Raises heroines' favour and pets through gifts, and turns favour into attributes for cards. Both
// kinds of companion go through give, which uses up the item and moves exp, mood and level;
// giveGift then adds rewards, while careForPet updates the pet's stage. Favour is stored in
// Favours and read back by addFavour when a card's attributes are worked out. The new-day hook
// lowers moods, and the red dot for favour follows from that.
enum Command { FavourList = 301, GiveGift = 302, CareForPet = 304 };
enum RewardType { PremiumReward = 2, CoinsReward = 3 };

// Interactions are numbered from 0 to 3, so the one that brings coins is the last.
constexpr int FavourInteractions = 4;
constexpr int InteractionWithCoins = 3;
constexpr int GrownAtLevel = 10, GrownStage = Pet::LastStage;
constexpr int UnhappyBelow = 30, MoodLostPerDay = 20;
constexpr int FirstPet = 1;

struct Favour {
    int level = 1;
    int exp = 0;
    int mood = 60;

    // Level 1 needs 50 and level 5 needs 130. The count starts again at each level.
    int nextLevelExp() const { return 30 + 20 * level; }
    // Rounds down, so a grade lasts three levels: level 7 is grade 2, which makes the bonuses 24
    // attack and 180 health.
    int grade() const { return level / 3; }
    // Of attack, for every heroine of her faction.
    int factionPercent() const { return level / 2; }
    // For the heroines of her company.
    std::array<Bonus, 2> bonuses() const { return {{{Attack, 12 * grade()}, {Health, 90 * grade()}}}; }

    void fields(Archive& a) { a(level, exp, mood); }
    // The level must be put in range first, because the limit for exp is computed from it.
    // Afterwards exp is again below what the next level needs, as give leaves it.
    void checkLoaded() {
        level = std::clamp(level, 1, HighestCompanionLevel);
        exp = std::clamp(exp, 0, nextLevelExp() - 1);
        mood = std::clamp(mood, 0, HappiestMood);
    }
};

// Only the entries that have had a gift.
struct Favours {
    static constexpr const char* Key = "favours";
    std::map<int, Favour> byId;

    void fields(Archive& a) { a(byId); }
};

std::vector<const dic_data_cj*> ownedEntries(const Role& role) {
    std::vector<const dic_data_cj*> owned;
    for (const auto& [id, row] : role.world().rows<dic_data_cj>())
        if (findCard(role, row.cardId)) owned.push_back(&row);
    return owned;
}

int factionOf(World& world, const dic_data_cj& entry) {
    const auto* card = world.row<dic_data_soldier>(entry.cardId);
    return card ? card->faction : 0;
}

// The interaction may come straight from a request, so a number outside the list gives 0 instead
// of reading past its end.
int giftId(const dic_data_cj& entry, int interaction) {
    const std::vector<int> ids = sheet::numbers(entry.giftIds, ';');
    return interaction >= 0 && interaction < std::ssize(ids) ? ids[interaction] : 0;
}

// Uses up the gift, which counts for more in a good mood. True when the level rose.
bool give(Call& call, int goodsId, auto& companion) {
    const auto* gift = call.world.row<dic_data_goods>(goodsId);
    if (!gift) call.refuse(status::BadRequest);
    // The item is taken before anything else changes; if it cannot be paid, the companion stays as
    // it was.
    if (!gift || !call.role.pay(Reward::item(goodsId))) return false;

    // Uses the mood from before this gift: a gift of 20 counts 20 at mood 0, 30 at half of
    // HappiestMood and 40 at the top.
    companion.exp += gift->value + gift->value * companion.mood / HappiestMood;
    companion.mood = std::min(companion.mood + gift->value / 2, HappiestMood);
    const bool rises = companion.level < HighestCompanionLevel && companion.exp >= companion.nextLevelExp();
    if (rises) {
        companion.exp -= companion.nextLevelExp();
        ++companion.level;
    }
    // One gift raises at most one level, and what is left is capped. A heroine at level 1 with 45
    // exp who gains 75 has 120, pays 50 for level 2 and keeps 69 of the remaining 70, since level
    // 2 needs 70. At the highest level the same cap holds exp still.
    companion.exp = std::min(companion.exp, companion.nextLevelExp() - 1);
    return rises;
}

void writeBonuses(Call& call, const dic_data_cj& entry, const Favour& favour) {
    call.out.i16(favour.grade()).list8(favour.bonuses(), [&](const Bonus& bonus) {
        call.out.i8(bonus.type).str(fmt::format("+{}", bonus.value));
    });
    call.out.i8(factionOf(call.world, entry)).i32(favour.factionPercent());
}

// The counts carry no length, so the client must know that they run from first up to interaction
// 3.
void writeGiftCounts(Call& call, const dic_data_cj& entry, int first) {
    for (int i = first; i < FavourInteractions; ++i) call.out.i32(call.role.itemCount(giftId(entry, i)));
}

void favourList(Call& call) {
    if (!call.role.requireFeature(feature::Favour)) return;
    const auto owned = ownedEntries(call.role);
    // A copy on purpose: indexing it below creates default entries for heroines without one, and
    // these must not reach the stored state.
    auto favours = call.role.state<Favours>().byId;
    call.out.list16(owned, [&](const dic_data_cj* entry) {
        const Favour& favour = favours[entry->id];
        call.out.i32(entry->id).i16(favour.level).i32(favour.exp).i32(favour.nextLevelExp()).i32(favour.mood);
        call.out.i32(call.role.itemCount(giftId(*entry, 0)));
        writeBonuses(call, *entry, favour);
    });
    // Interaction 0 was counted for each entry above; the other three are counted once, with the
    // gifts of the first owned entry.
    writeGiftCounts(call, owned.empty() ? dic_data_cj{} : *owned.front(), 1);
    call.out.i8(0);
}

void giveGift(Call& call) {
    const auto* entry = call.world.row<dic_data_cj>(call.in.GetInt());
    const int interaction = call.in.GetChar();
    if (!entry || !findCard(call.role, entry->cardId)) return call.refuse(status::BadRequest);
    call.role.requireFeature(feature::Favour);

    Favour& favour = call.role.state<Favours>().byId[entry->id];
    const bool rose = give(call, giftId(*entry, interaction), favour);
    std::vector<Reward> rewards;
    // Goes by the level just reached: 4 brings 2000 coins, 5 brings 10 premium.
    if (rose)
        rewards.push_back(favour.level % 2 ? Reward{Reward::Premium, 10} : Reward{Reward::Coins, 500 * favour.level});
    call.role.grant(rewards);
    // Paid whether or not the level rose, at the level after the gift: 1800 coins at level 4. It
    // is not in the rewards list below, but the coin total that ends the reply includes it.
    if (interaction == InteractionWithCoins) call.role.grant({Reward::Coins, 1000 + 200 * favour.level});
    call.role.did(Deed::GiveFavourGift);

    call.out.i32(entry->id).i32(favour.level).i32(favour.exp).i32(favour.nextLevelExp()).i32(favour.mood).i8(rose);
    writeBonuses(call, *entry, favour);
    call.out.list8(rewards, [&](const Reward& reward) {
        call.out.i8(reward.kind == Reward::Premium ? PremiumReward : CoinsReward).i32(0).i32(reward.count);
    });
    writeGiftCounts(call, *entry, 0);
    call.out.i32(call.role.profile().coins);
}

void careForPet(Call& call) {
    Pet* pet = findPet(call.role, call.in.GetInt());
    if (!pet) return call.refuse(status::BadRequest);
    give(call, petGiftId(call.world, *pet, call.in.GetChar()), *pet);
    const auto* row = call.world.row<dic_data_pet_adv>(pet->id);
    // The maximum keeps a pet that is already past this stage from being set back.
    if (row && pet->level >= row->placeLevel) pet->stage = std::max(pet->stage, Pet::FirstFightingStage);
    if (pet->level >= GrownAtLevel) pet->stage = GrownStage;
    call.role.did(Deed::CareForPet);
    writePet(call.out, call.role, *pet);
    writeSharedPetGifts(call.out, call.role, *pet);
}

// Gives a card two things: the flat bonuses of the one favour entry that her company names, and a
// percentage of attack summed over the entries of her faction. A heroine without a company row
// gets neither.
void addFavour(Role& role, const Card& card, Attributes& attributes) {
    World& world = role.world();
    const auto* heroine = world.row<dic_data_soldier>(card.id);
    const auto* company = heroine ? world.row<dic_data_times>(heroine->timesGroup) : nullptr;
    if (!company) return;
    int percent = 0;
    for (const auto& [id, favour] : role.state<Favours>().byId) {
        const auto* entry = world.row<dic_data_cj>(id);
        if (entry && factionOf(world, *entry) == heroine->faction) percent += favour.factionPercent();
        if (id != company->favourId) continue;
        for (const Bonus& bonus : favour.bonuses()) attributes.add(bonus.type, bonus.value);
    }
    // Comes after the loop so that the percentage covers the flat bonus too. With 1000 attack and
    // one entry at level 7 that serves both ways, 24 is added first, then 3 per cent of 1024,
    // which is 30, for 1054.
    attributes.add(Attack, int64_t{attributes[Attack]} * percent / 100);
}

// By level alone: asking the role would run the red-dot hooks again.
bool hasLevelFor(const Role& role, int featureId) {
    const auto* rule = role.world().row<dic_data_funcopen>(featureId);
    // A feature without a rule in the sheet counts as open.
    return !rule || role.profile().level >= rule->value;
}

// The hub starts the favour tutorial once feature value A is above 1.
void markRedDots(Role& role, RedDots& dots) {
    if (!hasLevelFor(role, feature::Favour)) return;
    dots.featureValueA = static_cast<int>(ownedEntries(role).size());
    // Heroines without a stored entry are not looked at; they have the starting mood of 60, and
    // loseMood does not touch them either.
    dots.favour = std::ranges::any_of(role.state<Favours>().byId,
                                      [](const auto& entry) { return entry.second.mood < UnhappyBelow; });
}

// Mood stops at 0. From 60, two losses without a gift between them lead to 20, which is below the
// red-dot limit.
void loseMood(Role& role) {
    const auto lose = [](auto& companions) {
        for (auto& [id, companion] : companions) companion.mood = std::max(companion.mood - MoodLostPerDay, 0);
    };
    lose(role.state<Favours>().byId);
    lose(role.state<Pets>().owned);
}

// The screen opens with an egg to look after, and the food that its guide tells the player to give.
void giveFirstPet(Role& role, Deed deed, int) {
    constexpr int PetFood = 10071, Meals = 5;
    // Testing for the pet itself makes the gift happen once, and testing for at least the level
    // means that a jump past the opening level still brings it.
    if (deed != Deed::GainLevel || !hasLevelFor(role, feature::Pets) || role.state<Pets>().owned.contains(FirstPet))
        return;
    gainPet(role, FirstPet);
    role.grant(Reward::item(PetFood, Meals));
}

const Feature companions("companions", [](Registry& on) {
    on.request(FavourList, favourList);
    on.request(GiveGift, giveGift);
    on.request(CareForPet, careForPet);
    on.cardBonus(addFavour);
    on.redDots(markRedDots);
    on.newDay(loseMood);
    on.deed(giveFirstPet);
});

}  // namespace
}  // namespace server
