/*
 * Drives a practice server through a test client and checks the replies and pushes, the role's
 * state on the server, and what the game's own parsers make of the bytes. Tests of a role enter
 * first, then use edit to read or change the role on the server and call to send a request and
 * wait for its reply. Time passes by moving the engine's clock, not by waiting. The last test
 * checks Archive alone, without a server.
 */
#include "data/DatabaseMgr.h"
#include "data/MajorInfo.h"
#include "data/serviceAllMsg.h"
#include "data/sheets/ItemRows.h"
#include "data/sheets/PlayerRows.h"
#include "engine/base/Clock.h"
#include "server/model/Roster.h"
#include "server/model/Team.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class Hub : public ServerTest {
protected:
    // Drops the singletons that feed fills, so that one test's player data is not there for the
    // next.
    ~Hub() override { Singletons::destroyAll(); }

    // Hands a body to the game's own parser, which must use all of it.
    template <class Owner>
    static void feed(bool (Owner::*parser)(ReadBuffer*), ReadBuffer body) {
        if (!DatabaseMgr::bComplete) DatabaseMgr::getInstance()->initialization();
        EXPECT_TRUE((Owner::getInstance()->*parser)(&body));
        EXPECT_EQ(body.remaining(), 0u);
    }

    // Command 8 quotes an offer and 6 buys it; both answer with the same three values, the second
    // being the amount and the third the price in premium. Braces evaluate their elements from
    // left to right, so the reads follow the order of the bytes.
    std::array<int, 3> refill(int command, int kind) {
        ReadBuffer body = client->call(command, Writer().i8(kind)).body;
        return {body.GetChar(), body.GetInt(), body.GetInt()};
    }
};

TEST_F(Hub, TheGameReadsTheVeteransLists) {
    feed(&MajorInfo::major2buffer, enterAsVeteran());
    // The change comes after the entry was parsed, so the exp of 7 expected below must have come
    // with a later reply.
    edit([](Role& role) { findCard(role, 1)->exp = 7; });
    const Received cards = client->call(20);
    EXPECT_TRUE(cards.compressed);
    feed(&MajorInfo::quorvel2buffer, cards.body);
    feed(&MajorInfo::pet2buffer, client->call(303).body);
    feed(&serviceAllMsg::initiativeGetGameMsg, client->call(15).body);
    feed(&serviceAllMsg::firstGetAllMsg, client->next().body);

    const MajorInfo& player = *MajorInfo::getInstance();
    EXPECT_EQ(player.name, "Veteran");
    EXPECT_EQ(player.guideStep, 0);
    for (const auto& [id, rule] : DatabaseMgr::Data_func_open) EXPECT_TRUE(player.functionOpen(id)) << id;
    EXPECT_EQ(player.cards.at(1).exp, 7);
    EXPECT_EQ(std::ranges::count_if(player.cards, [](const auto& card) { return !card.second.owned; }), 3);
    EXPECT_TRUE((*serviceAllMsg::getInstance()->getAllMsg())[allmsg::CardSummon]);

    ASSERT_EQ(player.formation.size(), 6u);
    int fightValue = player.pets.rbegin()->second.value;
    for (const auto& [position, entry] : player.formation) {
        EXPECT_TRUE(player.cards.at(entry.id).inFormation);
        fightValue += player.cards.at(entry.id).attributes.fightValue;
    }
    EXPECT_EQ(player.fightValue, fightValue);
}

TEST_F(Hub, ARefillCostsAndDeliversItsOfferAndIsDearerUntilTomorrow) {
    enterAsNewRole();
    const Profile before = profile();
    const auto offer = refill(8, 3);
    EXPECT_EQ(refill(6, 3), offer);
    EXPECT_EQ(profile().stamina, before.stamina + offer[1]);
    EXPECT_EQ(profile().premium, before.premium - offer[2]);
    EXPECT_GT(refill(8, 3)[2], offer[2]);

    eng::clock::advance(24h);
    EXPECT_EQ(refill(8, 3), offer);
    edit([](Role& role) {
        // The purchase still counts in the total, 1, but not in today's, 0, and the day change
        // makes a second log-in day though the client never left.
        EXPECT_THAT(
            (std::array{role.deeds(Deed::BuyRefill), role.deedsToday(Deed::BuyRefill), role.deeds(Deed::LogInOnADay)}),
            ElementsAre(1, 0, 2));
    });
}

TEST_F(Hub, ARefusalChangesNothing) {
    enterAsNewRole();
    edit([](Role& role) {
        role.profile().premium = 1;
        role.profile().energy = 500;
    });
    Profile before = profile();

    const std::tuple<int, Writer, int> refusals[] = {
        {6, Writer().i8(1), 100},
        {6, Writer().i8(2), 401},
        {6, Writer().i8(7), 2},
        {11, Writer().i16(5), 2},
        {999, {}, 3},
    };
    for (const auto& [command, body, status] : refusals) {
        const Received reply = client->call(command, body);
        EXPECT_EQ(reply.status, status) << command;
        EXPECT_EQ(reply.body.remaining(), 0u);
        Profile after = profile();
        EXPECT_EQ(Archive::save(after), Archive::save(before)) << command;
    }

    // The failed payment takes back the grant made before it in the same edit: 1000 exp is far
    // more than the 134 that lead to level 4 in the level-up test, yet the level stays 1. The call
    // that follows gives a push time to arrive, since the client sets pushes aside while it waits
    // for a reply.
    edit([](Role& role) {
        role.grant({Reward::Exp, 1000});
        EXPECT_FALSE(role.pay(Reward::item(10021, 6)));
    });
    client->call(3);
    EXPECT_EQ(profile().level, 1);
    EXPECT_TRUE(client->pushes.empty());
}

TEST_F(Hub, StaminaAndEnergyGrowUpToTheirCaps) {
    enterAsNewRole();
    edit([](Role& role) { role.pay({Reward::Stamina, 50}) && role.pay({Reward::Energy, 3}); });
    const auto after = [&](auto time) {
        eng::clock::advance(time);
        ReadBuffer body = client->call(15).body;
        return std::array<int, 2>{body.GetShort(), body.GetShort()};
    };
    // A point of stamina takes six minutes, and minutes that gave none are kept: 5 give nothing, 7
    // in all give one, and 66 in all give eleven, so 50 becomes 61. Energy started 3 below its cap
    // and stops at 100.
    EXPECT_THAT(after(5min), ElementsAre(50, 97));
    EXPECT_THAT(after(2min), ElementsAre(51, 98));
    EXPECT_THAT(after(59min), ElementsAre(61, 100));
    EXPECT_THAT(after(1000h), ElementsAre(100, 100));
}

TEST_F(Hub, RewardsReachTheRoleAndALevelUpIsPushed) {
    enterAsNewRole();
    edit([](Role& role) {
        // Levels 1, 2 and 3 take 31, 44 and 59 exp, so these 139 points lead to level 4 with 5
        // left over, which are the 4 and the 5 in the push below.
        role.grant({{Reward::Exp, 31 + 44 + 59 + 5}, Reward::card(1), Reward::card(56), Reward::card(1001)});
        role.grant(Reward::parseList("3_10021_20000,1_0_5,oops"));
        EXPECT_GT(role.itemCount(SoulIdOffset + 1), 0) << "a second copy becomes souls";
        EXPECT_EQ(role.state<Cards>().owned.size(), 3u);
        EXPECT_EQ(role.itemCount(10021), 9999);
        EXPECT_EQ(role.profile().premium, 205);

        gainCardExp(role, *findCard(role, 56), 1'000'000);
        EXPECT_EQ(findCard(role, 56)->level, 10) << "the cap of a level-4 player";
    });

    Received push = client->next();
    EXPECT_EQ(push.command, 2000);
    EXPECT_THAT((std::array<int, 5>{push.body.GetInt(), push.body.GetInt(), push.body.GetChar(), push.body.GetInt(),
                                    push.body.GetInt()}),
                ElementsAre(1, 4, 1, 5, 76));
}

TEST_F(Hub, EverythingThatAHeroineGainsMakesHerStronger) {
    enterAsNewRole();
    edit([](Role& role) {
        Card& card = *findCard(role, 1);
        const int partner = sheet::numbers(role.world().row<dic_data_fetters>(1)->firstCards, ';').at(0);
        // The gains are applied in turn and stay, so each is measured on top of the ones before.
        // The order matters at the end: the partner is first gained, which alone must help, and
        // then put in the formation.
        const std::pair<const char*, std::function<void()>> gains[] = {
            {"level", [&] { ++card.level; }},
            {"rank", [&] { card.rank = 2; }},
            {"unlocked skill", [&] { ++card.skillLevels[0]; }},
            {"weapon", [&] { card.weaponEquipped = true; }},
            {"weapon rank", [&] { ++card.weaponRank; }},
            {"gem", [&] { card.gems[1] = 30102; }},
            {"catalogue", [&] { gainCard(role, partner); }},
            {"bond", [&] { role.state<Formation>().cards[2] = partner; }},
        };
        const auto strength = [&] { return attributesOf(role, card).fightValue(); };
        for (const auto& [name, gain] : gains) {
            const int before = strength();
            gain();
            EXPECT_GT(strength(), before) << name;
        }
        const int before = strength();
        ++card.skillLevels[2];
        EXPECT_EQ(strength(), before) << "a locked skill";
    });
}

TEST_F(Hub, ARatingIsRewardedOnce) {
    enterAsNewRole();
    EXPECT_TRUE(client->call(18, Writer().i8(1).i8(0)).body.GetBool());
    EXPECT_FALSE(client->call(18, Writer().i8(1).i8(0)).body.GetBool());
    ASSERT_EQ(client->pushes.size(), 1u);
    EXPECT_EQ(client->pushes[0].body.GetInt(), 250);
}

TEST_F(Hub, RequestsAreFramedHoweverTheyArrive) {
    enterAsNewRole();
    server->overrideNextReply(8, 162, {7});
    // One request arrives a byte at a time, then two in a single send. The override serves one
    // reply to command 8, so order 301 gets status 0 again.
    for (const char byte : requestBytes(8, Writer().i8(1), 300)) client->send({byte});
    client->send(requestBytes(8, Writer().i8(1), 301) + requestBytes(3, {}, 302));

    for (const auto& expected : {std::array{1008, 162, 300}, {1008, 0, 301}, {1003, 0, 302}}) {
        const Received reply = client->next();
        EXPECT_EQ((std::array{reply.command, reply.status, reply.order}), expected);
    }
    server->push(2444);
    EXPECT_EQ(client->next().command, 2444);

    // A zero length cannot cover even the header, so the server ends the connection, which the
    // client reports as command -1.
    client->send(std::string(9, '\0'));
    EXPECT_EQ(client->next().command, -1) << "a length below the header's";
}

TEST_F(Hub, BotsAreTheSameInEveryWorldAndGrowStronger) {
    const auto rosterOf = [](uint32_t seed) {
        std::vector<std::pair<std::string, int>> roster;
        PracticeServer::start({.seed = seed})->withWorld([&](World& world) {
            for (Role bot : bots(world)) roster.emplace_back(bot.profile().name, teamOf(bot).fightValue());
        });
        return roster;
    };
    const auto roster = rosterOf(1);
    EXPECT_EQ(roster, rosterOf(2));
    ASSERT_EQ(roster.size(), 60u);
    // Strength is compared ten places apart, 10 with 0 up to 59 with 49; neighbours are not
    // compared.
    for (size_t i = 10; i < roster.size(); ++i) EXPECT_GT(roster[i].second, roster[i - 10].second) << i;
}

struct OldEntry {
    std::set<std::string> names;
    void fields(Archive& a) { a(names); }
};

struct NewEntry {
    std::set<std::string> names;
    int added = 7;
    void fields(Archive& a) { a(names, added); }
};

template <class Entry>
struct Saved {
    std::map<int, std::vector<Entry>> lists;
    int64_t last = 0;
    void fields(Archive& a) { a(lists, last); }
};

TEST(Archive, AnOlderSaveLeavesNewFieldsAtTheirInitialValues) {
    // The entries sit in a vector inside a map, with last stored after them: reading -5 shows that
    // the loader found where each shorter entry ends and did not take the bytes that follow for
    // the added field.
    Saved<OldEntry> old{{{3, {OldEntry{{"a", ""}}, OldEntry{}}}}, -5};
    const std::string bytes = Archive::save(old);
    Saved<NewEntry> loaded;
    Archive::load(bytes, loaded);

    ASSERT_EQ(loaded.lists.at(3).size(), 2u);
    EXPECT_THAT(loaded.lists[3][0].names, ElementsAre("", "a"));
    EXPECT_EQ(loaded.lists[3][0].added, 7);
    EXPECT_EQ(loaded.last, -5);
    // Each proper prefix, the empty one included, must load without a crash and leave last at 0:
    // it is written at the end, and a cut part of it must not count.
    for (size_t size = 0; size < bytes.size(); ++size) {
        Saved<NewEntry> cut;
        Archive::load(bytes.substr(0, size), cut);
        EXPECT_EQ(cut.last, 0);
    }
}

}  // namespace
}  // namespace server
