#pragma once

#include <array>

#include "data/ConstantsLoader.h"
#include "data/sheets/BattleRows.h"

// Depths on the fighter layer, around the fighters' own 4 to 12.
namespace field_z {
enum { DimmerBehind = 2, LinkBase = 4, Dimmer = 14, AimedLinkBase = 14, Caster = 15, Charge = 16, Numbers = 30 };
}

// A station of one team, on the battlefield.
struct Station {
    static constexpr int FrontMiddle = 1;
    static constexpr int BackMiddle = 4;
    static constexpr int RowLength = 3;

    bool firstTeam = true;
    int index = 0;

    Station opposite(int otherIndex) const { return {!firstTeam, otherIndex}; }
    bool exists() const { return ConstantsLoader::matrixConf(index) != nullptr; }

    eng::Vec2 stand() const { return firstTeam ? row().firstStand : row().secondStand; }
    // Just in front of its fighter: where her attacker stands, and where her missiles start.
    eng::Vec2 melee() const { return firstTeam ? row().meleeTowardSecond : row().meleeTowardFirst; }
    eng::Vec2 bar() const { return firstTeam ? row().firstBar : row().secondBar; }

private:
    const dic_data_matrix& row() const {
        static const dic_data_matrix nowhere;
        const dic_data_matrix* found = ConstantsLoader::matrixConf(index);
        return found ? *found : nowhere;
    }
};

// A depth for something at a station: lower lanes are nearer to the eye.
constexpr int station2Order(int base, int station) {
    constexpr std::array Depth{1, 4, 7, 2, 5, 8, 0, 3, 6};
    return station >= 0 && station < std::ssize(Depth) ? base + Depth[station] : 0;
}
