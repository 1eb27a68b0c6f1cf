/*
 * Seeds a new generator from the current time, so calls at the same time pick the same card.
 */
#include "ui/RandomCard.h"

#include "core/CurrentTime.h"
#include "data/MajorInfo.h"

std::optional<int> randomCardId() {
    const auto& cards = MajorInfo::getInstance()->cards;
    if (cards.empty()) return std::nullopt;
    std::mt19937 generator(getCurrentTime());
    return std::next(cards.begin(), generator() % cards.size())->first;
}
