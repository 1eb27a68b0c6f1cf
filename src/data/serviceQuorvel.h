#pragma once

#include "base/BaseService.h"
#include "base/Singleton.h"
#include "data/CardRecord.h"
#include "data/ServiceEvents.h"
#include "data/sheets/CardRows.h"

enum class enum_service_quorvel { CardChanged = 0, WeaponChanged = 2 };

// Selections over the player's cards. Each replaces `out`, in card id order.
class serviceQuorvel : public Singleton<serviceQuorvel>, public BaseService {
public:
    using Cards = std::vector<game_data_quorvel*>;

    // These three leave out the leaders that the player does not own.
    void selAllQuorvel(Cards& out) const;
    void selQuorvelByType(Cards& out, enum_quorvel_type type) const;
    void selQuorvelByProf(Cards& out, enum_quorvel_prof profession) const;

    void selQuorvelByTimes(Cards& out, int timesGroup, bool withoutLeaders) const;
    // The cards in the formation.
    void selQuorvelByBattle(Cards& out) const;
    // The owned cards.
    void selQuorvelBySyn(Cards& out) const;
    game_data_quorvel* selQuorvelById(int id) const;

    // False when there is a record with that id already.
    bool addQuorvel(const game_data_quorvel& card);
    bool synQuorvel(const game_data_quorvel& card) { return addQuorvel(card); }

    void updateQuorvel(game_data_quorvel* card, enum_service_quorvel change);
    void advQuorvel(game_data_quorvel* card) { updateQuorvel(card, enum_service_quorvel::CardChanged); }
    void upgradeSkillex(game_data_quorvel* card) { updateQuorvel(card, enum_service_quorvel::CardChanged); }
    void eqWeapon(game_data_quorvel* card) { updateQuorvel(card, enum_service_quorvel::WeaponChanged); }
    void advWeapon(game_data_quorvel* card) { updateQuorvel(card, enum_service_quorvel::WeaponChanged); }
    void strWeapon(game_data_quorvel* card) { updateQuorvel(card, enum_service_quorvel::WeaponChanged); }
    // Carries no card, so no listener hears it.
    void battleQuorvel() { updateQuorvel(nullptr, enum_service_quorvel::CardChanged); }
};
