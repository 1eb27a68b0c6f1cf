// Summoning heroines, advancing their rank and raising their extra skills.
#include "data/sheets/ItemRows.h"
#include "server/core/Feature.h"
#include "server/model/CardWire.h"
#include "server/model/LevelLimit.h"
#include "server/model/Weapons.h"

namespace server {

namespace status {
enum { NotEnoughSouls = 140 };
}

namespace {

enum Command { Summon = 22, AdvanceRank = 23, SkillList = 24, UpgradeSkill = 25 };

// Her own souls go first, and universal ones make up the rest.
void paySouls(Role& role, const dic_data_soldier& heroine) {
    // If 30 are needed and she has 20 of her own, those 20 go and the universal ones cover the
    // other 10. With 30 or more of her own, the universal balance stays as it is.
    const int needed = soulsNeeded(role, heroine);
    const int own = std::min(needed, role.itemCount(SoulIdOffset + heroine.id));
    role.pay(Reward::item(SoulIdOffset + heroine.id, own));
    // Subtracts first and tests the new balance: with 10 to cover, a balance of 10 ends at 0 and
    // passes, while 4 ends at -6 and is refused.
    if ((role.profile().universalFragments -= needed - own) < 0) role.world().refuse(status::NotEnoughSouls);
}

void writeSouls(Writer& out, const Role& role, const dic_data_soldier& heroine) {
    out.i32(role.itemCount(SoulIdOffset + heroine.id)).i32(soulsNeeded(role, heroine));
    out.i32(role.profile().universalFragments);
}

// Skills count from 0 here but from 1 in rewardKind, so skill 0 looks for a rank with rewardKind
// 1. The result is empty if no rank unlocks the skill.
std::string rankThatUnlocks(World& world, int skill) {
    for (const auto& [id, rank] : world.rows<dic_data_rank>())
        if (rank.rewardKind == skill + 1) return rank.name;
    return {};
}

// The client names a skill by its number plus 1.
void writeSkills(Writer& out, World& world, const Card& card) {
    out.i8(ExtraSkills);
    for (int skill = 0; skill < ExtraSkills; ++skill) {
        const Bonus bonus = skillBonus(world, card, skill);
        const bool unlocked = skillUnlocked(world, card, skill);
        // The flag decides the layout of the rest of the entry: number, level, bonus and cost when
        // unlocked, or the bonus type and a hint about the rank when locked.
        out.i32(bonus.type).i8(unlocked);
        if (unlocked) {
            writeBonus(out.i8(skill + 1).i16(card.skillLevels[skill]), bonus);
            out.i32(skillUpgradeCost(card, skill));
        } else {
            out.i8(bonus.type).str("from rank " + rankThatUnlocks(world, skill));
        }
    }
}

void summon(Call& call) {
    const auto* heroine = call.world.row<dic_data_soldier>(call.in.GetInt());
    // Refuses an unknown heroine, one beyond the last id that can be summoned, and one the player
    // already has, so summoning can't make a second card of her.
    if (!heroine || heroine->id > LastHeroineId || findCard(call.role, heroine->id))
        return call.refuse(status::BadRequest);
    paySouls(call.role, *heroine);
    gainCard(call.role, heroine->id);
    writeCard(call.out, call.role, *findCard(call.role, heroine->id), 0);
    writeSouls(call.out, call.role, *heroine);
}

void advanceRank(Call& call) {
    Card* card = findCard(call.role, call.in.GetInt());
    // Without a card there is no row either, so the one null check below covers both.
    const auto* heroine = card ? call.world.row<dic_data_soldier>(card->id) : nullptr;
    if (!heroine) return call.refuse(status::BadRequest);
    if (card->rank >= HighestRank) return call.refuse(status::AtHighestLevel);
    paySouls(call.role, *heroine);

    // The attributes are written once before and once after the rank goes up, so the client can
    // show the gain. The increment must stay between the two calls.
    writeInAdvanceOrder(call.out, attributesOf(call.role, *card));
    ++card->rank;
    writeInAdvanceOrder(call.out, attributesOf(call.role, *card));
    // Comes after the payment and the new rank, so it shows the souls that are left.
    writeSouls(call.out.i8(card->rank), call.role, *heroine);
    writeSkills(call.out, call.world, *card);
    call.out.i8(weaponCanAdvance(call.role, *card));
    call.role.did(Deed::AdvanceCard);
}

void skillList(Call& call) {
    const Card* card = findCard(call.role, call.in.GetInt());
    if (!card) return call.refuse(status::BadRequest);
    writeSkills(call.out, call.world, *card);
}

void upgradeSkill(Call& call) {
    Card* card = findCard(call.role, call.in.GetInt());
    // The client counts skills from 1, so its 1 becomes index 0 and its 0 becomes -1, which is
    // refused below.
    const int skill = call.in.GetChar() - 1;
    // The range is checked before skillUnlocked and before skillLevels is indexed with a number
    // from the client.
    if (!card || skill < 0 || skill >= ExtraSkills || !skillUnlocked(call.world, *card, skill))
        return call.refuse(status::BadRequest);
    requireBelowLimit(call.role, card->skillLevels[skill], &dic_data_lv_limit::skillLevel);
    // The price is that of the current level, so it must be taken before the increment. The cost
    // sent further down is already that of the next upgrade.
    call.role.pay({Reward::Coins, skillUpgradeCost(*card, skill)});
    ++card->skillLevels[skill];

    writeBonus(call.out.i16(card->skillLevels[skill]), skillBonus(call.world, *card, skill));
    writeInAdvanceOrder(call.out.i32(skillUpgradeCost(*card, skill)), attributesOf(call.role, *card));
    call.role.did(Deed::UpgradeSkill);
}

const Feature heroineScreen("heroines", [](Registry& on) {
    on.request(Summon, summon);
    on.request(AdvanceRank, advanceRank);
    on.request(SkillList, skillList);
    on.request(UpgradeSkill, upgradeSkill);
});

}  // namespace
}  // namespace server
