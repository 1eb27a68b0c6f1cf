/*
 * Finds opponents of similar strength, deals the prize cards after a fight and writes a fighter's
 * row. Strength is the fight value of a role's team throughout.
 */
#include "server/model/Arena.h"

#include "data/sheets/ItemRows.h"
#include "server/model/Roster.h"
#include "server/model/Team.h"

namespace server {

std::vector<Role> peersOf(Role& role, size_t count) {
    const int power = teamOf(role).fightValue();
    // Sorted by distance in strength, weaker or stronger alike. A multimap keeps roles whose gaps
    // are equal; a map would drop all but one.
    std::multimap<int, Role> byGap;
    for (Role& other : allRoles(role.world())) {
        if (other.id() != role.id()) byGap.emplace(std::abs(teamOf(other).fightValue() - power), other);
    }
    std::vector<Role> peers;
    // Gives fewer than `count` when there are not enough other roles.
    for (auto peer = byGap.begin(); peer != byGap.end() && peers.size() < count; ++peer) peers.push_back(peer->second);
    return peers;
}

std::vector<Reward> grantPrizeCard(Role& role, int count) {
    constexpr int SmallPotion = 10021, MediumPotion = 10022;
    World& world = role.world();
    std::vector cards{Reward::item(SmallPotion, 3 * count), Reward::item(MediumPotion, count),
                      Reward::item(SoulIdOffset + world.pick(heroines(world))->id, count)};
    // Shuffling before the grant makes the front card a random one of the three. The order must
    // then stay, as callers take the first for the granted one.
    std::ranges::shuffle(cards, world.generator());
    role.grant(cards.front());
    return cards;
}

void writeFighter(Writer& out, Role role, int rank) {
    const Profile& profile = role.profile();
    out.str(role.id()).str(profile.name).i16(profile.level).i32(profile.avatar).i32(rank);
    out.i32(teamOf(role).fightValue());
}

}  // namespace server
