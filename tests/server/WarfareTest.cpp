/*
 * Walks the guild war and the tower through their refusals, mostly by status code. Each test
 * enters as a veteran and sends its requests in an order that matters, since every step relies on
 * the state left by the one before. Guild positions and the war's state are set directly on the
 * server.
 */
#include "server/model/War.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

using WarfareTest = ServerTest;

TEST_F(WarfareTest, TheWarChecksRightsTimesAndTargets) {
    enum { Register = 731, Enter = 732, Attack = 733, Replay = 735 };
    enum { NoWar = 470, UnderWay = 471, Resting = 479 };
    enterAsVeteran();
    const auto holdPosition = [&](Position position) {
        // This dereferences guildOf(), so the role must be in a guild; the veteran is.
        edit([=](Role& role) { guildOf(role)->members[role.id()] = position; });
    };
    EXPECT_EQ(client->call(Enter).status, NoWar);
    holdPosition(Position::Member);
    EXPECT_EQ(client->call(Register).status, status::NoGuildRight);
    holdPosition(Position::Officer);
    EXPECT_EQ(client->call(Register).status, status::Ok);
    EXPECT_EQ(client->call(Register).status, UnderWay);

    // Moving the next turn to the war's end keeps turns from interfering, and clearing the owners
    // gives the attacks a known start.
    edit([](Role& role) {
        War& war = role.world().state<War>();
        war.nextTurnAt = war.endsAt;
        for (Stronghold& stronghold : war.strongholds) stronghold.guildId = 0;
    });
    EXPECT_EQ(client->call(Attack, Writer().i32(13)).status, status::BadRequest);
    EXPECT_EQ(client->call(Attack, Writer().i32(1)).status, status::Ok);
    // The first attack was accepted, so a second one straight after it meets the rest period, even
    // against another target.
    EXPECT_EQ(client->call(Attack, Writer().i32(2)).status, Resting);
    EXPECT_EQ(client->call(Replay, Writer().i32(1)).status, status::BadRequest);
    edit(leaveGuild);
    EXPECT_EQ(client->call(Enter).status, status::NotInGuild);
}

TEST_F(WarfareTest, TheTowerRefusesOtherFloorsEmptyTeamsAndASixthFight) {
    enum { Fight = 744, TakeReward = 745, NobodyCanClimb = 742, NoReward = 743 };
    enterAsVeteran();
    Formation own;
    edit([&](Role& role) { own = role.state<Formation>(); });
    const auto fight = [&](int floor, const Formation& formation) {
        Writer body;
        body.i32(floor);
        for (const int cardId : formation.cards) body.i32(cardId);
        return client->call(Fight, body.i32(formation.petId)).status;
    };

    EXPECT_EQ(client->call(TakeReward).status, NoReward);
    // Floors must be climbed in order from 0. Neither this refusal nor the next uses up a fight,
    // as five still succeed afterwards.
    EXPECT_EQ(fight(1, own), status::BadRequest);
    EXPECT_EQ(fight(0, {.cards = {1008}}), NobodyCanClimb);
    for (int floor = 0; floor < 5; ++floor) EXPECT_EQ(fight(floor, own), status::Ok);
    EXPECT_EQ(fight(5, own), status::NoAttemptsLeft);
    EXPECT_EQ(client->call(TakeReward).status, status::Ok);
    EXPECT_EQ(client->call(TakeReward).status, NoReward);
}

}  // namespace
}  // namespace server
