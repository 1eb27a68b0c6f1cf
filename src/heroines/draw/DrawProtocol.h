#pragma once

#include <vector>

#include "base/ReadBuffer.h"
#include "heroines/draw/DrawnCard.h"

// What a draw request sends in place of a slot's index.
enum DrawCode { SpecialDraw = 254, DrawAllSlots = 255 };

// The dealt cards and what the draws cost, in the premium currency.
struct DrawBoard {
    struct Slot {
        int cardId = 0;
        bool revealed = false;
    };

    std::vector<Slot> slots;
    int singlePrice = 0;
    int allSlotsPrice = 0;
    int specialPrice = 0;
    int refreshPrice = 0;
};

// The cards of a draw, and the player's totals after it.
struct DrawResult {
    std::vector<DrawnCard> cards;
    int premium = 0;
    int coins = 0;
    int secondsUntilFree = 0;
};

DrawBoard readDrawBoard(ReadBuffer& body);
DrawResult readDrawResult(ReadBuffer& body);
