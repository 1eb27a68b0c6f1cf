/*
 * Checks how WarState merges a server refresh into the war it already holds, and how a broadcast
 * changes the defence count and decides whether fresh data is needed.
 */
#include <gtest/gtest.h>

#include "guild/war/WarState.h"

namespace {

TEST(WarState, ARefreshFindsStrongholdsByIdAndPassesOverStrangers) {
    WarState war;
    war.enter({.guilds = {{.id = 7, .name = "Owls"}, {.id = 8, .name = "Wolves"}},
               .strongholds = {{.id = 1, .ownerId = 7}, {.id = 2, .ownerId = 7}},
               .ownGuildId = 8});
    // Guild 99 and stronghold 3 were not there on entry and are ignored, so the own guild holds
    // one stronghold, not two. Stronghold 1 comes without an owner and falls back to 0, and the
    // order differs from that of enter().
    war.refresh({.guilds = {{.id = 99, .score = 1}, {.id = 8, .score = 40}},
                 .strongholds = {{.id = 2, .ownerId = 8}, {.id = 1}, {.id = 3, .ownerId = 8}}});

    EXPECT_EQ(war.strongholds[0].ownerId, 0);
    EXPECT_EQ(war.strongholds[1].ownerName, "Wolves");
    EXPECT_EQ(war.guilds[0].held, 0);
    EXPECT_EQ(war.ownGuild.held, 1);
    EXPECT_EQ(war.ownGuild.score, 40);
}

TEST(WarState, BroadcastsCountDefencesAndAskForARefreshAfterALoss) {
    struct Case {
        int kind;
        bool attackerWon, resync;
        int defencesBefore, defencesAfter;
        bool refreshes;
    };
    // With kind 0 a beaten attacker adds a defence, 9 wrapping to 0, while a winning one clears
    // the count and asks for a refresh. Kind 1 leaves the count alone and asks when the attacker
    // lost. A resync always asks.
    for (const Case& c :
         {Case{0, false, false, 3, 4, false}, Case{0, false, false, 9, 0, false}, Case{0, true, false, 3, 0, true},
          Case{1, true, false, 3, 3, false}, Case{1, false, false, 3, 3, true}, Case{1, true, true, 3, 3, true}}) {
        WarState war;
        war.standing.defences = c.defencesBefore;
        EXPECT_EQ(war.hear({.clash = {c.attackerWon, c.kind}, .resync = c.resync}), c.refreshes);
        EXPECT_EQ(war.standing.defences, c.defencesAfter);
    }
}

}  // namespace
