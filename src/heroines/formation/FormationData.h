#pragma once

#include <array>
#include <memory>
#include <string>

#include "base/ReadBuffer.h"

// A card or a pet as the formation screens show it.
struct CardData {
    static constexpr int PetType = 6;

    int id = -1;
    int position = -1;  // -1: none
    int level = 1;
    std::string name;
    int type = 1;  // the profession, or PetType
    bool inFormation = false;
    std::string icon;
    std::string armatureFile;
    std::string armatureName;
    int star = 0;
    int rank = 0;  // a pet's picks its form
};

// One position of a formation.
struct ZhenData {
    static constexpr int PetPosition = 6;

    int position = 0;
    bool unlocked = true;
    std::shared_ptr<CardData> card;

    bool occupied() const { return card != nullptr; }
};

// The six card positions and the pet's.
using Zhen = std::array<ZhenData, ZhenData::PetPosition + 1>;

// Every position unlocked and empty.
Zhen emptyZhen();
// Puts the card at its position, unless it has no id or lies outside the formation.
void standCard(Zhen& zhen, const CardData& card);
// The player level from which the position can be used.
int positionUnlockLevel(int position);
// The row of the pet sheet for a pet of that rank; 0 when there is none.
int getPetId(int petId, int rank);

// Tells from which level the pet can join a formation.
std::string petTooYoungText(int petId);

// Reads `count` entries of card id and position. One without a card, or outside the formation, is left out.
void readCardEntries(ReadBuffer& body, int count, Zhen& zhen);

// Another player's formation, as the reply to Command::PlayerFormation gives it.
struct RivalFormation {
    int fightValue = 0;
    Zhen zhen = emptyZhen();
};
RivalFormation readRivalFormation(ReadBuffer& body);
