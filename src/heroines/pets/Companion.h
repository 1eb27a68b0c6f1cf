#pragma once

#include <string>
#include <vector>

#include "data/GameRecords.h"

struct dic_data_pet;

// The row of the pet's current form, or null.
const dic_data_pet* formOf(const game_data_pets& pet);

// What a heroine's favour and a pet have in common, from the record and its row. Without a row the texts are empty.
struct Companion {
    // What one interaction takes, and how she answers it.
    struct Gift {
        int goodsId = 0;
        int count = 0;
        std::vector<std::string> sounds;
    };

    explicit Companion(const game_data_cj& favour);
    explicit Companion(const game_data_pets& pet);

    bool needsCare() const { return owned && mood < 30; }
    // The experience since `before`, over a level-up too.
    int gainSince(const Companion& before) const;

    int id = 0;
    bool owned = false;
    int level = 0;
    int exp = 0;
    int nextLevelExp = 0;
    int mood = 0;
    std::string name;
    std::string icon;
    std::string voice;
    std::string armatureFile;
    std::string armatureName;
    std::vector<Gift> gifts;  // one for each interaction

private:
    void takeNumbers(const auto& record);
    void takeRow(const auto& row);
};

// 1 to 4 as a heroine gets happier; 0 above 100.
int moodBand(int mood);
