#pragma once

#include <vector>

#include "base/ReadBuffer.h"
#include "base/WriteBuffer.h"

enum class EMCamryListState { Locked = 0, Open = 1, Finished = 2 };
enum class EMThruType : char { Enter = 0, Reset = 1 };
enum class EMExit : char { Finished = 0, Save = 1 };

// One era of the list.
struct CamryListData {
    int eraId = 0;
    EMCamryListState state = EMCamryListState::Locked;
    int resetsLeft = 0;
    int resetCost = 0;
};

struct EraList {
    int currentEra = 0;  // the one that the player is still inside; then there is no list
    std::vector<CamryListData> eras;
};
EraList readEraList(ReadBuffer& body);

// One cell of a map.
struct CamryThruNetData {
    enum class State : char { Hidden = 0, Visited = 1, Beaten = 2, Seen = 3, Lost = 4 };
    enum class Kind : char { Nothing = 0, Boss = 1, Monster = 2, Box = 3 };

    State state = State::Hidden;
    Kind kind = Kind::Nothing;
    int id = 0;  // a boss's is its row of the camry_map sheet

    bool hasLivingOccupant() const { return kind != Kind::Nothing && state != State::Beaten; }
};

// A map as the server keeps it.
struct NetMap {
    int mapNumber = 0;
    int columns = 0;
    int rows = 0;
    std::vector<CamryThruNetData> cells;  // column by column
    int premiumSpent = 0;
    int spare = 0;
    int freeFogClears = 0;
};
NetMap readNetMap(ReadBuffer& body);

// Its size and the state of every cell.
void writeCellStates(WriteBuffer& body, const NetMap& map);
