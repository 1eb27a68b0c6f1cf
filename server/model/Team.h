#pragma once

#include "server/model/Cards.h"
#include "server/model/Pets.h"

namespace server {

// One fighter of a team.
struct Member {
    int station = 0;
    int cardId = 0;
    int level = 1;
    int rank = 0;
    Attributes attributes;

    void fields(Archive& a) { a(station, cardId, level, rank, attributes); }
};

// One side of a fight, as it stood when it was taken; it can be saved.
struct Team {
    std::vector<Member> members;
    Pet pet;  // Its id is 0 when there is none.

    int fightValue() const;
    // How a fight record names the pet; 0 for none.
    int petFighterId() const { return pet.id == 0 ? 0 : pet.id * 1000 + pet.stage; }
    void fields(Archive& a) { a(members, pet); }
};

// The role's formation, or another that it has set up for one fight. Cards that it does not own are left out.
Team teamOf(Role& role);
Team teamOf(Role& role, const Formation& formation);

// Cards of one level and rank on the first stations, in order.
Team enemyTeam(World& world, const std::vector<int>& cardIds, int level, int rank = 0);

}  // namespace server
