#pragma once

#include <array>
#include <string>
#include <vector>

struct game_data_quorvel;

// One entry of the catalogue.
struct TuJianData {
    std::string name;
    int id = 0;
    int profession = 1;
    int quality = 0;
    int rank = 0;
    bool owned = false;
    std::string icon;
    std::string armatureFile;  // these three are empty where she has none
    std::string armatureName;
    std::string sound;
    std::string attributeName;  // of the bonus that owning her gives
    int attributeType = 1;
    int attributeValue = 0;

    static TuJianData of(const game_data_quorvel& card);
};

// The catalogue's bonuses, by attribute type less 1.
struct BonusTallies {
    using Tally = std::array<int, 9>;

    Tally sum{};  // of the owned cards' values
    Tally owned{};
    Tally total{};

    static BonusTallies of(const std::vector<TuJianData>& entries);
};
