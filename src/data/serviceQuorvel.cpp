/*
 * Filters the player's cards by their own state and their soldier sheet row, and posts card
 * events. Selections share one loop and differ in their test; the pointers they give lead to the
 * records in MajorInfo, so edits through them change the player's cards directly.
 */
#include "data/serviceQuorvel.h"

#include "data/ConstantsLoader.h"
#include "data/MajorInfo.h"
#include "engine/base/Log.h"

namespace {

using Card = game_data_quorvel;
using Row = dic_data_soldier;

template <class Wanted>
void select(serviceQuorvel::Cards& out, Wanted wanted) {
    out.clear();
    for (auto& [id, card] : MajorInfo::getInstance()->cards) {
        // A card without a sheet row is left out of every selection, whatever the test.
        const Row* row = ConstantsLoader::soldierConf(id);
        if (row && wanted(card, *row)) out.push_back(&card);
    }
}

// An unowned common card is listed, an unowned leader is not.
bool isListed(const Card& card, const Row& row) { return card.owned || !row.isLeader(); }

}  // namespace

void serviceQuorvel::selAllQuorvel(Cards& out) const { select(out, isListed); }

void serviceQuorvel::selQuorvelByType(Cards& out, enum_quorvel_type type) const {
    select(out,
           [=](const Card& card, const Row& row) { return row.type == static_cast<int>(type) && isListed(card, row); });
}

void serviceQuorvel::selQuorvelByProf(Cards& out, enum_quorvel_prof profession) const {
    select(out, [=](const Card& card, const Row& row) {
        return row.profession == static_cast<int>(profession) && isListed(card, row);
    });
}

void serviceQuorvel::selQuorvelByTimes(Cards& out, int timesGroup, bool withoutLeaders) const {
    select(out, [=](const Card&, const Row& row) {
        // Does not use isListed(), so a group's unowned leader is included unless withoutLeaders
        // is set.
        return row.timesGroup == timesGroup && !(withoutLeaders && row.isLeader());
    });
}

void serviceQuorvel::selQuorvelByBattle(Cards& out) const {
    select(out, [](const Card& card, const Row&) { return card.inFormation; });
}

void serviceQuorvel::selQuorvelBySyn(Cards& out) const {
    select(out, [](const Card& card, const Row&) { return card.owned; });
}

// Needs no sheet row, so it can find a card that the selections skip. Null when the id is unknown.
game_data_quorvel* serviceQuorvel::selQuorvelById(int id) const {
    auto& cards = MajorInfo::getInstance()->cards;
    const auto found = cards.find(id);
    return found == cards.end() ? nullptr : &found->second;
}

bool serviceQuorvel::addQuorvel(const game_data_quorvel& card) {
    // An existing record is left as it was, and no event is posted in either case.
    const bool added = MajorInfo::getInstance()->cards.try_emplace(card.id, card).second;
    if (!added) eng::log("[addQuorvel]: game_data_quorvel is already!!");
    return added;
}

void serviceQuorvel::updateQuorvel(game_data_quorvel* card, enum_service_quorvel change) {
    // Changes nothing in the card: edit it first, then call this. The change goes out as its
    // number, 0 for the card or 2 for its weapon.
    execute({service_event::Cards, static_cast<int>(change), card});
}
