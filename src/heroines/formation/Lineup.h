#pragma once

#include <array>
#include <vector>

#include "heroines/formation/FormationData.h"

// A card or pet of a formation board. A reply gives its id and place, a pet's rank and level, and how fit it is.
struct BoardCard : CardData {
    bool usable = true;
    int hp = 0;
    int maxHp = 0;  // above 0 on a board where wounds last

    static BoardCard heroine(int id, int position = -1);
    static BoardCard pet(int id, bool inFormation, int rank, int level);
    // Id, in-formation flag, rank and level, as most formation replies list a pet.
    static BoardCard readPet(ReadBuffer& in);
    bool isPet() const { return type == PetType; }
};

// What one drag does to a formation.
struct FormationChange {
    enum Kind { Place, Swap, PlacePet, Remove };

    Kind kind = Place;
    int cardId = 0;
    int from = -1;  // of Swap and Remove
    int to = -1;    // of all but Remove
};

// The cards and pets that a board can use, and where each of them stands.
struct Lineup {
    std::vector<BoardCard> cards;

    void apply(const FormationChange& change);
    // Adds what the sheets and the player's cards know, drops the entries without a row, and sorts the rest.
    void describe();

    // Null for an empty position.
    const BoardCard* at(int position) const;
    int heroinesPlaced() const;
    // For positions 0 to 6; 0 for an empty one.
    std::array<int32_t, ZhenData::PetPosition + 1> cardIds() const;
};
