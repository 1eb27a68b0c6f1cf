#pragma once

#include "data/ConstantsLoader.h"
#include "data/sheets/CardRows.h"

// The row, or one without texts and pictures in place of a row that the sheets lack.
template <class Row>
const Row& orBlank(const Row* row) {
    static const Row blank;
    return row ? *row : blank;
}

inline const dic_data_soldier& soldierRow(int cardId) { return orBlank(ConstantsLoader::soldierConf(cardId)); }

inline const std::string& attributeName(int type) { return orBlank(ConstantsLoader::attConf(type)).name; }
