// The bag: its list, and using, selling, feeding and combining what is in it.
#include "data/sheets/CardRows.h"
#include "data/sheets/ItemRows.h"
#include "server/core/Feature.h"
#include "server/model/Cards.h"

namespace server {
namespace status {
enum { PackNeedsLevel = 351, NotUsedInBag = 352, BestGem = 353 };
}
namespace {

enum Command { List = 350, Use = 351, Sell = 352, FeedPotions = 353, Compose = 354 };
enum ItemType { WeaponItem = 1, GoodsItem = 2, SoulItem = 3, GemItem = 5 };
enum EntryType { WeaponEntry = 1, GoodsEntry = 3, CoinsEntry = 4, PremiumEntry = 6 };

constexpr int PotionUseKind = 4;
constexpr int GemsPerResult = 6;
// The distance between the ids of one gem in neighbouring grades.
constexpr int NextGemGrade = 100;
constexpr int LargestStack = 9999;
constexpr int FirstLevelPack = 10001, LastLevelPack = 10019, FirstVipGift = 10101;
constexpr int SmallPotion = 10021, MediumPotion = 10022, LargePotion = 10023, LastPotion = 10029;
constexpr int StaminaCake = 10031, LoveLetter = 10051, PetSnack = 10071, RoughRuby = 30101;

// How the reply numbers a tonic's effect, and what it gives.
struct Effect {
    int number;
    Reward::Kind kind;
};
// Only the kind of effect is given here; the amount comes from the `value` of the item's sheet
// row.
const std::map<int, Effect> Tonics{{StaminaCake, {2, Reward::Stamina}},
                                   {10032, {3, Reward::Energy}},
                                   {10033, {1, Reward::Coins}},
                                   {10034, {4, Reward::Exp}}};

bool isPotion(int id) { return id >= SmallPotion && id <= LastPotion; }
bool isLevelPack(int id) { return id >= FirstLevelPack && id <= LastLevelPack; }
int useKindOf(int id) { return isPotion(id) ? PotionUseKind : 0; }

// Weapons and souls are sorted out first, because the last line calls everything from the first
// gem id up a gem.
ItemType typeOf(int id) {
    if (isWeaponId(id)) return WeaponItem;
    if (isSoulId(id)) return SoulItem;
    return id >= FirstGemId ? GemItem : GoodsItem;
}

// 0 for what cannot be sold.
int priceOf(World& world, int id) {
    if (isGoodsId(id)) return 0;
    // After the goods have been ruled out, an id that is no weapon's is treated as a soul's.
    // Taking off the matching offset gives the heroine's id.
    const auto* owner = world.row<dic_data_soldier>(id - (isWeaponId(id) ? WeaponIdOffset : SoulIdOffset));
    // A weapon of a heroine with quality 3 costs 1500 and her soul 300. Without a row for her the
    // quality counts as 1.
    return (isWeaponId(id) ? 500 : 100) * (owner ? owner->quality : 1);
}

// Empty for an item that is no pack.
std::vector<Reward> contentsOf(World& world, const dic_data_goods& pack) {
    if (isLevelPack(pack.id)) {
        // Pack 10003 is tier 3: 15000 coins, 150 premium, five of potion 10022 and six love
        // letters. From tier 4 on the potion stays the large one.
        const int tier = pack.id - FirstLevelPack + 1;
        std::vector<Reward> contents{{Reward::Coins, 5000 * tier},
                                     {Reward::Premium, 50 * tier},
                                     Reward::item(std::min(SmallPotion + tier / 2, LargePotion), 5)};
        if (tier == 2) contents.push_back(Reward::item(PetSnack, 10));
        if (tier > 2) contents.push_back(Reward::item(LoveLetter, 2 * tier));
        // Each pack holds the next one, and the chain ends where the sheet has no further row.
        if (world.row<dic_data_goods>(pack.id + 1)) contents.push_back(Reward::item(pack.id + 1));
        return contents;
    }
    // Potions, tonics and other items below the gifts end here, as does everything from the soul
    // ids up.
    if (pack.id < FirstVipGift || pack.id >= SoulIdOffset) return {};
    const int vip = pack.id - FirstVipGift + 1;
    // Gift 10103 stands for 3: 30000 coins, six medium potions, three cakes and two gems one grade
    // above the rough ones. The gem gains a grade with every third step and stays at the fourth
    // from 12 on, while the remainder goes round the gem types.
    return {{Reward::Coins, 10'000 * vip},
            Reward::item(MediumPotion, 2 * vip),
            Reward::item(StaminaCake, vip),
            Reward::item(RoughRuby + vip % GemSockets + NextGemGrade * std::min(vip / 3, 4), 2)};
}

void writePackEntry(Call& call, const Reward& reward) {
    // Anything but an item or coins is sent as premium, which fits because packs hold no other
    // currency. Such an entry is shorter: it has no use kind, type, flag or price.
    if (reward.kind != Reward::Item) {
        call.out.i8(reward.kind == Reward::Coins ? CoinsEntry : PremiumEntry).i32(0).i32(reward.count);
        return;
    }
    call.out.i8(isWeaponId(reward.id) ? WeaponEntry : GoodsEntry).i32(reward.id).i32(reward.count);
    call.out.i8(useKindOf(reward.id)).i8(typeOf(reward.id)).i8(false).i32(priceOf(call.world, reward.id));
}

void list(Call& call) {
    call.out.list32(call.role.state<Bag>().counts, [&](const auto& stack) {
        const auto [id, count] = stack;
        // The count comes after the flag here, but straight after the id in a pack's entry, so the
        // two layouts cannot share a writer.
        call.out.i32(id).i8(useKindOf(id)).i8(typeOf(id)).i8(false).i32(count).i32(priceOf(call.world, id));
    });
}

void use(Call& call) {
    const auto* goods = call.world.row<dic_data_goods>(call.in.GetInt());
    if (!goods) return call.refuse(status::BadRequest);
    // Taken before it is known whether the item can be used. The refusals below undo this, as a
    // refused transaction is rolled back.
    call.role.pay(Reward::item(goods->id));
    if (Tonics.contains(goods->id)) {
        const Effect& effect = Tonics.at(goods->id);
        call.role.grant({effect.kind, goods->value});
        call.out.i32(goods->id).i8(false).i8(effect.number).i32(goods->value);
        return;
    }
    const std::vector<Reward> contents = contentsOf(call.world, *goods);
    if (contents.empty()) return call.refuse(status::NotUsedInBag);
    // For a pack, `value` is the level needed to open it; for a tonic above, the same column is
    // the amount given.
    if (call.role.profile().level < goods->value) return call.refuse(status::PackNeedsLevel);
    call.role.grant(contents);
    call.out.i32(goods->id).i8(true).list8(contents, [&](const Reward& reward) { writePackEntry(call, reward); });
}

// Refuses the request, and gives 0, for a count that no stack can hold.
int readCount(Call& call) {
    const int count = call.in.GetInt();
    // The upper bound also keeps the callers' multiplications small: composing asks for at most
    // 9999 * 6 = 59994 gems.
    if (count > 0 && count <= LargestStack) return count;
    call.refuse(status::BadRequest);
    return 0;
}

void sell(Call& call) {
    const int id = call.in.GetInt();
    const int count = readCount(call);
    if (!isSoulId(id) && !isWeaponId(id)) return call.refuse(status::BadRequest);
    // After a refused count this is 0 coins for 0 items, and the transaction is dropped anyway.
    const int coins = priceOf(call.world, id) * count;
    call.role.pay(Reward::item(id, count));
    call.role.grant({Reward::Coins, coins});
    call.out.i32(coins);
}

void feedPotions(Call& call) {
    const auto* potion = call.world.row<dic_data_goods>(call.in.GetInt());
    if (!potion || !isPotion(potion->id)) return call.refuse(status::BadRequest);
    const int cards = call.in.GetShort();
    call.out.i16(cards);
    // Stops at the first refusal, so the rest of the request is not read. Cards fed before that
    // lose their experience again with the rollback.
    for (int i = 0; i < cards && !call.world.refused(); ++i) {
        Card* card = findCard(call.role, call.in.GetInt());
        const int count = readCount(call);
        if (!card) return call.refuse(status::BadRequest);
        call.role.pay(Reward::item(potion->id, count));
        gainCardExp(call.role, *card, potion->value * count);
        // Written after the experience is added, so the client gets the card's new level and what
        // it has towards the next.
        call.out.i32(card->id).i16(card->level).i32(card->exp);
        call.role.did(Deed::UsePotion, count);
    }
}

void compose(Call& call) {
    const int id = call.in.GetInt();
    const int count = readCount(call);
    if (typeOf(id) != GemItem) return call.refuse(status::BadRequest);
    const int better = id + NextGemGrade;
    // A gem is of the best grade when the sheet has no row for the grade above, so new grades need
    // no change here.
    if (!call.world.row<dic_data_goods>(better)) return call.refuse(status::BestGem);
    // For a count of 2, twelve of gem 30101 become two of 30201.
    call.role.pay(Reward::item(id, count * GemsPerResult));
    call.role.grant(Reward::item(better, count));
    call.out.i32(better).i32(count);
}

const Feature bag("bag", [](Registry& on) {
    on.request(List, list);
    on.request(Use, use);
    on.request(Sell, sell);
    on.request(FeedPotions, feedPotions);
    on.request(Compose, compose);
    // Gives the gift unopened; its contents are worked out when use() opens it.
    on.veteran([](Role& role) { role.grant(Reward::item(FirstVipGift)); });
});

}  // namespace
}  // namespace server
