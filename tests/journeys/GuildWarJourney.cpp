/*
 * Plays two guild wars through the game's own screens while changing the server's state behind
 * them. Taps and text waits drive the client; edit reaches the War held by the server's world, so
 * a test can freeze the bots, set a rival's strength or end the war at a chosen moment.
 * signUpAndEnter has to run before the helpers that use the rival, because it picks her. The first
 * test follows an officer from lobby to spoils, the second a plain member who loses ground and is
 * replaying a fight when the war ends.
 */
#include "guild/war/GangFightMap.h"
#include "guild/war/WarMapTags.h"
#include "hub/HubTags.h"
#include "server/model/Mail.h"
#include "server/model/Roster.h"
#include "server/model/War.h"
#include "tests/journeys/support/GuildJourney.h"

namespace {

using server::Role;
using server::War;
namespace tag = war_tag;

namespace lobby {
enum { Rules = 128, Register = 129, Enter = 130, Count = 149, Guilds = 169, Back = 171, Close = 218, Players = 1032 };
}
// RowName labels rows both in the lobby's guild list and in the map's ranking, so the ranking
// check limits its search to the map.
enum { RowName = 178, Skip = 123, HomeWar = 3068 };
constexpr const char* Lobby = "GangFightMain";
constexpr const char* Map = "GangFightMap";
constexpr int Citadel = 5;  // the index of the five-star stronghold

class GuildWarJourney : public GuildJourney {
protected:
    // Both tests start in the war lobby, reached from the hub through the guild screen.
    void SetUp() override {
        enterAsVeteran();
        tap(hub_tag::Guild);
        tap(HomeWar, "GangLayer");
        waitFor(Lobby);
        settle();
    }

    // The bots then stand still, and one of a rival guild guards the citadel, which is the only stronghold held.
    void signUpAndEnter() {
        // The war is rearranged between signing up and entering, so the map opens on the arranged
        // state.
        tap(lobby::Register);
        waitText("Your guild has signed up for the war.");
        settle();
        edit([this](Role& role, War& war) {
            // With the next turn put off to the end of the war, no bot turn can change an owner
            // while the test compares them.
            war.nextTurnAt = war.endsAt;
            for (server::Stronghold& stronghold : war.strongholds) stronghold.guildId = 0;
            const server::Guild& rivals = *server::warRivals(role.world(), role.profile().guildId).front();
            rivalId = rivals.members.begin()->first;
            rivalName = Role(role.world(), rivalId).profile().name;
            war.strongholds[Citadel].guildId = rivals.id;
            war.strongholds[Citadel].guardId = rivalId;
        });
        // At level 1 the rival's cards lose to the veteran's team; the second test later raises
        // them to 500 to turn the result round.
        setRivalLevel(1);
        tap(lobby::Enter);
        waitFor(Map);
    }
    void edit(const std::function<void(Role&, War&)>& change) {
        server().withRole([&](Role& role) { change(role, role.world().state<War>()); });
    }
    void setRivalLevel(int level) {
        // Needs rivalId, which signUpAndEnter fills in.
        edit([&](Role& role, War&) {
            for (auto& [id, card] : Role(role.world(), rivalId).state<server::Cards>().owned) card.level = level;
        });
    }
    void setRest(int seconds) {
        edit([=](Role& role, War& war) { war.warriors[role.id()].restsUntil = server::World::now() + seconds; });
    }
    void rivalAttacksCitadel() {
        // The assault runs on the server in the rival's name, without a client request. The
        // player's client learns of it from what the server sends, so callers wait for the
        // message.
        edit([this](Role& role, War& war) {
            Role rival(role.world(), rivalId);
            server::assault(rival, war.strongholds[Citadel]);
        });
    }
    void endWar() {
        // advanceWar is called at once, so the end takes effect here and not at the server's next
        // turn.
        edit([](Role& role, War& war) {
            war.endsAt = 0;
            server::advanceWar(role.world());
        });
    }
    void attack(int index) { tap(GangFightMap::FirstStrongholdTag + index, tag::Field); }
    // The same owner label tag occurs in each stronghold's cell, so the search begins at the cell:
    // index 5 looks under FirstStrongholdTag + 5.
    std::string ownerOf(int index) {
        return textOf(tag::OwnerName, node(tag::Field).child(GangFightMap::FirstStrongholdTag + index));
    }
    // Waits until the arena is gone, so that what follows is looked for on the map beneath it.
    void skipFight() {
        waitFor("FightArenaLayer");
        tap(Skip, "FightArenaLayer");
        waitGone("FightArenaLayer");
    }

    std::string rivalId, rivalName;
};

TEST_F(GuildWarJourney, FightsAWarFromRegistrationToItsEnd) {
    shot("war-lobby");
    EXPECT_EQ(textOf(lobby::Count), "3");
    tap(lobby::Guilds);
    EXPECT_EQ(all(RowName).size(), 4u) << "the last war's guilds";
    tap(lobby::Players);
    shot("war-lobby-players");
    tap(lobby::Rules);
    shot("war-rules");
    tap(lobby::Close);
    // Before the war the client turns her away by itself: the message appears and no WarEnter
    // request goes out.
    tap(lobby::Enter);
    waitText("The war has not begun yet.");
    EXPECT_EQ(requestCount(Command::WarEnter), 0);

    const int honour = player().third;
    signUpAndEnter();
    EXPECT_EQ(ownerOf(0), "1");
    EXPECT_EQ(ownerOf(Citadel), "Silver Wolves");
    std::vector<std::string> entered;
    // Keeps the armies in the server's order, to compare with the ranking much later.
    edit([&](Role&, War& war) {
        for (const server::Army& army : war.armies) entered.push_back(army.name);
    });

    // The mark stands where she stands guard, even where nobody holds the ground.
    const auto markedAt = [this] {
        std::vector<int> found;
        for (const eng::Node* mark : all(tag::GuardMark)) {
            // Climbs from the mark to the first ancestor whose tag lies in the stronghold range.
            // The mark's own tag is the excluded upper bound, so the climb goes past it.
            const eng::Node* cell = mark;
            while (cell && (cell->tag() < GangFightMap::FirstStrongholdTag || cell->tag() >= tag::GuardMark))
                cell = cell->parent();
            if (cell) found.push_back(cell->tag() - GangFightMap::FirstStrongholdTag);
        }
        return found;
    };
    edit([](Role& role, War& war) { war.warriors[role.id()].postId = war.strongholds[0].id; });
    waitUntil([&] { return markedAt() == std::vector{0}; }, "the mark on the empty stronghold");
    shot("war-mark-on-empty-ground");

    attack(Citadel);
    waitFor("FightArenaLayer");
    // The result must stay hidden while the fight is still playing.
    EXPECT_FALSE(sees("Stronghold taken"));
    skipFight();
    waitText("Stronghold taken! +50 points, +10 Honour");
    settle();
    EXPECT_EQ(ownerOf(Citadel), "Dawn Wardens");
    EXPECT_EQ(markedAt(), std::vector{Citadel});

    // A minute's rest outlasts the steps up to the refused attack. That refusal is the client's
    // own, so WarAttack stays at 1; setRest(6) then shortens the wait.
    setRest(60);
    rivalAttacksCitadel();
    waitText("You held off " + rivalName + " and earned 10 points.");
    // 50 points for taking the citadel and 10 for holding it make 60.
    EXPECT_EQ(textOf(tag::Points, Map), "60");
    EXPECT_EQ(textOf(tag::Defences, Map), "1");
    attack(0);
    waitText("Your team is still resting.");
    EXPECT_EQ(requestCount(Command::WarAttack), 1);
    setRest(6);

    tap(tag::Reports, Map);
    settle();
    shot("war-reports");
    ASSERT_EQ(all(tag::Replay).size(), 2u);
    tapNth(1, tag::Replay);
    skipFight();
    // A replay ends without announcing the result again, since nothing was won a second time.
    EXPECT_FALSE(sees("Stronghold taken"));
    tap(tag::CloseReports);

    // The overall ranking keeps the map's order, whatever the scores.
    edit([](Role&, War& war) { war.armies.back().score = 1'000'000; });
    tap(tag::Ranking, Map);
    settle();
    shot("war-ranking");
    // The capture and the successful defence both count as wins.
    EXPECT_EQ(textOf(tag::OwnWins), "2");
    EXPECT_EQ(textOf(tag::OwnPoints), "60");
    tap(tag::GuildsTab);
    std::vector<std::string> ranked;
    for (const eng::Node* name : all(RowName, "GangFightMap")) ranked.push_back(drive::infoOf(*name).text);
    EXPECT_EQ(ranked, entered);
    tap(tag::CloseRanking);

    for (const auto [hide, show, panel] : {std::array{tag::HideGuilds, tag::ShowGuilds, tag::GuildPanel},
                                           std::array{tag::HidePlayers, tag::ShowPlayers, tag::PlayerPanel}}) {
        // The position before hiding is the one to return to. The wait also asks for the show
        // button to be gone, as the position alone could match before the panel has moved.
        const float x = node(panel).x();
        tap(hide);
        tap(show);
        waitUntil([&] { return node(panel).x() == x && all(show).empty(); }, "the panel's return");
    }

    // Once rested, she takes an empty stronghold without a fight, and the bots move again.
    waitUntil([&] { return textOf(tag::Cooldown, Map) == "0:00:00"; }, "the end of the rest");
    // The clock shows whole seconds, so 0:00:00 can appear with a fraction of the rest left; the
    // extra step passes it.
    step(1.1f);
    attack(0);
    waitText("Stronghold taken! +10 points, +2 Honour");
    // Undoes the freeze from signUpAndEnter, so the bots' next turn is due at once.
    edit([](Role&, War& war) { war.nextTurnAt = 0; });
    const int refreshes = requestCount(Command::WarRefresh);
    waitUntil([&] { return requestCount(Command::WarRefresh) >= refreshes + 3; }, "the map's own refreshes");
    EXPECT_NE(textOf(tag::GuildScore, Map), "0");
    shot("war-map");

    endWar();
    waitFor(Lobby);
    // 10 Honour for the citadel and 2 for the empty stronghold; the defence brought points only.
    EXPECT_EQ(player().third, honour + 12);
    edit([](Role& role, War&) { EXPECT_EQ(role.state<server::Mailbox>().mails.back().title, "Spoils of war"); });
    tap(lobby::Back, Lobby);
    waitFor("GangLayer");
}

TEST_F(GuildWarJourney, AMemberLosesGroundAndTheWarEndsDuringAReplay) {
    becomePlainMember();
    signUpAndEnter();

    // An attack on her own stronghold is refused, which brings the map up to date.
    edit([](Role& role, War& war) {
        // The server takes the citadel for her without the client asking, and clearing the rest
        // leaves her free to attack again.
        server::assault(role, war.strongholds[Citadel]);
        war.warriors[role.id()].restsUntil = 0;
    });
    waitUntil([&] { return ownerOf(Citadel) == "Dawn Wardens"; }, "the refresh");
    settle();
    // Counted after settling, so that a rise can be put down to the refused attack.
    const int refreshes = requestCount(Command::WarRefresh);
    attack(Citadel);
    waitText("Your guild holds that stronghold already.");
    settle();
    EXPECT_GT(requestCount(Command::WarRefresh), refreshes);

    setRivalLevel(500);
    rivalAttacksCitadel();
    waitText("Your stronghold fell to " + rivalName + ".");
    settle();
    EXPECT_EQ(ownerOf(Citadel), "Silver Wolves");
    EXPECT_TRUE(all(tag::GuardMark).empty());

    attack(Citadel);
    skipFight();
    waitText("The attack failed. +2 points, +1 Honour");
    tap(tag::Ranking, Map);
    settle();
    // Compares the two displays with each other, because the assault made on the server also
    // scored.
    EXPECT_EQ(textOf(tag::OwnPoints), textOf(tag::Points, Map));
    tap(tag::CloseRanking);
    tap(tag::Leave, Map);
    waitFor(Lobby);
    tap(lobby::Enter);

    tap(tag::Reports, Map);
    tapNth(0, tag::Replay);
    waitFor("FightArenaLayer");
    // The war ends while the replay covers the map. The second WarLeave follows the one from the
    // Leave button, and the lobby comes up once the replay is skipped, asking for its data a
    // single time.
    const int lobbies = requestCount(Command::WarData);
    endWar();
    waitUntil([&] { return requestCount(Command::WarLeave) == 2; }, "the request to leave");
    settle();
    skipFight();
    waitFor(Lobby);
    settle();
    EXPECT_EQ(requestCount(Command::WarData), lobbies + 1);

    // A broadcast alone opens the way, and the server's refusal closes it again.
    server().push(server::push::WarStarts);
    waitText("The war is on!");
    tap(lobby::Enter);
    waitText("The armies are gathering");

    // Without a guild, Back leads to GangMake where the first test came to GangLayer.
    edit([](Role& role, War&) { server::leaveGuild(role); });
    tap(lobby::Back, Lobby);
    waitFor("GangMake");
}

}  // namespace
