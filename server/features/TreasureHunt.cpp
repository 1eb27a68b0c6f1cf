// The treasure hunt: a win over a holder may bring a weapon of one of the player's heroines. The holder loses nothing.
#include "data/sheets/ItemRows.h"
#include "data/sheets/PlayerRows.h"
#include "server/fight/Records.h"
#include "server/model/Arena.h"

namespace server {

namespace status {
enum { HolderGone = 165 };
}

namespace {

enum Command { List = 660, Snatch = 661 };

// Charged by snatch() for each fight, whether it is won or lost.
constexpr int EnergyCost = 10;
constexpr size_t HolderCount = 12;

// In percent by weapon id: the rarer its heroine, the lower.
std::map<int, int> chancesFor(const Role& role) {
    // A heroine of LowestQuality gives 80 percent, one two steps above it 80 - 15 * 2 = 50.
    constexpr int CommonestChance = 80, LessPerQuality = 15;
    std::map<int, int> chances;
    for (const dic_data_soldier* heroine : heroines(role.world())) {
        // Only heroines whose card the player has are entered, so the keys are also the weapons
        // that snatch() accepts.
        if (!findCard(role, heroine->id)) continue;
        chances[WeaponIdOffset + heroine->id] = CommonestChance - LessPerQuality * (heroine->quality - LowestQuality);
    }
    return chances;
}

void list(Call& call) {
    if (!call.role.requireFeature(feature::TreasureHunt)) return;
    call.out.list16(chancesFor(call.role),
                    [&](const auto& treasure) { call.out.i32(treasure.first).i32(treasure.second); });
    call.out.list8(peersOf(call.role, HolderCount), [&](Role holder) {
        const Profile& profile = holder.profile();
        call.out.str(holder.id()).str(profile.name).i16(profile.level).i32(profile.avatar);
        call.out.i32(teamOf(holder).fightValue());
    });
}

void snatch(Call& call) {
    const std::string holderId = call.in.GetString();
    const int weaponId = call.in.GetInt();
    if (!call.role.requireFeature(feature::TreasureHunt)) return;
    const std::map<int, int> chances = chancesFor(call.role);
    // The weapon id comes from the client and must be a key of the map; chances.at() below relies
    // on it.
    if (!chances.contains(weaponId)) return call.refuse(status::BadRequest);
    // The holder must be among the peers now, not just when list() showed them.
    if (std::ranges::count(peersOf(call.role, HolderCount), holderId, &Role::id) == 0)
        return call.refuse(status::HolderGone);
    // Energy is taken after the other checks, so that a refusal by them costs nothing.
    if (!call.role.pay({Reward::Energy, EnergyCost})) return;

    Role holder(call.world, holderId);
    const Fight fight = simulate(call.world, teamOf(call.role), teamOf(holder));
    // A lost fight makes no draw, and a won one may still bring no weapon.
    const bool snatched = fight.won() && call.world.chance(chances.at(weaponId));
    if (snatched) call.role.grant(Reward::item(weaponId));
    call.role.did(Deed::TreasureFight);
    // The outcome goes out as a byte ahead of the record, and 0 stands for no weapon.
    writeTreasureRecord(call.out.i8(fight.won()), fight, snatched ? weaponId : 0);
}

const Feature treasureHunt("treasure hunt", [](Registry& on) {
    on.request(List, list);
    on.request(Snatch, snatch);
});

}  // namespace

}  // namespace server
