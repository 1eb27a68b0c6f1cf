/*
 * Checks the rules for gem slots, the gem case and the catalogue's bonus totals, above all how
 * each treats types it does not know or does not hold.
 */
#include <gtest/gtest.h>

#include "heroines/cards/Gems.h"
#include "heroines/catalogue/TuJianData.h"

namespace {

TEST(Gems, SlotsGoWhereTheirTypeBelongsAndOtherTypesAreSkipped) {
    // A count of three, then nine bytes a slot: type, gem id and one more number. Type 1 lands at
    // index 2; types 9 and 0 have no place, yet their bytes must be consumed to reach the next
    // slot.
    const std::vector<uint8_t> bytes{3, 1, 0, 0, 0, 7, 0, 0, 0, 9, 9, 0, 0, 0,
                                     8, 0, 0, 0, 1, 0, 0, 0, 0, 6, 0, 0, 0, 1};
    ReadBuffer body(bytes, IO_Endian::Big);
    std::vector<int> ids;
    for (const info_gem_slot& slot : readGemSlots(body)) ids.push_back(slot.gemId);
    EXPECT_FALSE(body.failed());
    EXPECT_EQ(ids, (std::vector{0, 0, 7, 0, 0}));
}

TEST(Gems, TheCaseKeepsItsChoiceWhenATypeIsLackingAndTakesBackALastGem) {
    GemCase gems;
    // The last two digits tell the type: 30201 and 30101 are both Health, shown lowest id first,
    // and 30105 is Speed.
    gems.fill({{30201, 1}, {30102, 4}, {30101, 2}});
    EXPECT_TRUE(gems.choose(enum_gem_type::Health));
    EXPECT_FALSE(gems.choose(enum_gem_type::Speed));
    ASSERT_EQ(gems.shown().size(), 2u);
    EXPECT_EQ(gems.shown().front().gemId, 30101);

    // Taking the only 30201 removes its entry, and shown() follows without a new choice.
    gems.add(30201, -1);
    EXPECT_EQ(gems.shown().size(), 1u);
    gems.add(30105, 1);
    EXPECT_TRUE(gems.choose(enum_gem_type::Speed));
}

TEST(Catalogue, TalliesSkipUnknownAttributeTypes) {
    const auto entry = [](bool owned, int type) {
        return TuJianData{.owned = owned, .attributeType = type, .attributeValue = 5};
    };
    const auto tallies =
        BonusTallies::of({entry(true, 9), entry(true, 9), entry(false, 9), entry(true, 0), entry(true, 10)});
    // Type 9 is the ninth and last place; 0 and 10 fall outside. Two owned entries of 5 give a sum
    // of 10, while the total also counts the one not owned.
    const auto last = [](int value) { return BonusTallies::Tally{0, 0, 0, 0, 0, 0, 0, 0, value}; };
    EXPECT_EQ(tallies.sum, last(10));
    EXPECT_EQ(tallies.owned, last(2));
    EXPECT_EQ(tallies.total, last(3));
}

}  // namespace
