#pragma once

#include <array>

#include "base/ReadBuffer.h"
#include "data/GameRecords.h"
#include "data/Reward.h"

// The types of a favour level's rewards.
namespace favour_reward {
enum { Goods = 1, Premium = 2, Coins = 3 };
}

// What an interaction has made of a heroine's favour.
struct FavourReply {
    game_data_cj favour;
    std::vector<quorvel_daoju_data> rewards;
    std::array<int, 3> sharedGifts{};
    int coins = 0;  // the player's total
};

FavourReply readFavourReply(ReadBuffer& body);

// The same for a pet, whose id the reply leaves out.
struct PetReply {
    game_data_pets pet;
    std::array<int, 2> sharedGifts{};
};

PetReply readPetReply(ReadBuffer& body);
