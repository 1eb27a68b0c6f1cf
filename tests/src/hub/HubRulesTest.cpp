/*
 * Checks which guides and notices the hub has due for a given player state, and how the activity
 * list is read from its bytes.
 */
#include "hub/HubRules.h"

#include <gmock/gmock.h>

#include "events/activities/ActivityProtocol.h"
#include "hub/HubProtocol.h"

using testing::ElementsAre;
using testing::Pair;

TEST(HubRules, FeatureGuidesComeInTheirOrderOfUrgency) {
    allmsg weaponWaits;
    weaponWaits[allmsg::CardWeapon] = true;
    // The matcher compares order as well: 800 comes before 600, so the result must not be sorted
    // by number. A null message table is allowed and means that nothing waits.
    EXPECT_THAT(dueFeatureGuides({.level = 5, .highestStage = 78, .featureValueB = 1}, nullptr),
                ElementsAre(400, 800, 600, 1600));
    EXPECT_THAT(dueFeatureGuides({.level = 7, .highestStage = 77}, nullptr), ElementsAre(1400, 1700, 1800));
    EXPECT_THAT(dueFeatureGuides({.level = 4}, &weaponWaits), ElementsAre(1000));
    EXPECT_THAT(dueFeatureGuides({.level = 4}, nullptr), ElementsAre());
}

TEST(HubRules, TheDailyNoticeKeepsOutOfTheTutorialsWay) {
    // At level 13 the notice waits until step 37, but -1 lets it through as well, so comparing
    // with a lowest step is not enough. Levels 12 and 15 refuse even step 99.
    const std::tuple<int, int, bool> levelStepDue[] = {{13, 37, true},  {13, -1, true},  {13, 36, false},
                                                       {12, 99, false}, {15, 99, false}, {16, 104, true}};
    for (const auto& [level, step, due] : levelStepDue) {
        EXPECT_EQ(isDailyNoticeDue({.level = level, .guideStep = step}), due) << level << ", step " << step;
    }
}

TEST(HubProtocol, ARepeatedActivityTypeKeepsItsFirstEntry) {
    // Three pairs of type and state: (2, 0), (1, 5), (2, 1). Any state but zero is true, the
    // second entry for type 2 is dropped, and the result is ordered by type.
    const uint8_t bytes[] = {3, 2, 0, 1, 5, 2, 1};
    ReadBuffer body(bytes, IO_Endian::Big);
    EXPECT_THAT(readActivityStates(body), ElementsAre(Pair(1, true), Pair(2, false)));
}
