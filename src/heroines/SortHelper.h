#pragma once

#include "data/CardRecord.h"

// The two orders of card lists, as comparators for std::sort: the larger key comes first.
struct SortHelper {
    static bool sortquorvel(const game_data_quorvel* a, const game_data_quorvel* b) {
        return static_cast<unsigned>(a->Sequence()) > static_cast<unsigned>(b->Sequence());
    }

    static bool sortformation(const game_data_quorvel* a, const game_data_quorvel* b) {
        return static_cast<unsigned>(a->SequenceZhen()) > static_cast<unsigned>(b->SequenceZhen());
    }
};
