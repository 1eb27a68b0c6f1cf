/*
 * Joins a card's record with its sheet row into a catalogue entry, and tallies such entries by the
 * type of their bonus, both for all of them and for the owned ones.
 */
#include "heroines/catalogue/TuJianData.h"

#include "data/CardRecord.h"
#include "heroines/Rows.h"

namespace {

// A cell of 1.0 means no value. As an empty string it makes FigureView leave out the sound or the
// figure.
std::string unlessNone(const std::string& cell) { return cell == "1.0" ? "" : cell; }

}  // namespace

TuJianData TuJianData::of(const game_data_quorvel& card) {
    const dic_data_soldier& row = soldierRow(card.id);
    return {.name = row.name,
            .id = card.id,
            .profession = row.profession,
            .quality = row.quality,
            .rank = card.rank,
            .owned = card.owned,
            .icon = row.headIcon,
            .armatureFile = unlessNone(row.showcaseFile),
            .armatureName = unlessNone(row.showcaseArmature),
            .sound = unlessNone(row.voice),
            .attributeName = ::attributeName(row.bonusType),
            .attributeType = row.bonusType,
            .attributeValue = row.bonusValue};
}

BonusTallies BonusTallies::of(const std::vector<TuJianData>& entries) {
    BonusTallies tallies;
    for (const TuJianData& entry : entries) {
        // Types count from 1 and the arrays from 0, so a type outside that range is skipped before
        // it can become an index.
        if (entry.attributeType < 1 || entry.attributeType > std::ssize(tallies.total)) continue;
        const int type = entry.attributeType - 1;
        ++tallies.total[type];
        // An entry that is not owned counts in the total only. Two entries of type 2, an owned one
        // worth 10 and another worth 15, give total 2, owned 1 and sum 10 at index 1.
        if (!entry.owned) continue;
        ++tallies.owned[type];
        tallies.sum[type] += entry.attributeValue;
    }
    return tallies;
}
