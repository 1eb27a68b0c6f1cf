/*
 * Builds the teams that fight, from a role's formation or from a list of card ids, and adds up
 * their worth.
 */
#include "server/model/Team.h"

namespace server {

int Team::fightValue() const {
    int total = pet.id == 0 ? 0 : pet.fightValue();
    // A huge total stops at the limit instead of overflowing.
    for (const Member& member : members) total = saturatingAdd(total, member.attributes.fightValue());
    return total;
}

Team teamOf(Role& role) { return teamOf(role, role.state<Formation>()); }

Team teamOf(Role& role, const Formation& formation) {
    Team team;
    for (int station = 0; station < CardPositions; ++station) {
        const Card* card = findCard(role, formation.cards[station]);
        // A card entered on two stations joins only on the one that positionOf names.
        if (card && formation.positionOf(card->id) == station)
            team.members.push_back({station, card->id, card->level, card->rank, attributesOf(role, *card)});
    }
    if (const Pet* pet = findPet(role, formation.petId)) team.pet = *pet;
    return team;
}

Team enemyTeam(World& world, const std::vector<int>& cardIds, int level, int rank) {
    Team team;
    // Card ids beyond the last station are ignored.
    for (int station = 0; station < std::min<int>(cardIds.size(), CardPositions); ++station) {
        const int id = cardIds[station];
        team.members.push_back({station, id, level, rank, baseAttributes(world, id, level, rank)});
    }
    return team;
}

}  // namespace server
