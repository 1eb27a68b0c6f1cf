/*
 * Decides what the hub shows, from the player's state and the red dot flags alone. The functions
 * keep no state and touch no widgets; the hub layer calls them and acts on the results.
 */
#include "hub/HubRules.h"

#include <algorithm>

#include "hub/HubTags.h"

// The table's order is the order of the result, and the caller takes the first guide not yet seen.
// At level 5 with featureValueB at 2, the level rows give 800, 600 and 1600. A level must match
// exactly, so a guide stops being due once the player has passed it.
std::vector<int> dueFeatureGuides(const PlayerState& player, const allmsg* dots) {
    const int level = player.level;
    const struct {
        int firstStep;
        bool due;
    } guides[] = {
        {100, level == 8},
        {200, level == 15},
        {300, player.featureValueA > 1},
        {400, player.highestStage > 77},
        {500, level == 10},
        {800, level == 5},
        {600, level == 5 && player.featureValueB > 0},
        {1600, level == 5 && player.featureValueB > 0},
        {700, level == 11},
        {900, level == 6},
        {1000, level == 4 && dots && (*dots)[allmsg::CardWeapon]},
        {1100, level == 3},
        {1400, level == 7},
        {1700, level == 7},
        {1800, level == 7},
        {1300, level == 9},
        {1500, level == 12},
    };
    std::vector<int> steps;
    for (const auto& guide : guides) {
        if (guide.due) steps.push_back(guide.firstStep);
    }
    return steps;
}

bool isDailyNoticeDue(const PlayerState& player) {
    // Up to here, and at this one level, a feature's guide has the hub to itself.
    constexpr int LastGuidedLevel = 12;
    constexpr int RaceLevel = 15;
    // A negative step means that the tutorial is over. Level 12 gets no notice, 13 does, 15 does
    // not and 16 does again.
    const bool chainOver = player.guideStep < 0 || player.guideStep >= LastChainStep;
    return chainOver && player.level > LastGuidedLevel && player.level != RaceLevel;
}

bool hasLastingMysteryShop(const PlayerState& player) {
    constexpr int LeastVip = 7;
    return player.vip >= LeastVip;
}

std::vector<std::pair<int, bool>> hubBadges(const allmsg& dots, const PlayerState& player, bool signedInToday) {
    const auto anyOf = [&](allmsg::Flag first, allmsg::Flag last) {
        // The end is exclusive, hence the + 1 to include the last flag. Flags lying between the
        // two count as well, so the order of the enum matters.
        return std::any_of(&dots.flags[first], &dots.flags[last] + 1, std::identity());
    };
    // Buttons without a dot are listed too, so that the caller can clear an old one.
    return {
        {hub_tag::Formation, dots[allmsg::Formation]},
        {hub_tag::Arena, dots[allmsg::Arena]},
        {hub_tag::Rewards, !signedInToday},
        {hub_tag::Friends, dots[allmsg::Friends]},
        {hub_tag::Activities, dots[allmsg::FreeStamina]},
        {hub_tag::Guild, player.guildApplicationPending},
        {hub_tag::Mail, dots[allmsg::Mail]},
        {hub_tag::Bag, dots[allmsg::Bag]},
        {hub_tag::Tasks, dots[allmsg::Achievements]},
        {hub_tag::Heroines, anyOf(allmsg::CardSummon, allmsg::CardSkill)},
        {hub_tag::Pets, anyOf(allmsg::Favour, allmsg::Pets)},
        {hub_tag::RoleActivities, anyOf(allmsg::DailyRecharge, allmsg::LoginActivity)},
    };
}

std::string joinNotices(const std::vector<game_data_notice>& notices) {
    constexpr size_t Gap = 12;
    std::string line;
    for (const game_data_notice& notice : notices) {
        // Compares addresses, so two notices with equal text still get a gap. No notices give an
        // empty line.
        if (&notice != &notices.front()) line.append(Gap, ' ');
        line += notice.text;
    }
    return line;
}
