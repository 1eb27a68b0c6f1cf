/*
 * Builds fights from plain data and plays them in the arena. team() and wave() turn card ids and
 * deeds into the teams and events of a fight, and open() hands a finished record to the game and
 * waits for the arena layer to show.
 */
#pragma once

#include "battle/replay/FightArenaLayer.h"
#include "engine/app/Director.h"
#include "tests/journeys/support/Journey.h"

// Plays fights whose records the test makes up.
class BattleJourney : public Journey {
protected:
    enum Card { Aria = 1, Brynn = 2, Cinder = 3, Seraphine = 4, Fern = 5, Clover = 15, Ragna = 17, Lyra = 53 };
    enum Enemy { Slime = 1001, Wolf = 1004, Golem = 1006 };
    enum Control { Round = 15, Speed = 36, Skip = 123 };
    static constexpr int Health = 1000;

    // On the first stations, in order.
    static FightTeam team(std::initializer_list<int> cardIds, int petId = 0) {
        FightTeam made{{}, petId};
        // The count of members so far is the station: {Aria, Ragna} puts card 1 on station 0 and
        // card 17 on station 1.
        for (const int id : cardIds)
            made.members.push_back({static_cast<int>(made.members.size()), id, Health, Health});
        return made;
    }

    // An event of the fighter with that station key.
    struct Deed {
        int key;
        FightCode code;
        int targetMask = 0;
        int value = 0;
        int argument = 0;
    };
    // Each deed is a group of its own.
    static FightInfoData wave(FightTeam first, FightTeam second, const std::vector<Deed>& deeds = {}) {
        FightInfoData made;
        made.first = std::move(first);
        made.second = std::move(second);
        for (const auto& [key, code, mask, value, argument] : deeds) {
            const int order = static_cast<int>(made.events.size());
            // Keys from SecondTeamKeys up belong to the second team, and the remainder is the
            // station within either team.
            made.events.push_back({order, code, key < SecondTeamKeys, key % SecondTeamKeys, mask, value, argument});
        }
        return made;
    }

    static float timeScale() { return eng::director().timeScale(); }

    FightArenaLayer& open(FightTypeFrom from, FightRecord record, battle::Options options = {}) {
        battle::open(from, std::move(record), std::move(options));
        // waitFor() ends the test if the layer never comes, so there is a node to dereference.
        return static_cast<FightArenaLayer&>(*waitFor("FightArenaLayer"));
    }
};
