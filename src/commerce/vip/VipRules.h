/*
 * Works out how many privilege pages to offer and which texts a product's cell shows, without
 * touching any widget.
 */
#pragma once

#include <algorithm>
#include <string>

#include "base/Format.h"
#include "base/StrUtils.h"
#include "bridge/ChargeListData.h"
#include "data/sheets/EventRows.h"

// The pages reach one level beyond the player's.
inline int vipPageCount(int level) {
    // Level 3 gives 10 pages, level 15 gives 16 and level 40 gives 30.
    constexpr int Fewest = 10, Most = 30;
    return std::clamp(level + 1, Fewest, Most);
}

// What a product's cell says that it gives.
struct ProductTexts {
    std::string amount;
    std::string bonus;
};

// Type 1 puts the bonus into the amount text and the time into the bonus text. Other types put num
// into the amount, and add the count to the bonus text unless it is 0.
inline ProductTexts productTexts(const ChargeListData& product, const dic_data_recharge& row) {
    constexpr int PaysDaily = 1;
    const int bonus = StrUtils::toInt(product.bonus);
    if (product.type == PaysDaily) {
        return {formatText(row.amountFormat, bonus),
                product.time != 0 ? formatText(row.bonusFormat, product.time) : row.plainBonusText};
    }
    return {
        formatText(row.amountFormat, StrUtils::toInt(product.num)),
        product.count != 0 ? formatText(row.bonusFormat, bonus, product.count) : formatText(row.plainBonusText, bonus)};
}
