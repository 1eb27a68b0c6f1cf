/*
 * Sends arena requests through a client and checks the reply's status, the ladder read back and
 * the role's mailbox on the server. The ladder is fetched first, since its ids and ranks go into
 * the challenges. The last test needs no server: it feeds hand-written bytes to the reader of the
 * race ranking.
 */
#include "modes/arena/ArenaProtocol.h"
#include "server/model/Mail.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

enum { Ladder = 400, Challenge = 402, Replay = 409, RaceFight = 421, Snatch = 661 };

class ArenaServer : public ServerTest {
protected:
    LadderList ladder() {
        Received reply = client->call(Ladder, Writer().i8(1));
        return readLadder(reply.body);
    }
};

TEST_F(ArenaServer, RefusesStaleAndMadeUpFightsWithoutTakingEnergy) {
    enterAsVeteran();
    const LadderList list = ladder();
    const FighterInfo& rival = list.rivals.front();
    // The four challenges differ in what is wrong: an own rank off by one, a rival claimed at rank
    // 1, oneself as the rival, and a negative rank.
    const std::tuple<int, Writer, int> refusals[] = {
        {Challenge, Writer().i32(list.ownRank + 1).str(rival.id).i32(rival.rank), 162},
        {Challenge, Writer().i32(list.ownRank).str(rival.id).i32(1), 162},
        {Challenge, Writer().i32(list.ownRank).str(list.ownId).i32(list.ownRank), 162},
        {Challenge, Writer().i32(list.ownRank).str(rival.id).i32(-5), 162},
        {Replay, Writer().str("999"), 163},
        {RaceFight, Writer().str(rival.id).i8(1), 164},
        {RaceFight, Writer().str(list.ownId).i8(0), 164},
        {Snatch, Writer().str("nobody").i32(100001), 165},
        {Snatch, Writer().str(rival.id).i32(10021), status::BadRequest},
    };
    for (const auto& [command, body, status] : refusals)
        EXPECT_EQ(client->call(command, body).status, status) << command;
    // The list was read before the nine refusals, so a charge by one of them would show here.
    EXPECT_EQ(profile().energy, list.energy);
}

TEST_F(ArenaServer, PaysTheLaddersPointsOnceOnTheNextDay) {
    enterAsVeteran();
    const LadderList list = ladder();
    const FighterInfo& champion = list.rivals.back();
    ASSERT_EQ(client->call(Challenge, Writer().i32(list.ownRank).str(champion.id).i32(1)).status, status::Ok);
    const int points = ladder().points;

    for (int day = 0; day < 2; ++day) {
        // Setting lastDay back makes the next request the first of a new day. The second pass
        // starts from 0 points and must not add a second mail.
        edit([](Role& role) { --role.profile().lastDay; });
        EXPECT_EQ(ladder().points, 0);
    }
    edit([&](Role& role) {
        const auto& mails = role.state<Mailbox>().mails;
        ASSERT_EQ(std::ranges::count(mails, "Ladder prize", &Mail::title), 1);
        EXPECT_EQ(std::ranges::find(mails, "Ladder prize", &Mail::title)->gifts.back().count, points * 200);
    });
}

TEST(ArenaProtocol, TheRaceRankingGoesByScoreThenPower) {
    Writer body;
    body.i8(3);
    // Power decides only between equal scores: 7 with 200 goes before 7 with 100, and both before
    // 5 with 900.
    for (const auto& [score, power] : {std::pair{5, 900}, {7, 100}, {7, 200}})
        body.str("id").str("name").i16(1).i32(1).i32(99).i32(power).i32(score);
    ReadBuffer in(body.bytes(), IO_Endian::Big);

    std::vector<std::pair<int, int>> ranksAndPowers;
    for (const FighterInfo& row : readRaceRanking(in)) ranksAndPowers.emplace_back(row.rank, row.power);
    EXPECT_THAT(ranksAndPowers, testing::ElementsAre(std::pair(1, 200), std::pair(2, 100), std::pair(3, 900)));
}

}  // namespace
}  // namespace server
