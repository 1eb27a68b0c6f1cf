/*
 * Sends guild requests by number and checks that a wrong position, a missing membership or a boss
 * fight out of turn gets its own refusal. Between requests, edit() rearranges the server's state
 * directly: it overwrites positions, takes the role out of its guild or founds a new one. The
 * order matters, since later requests depend on what earlier steps left behind.
 */
#include "server/model/Cards.h"
#include "server/model/Guilds.h"
#include "server/model/Mail.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

class GuildServer : public ServerTest {
protected:
    enum { NotEligible = 434, Full = 435, LeaderMustStay = 437, Spent = 443, Beaten = 444 };

    // Changes the player's entry alone; no other member is promoted or demoted to make up for it.
    void hold(Position position) {
        edit([&](Role& role) { guildOf(role)->members[role.id()] = position; });
    }
    // Takes the last match in the order of ids, never the player, and returns an empty string when
    // nobody holds the position.
    std::string someone(Position position) {
        std::string found;
        edit([&](Role& role) {
            for (const auto& [id, held] : guildOf(role)->members)
                if (held == position && id != role.id()) found = id;
        });
        return found;
    }
    int statusOf(int command, const Writer& body = {}) { return client->call(command, body).status; }
};

TEST_F(GuildServer, ForgedRequestsAreCheckedAgainstThePosition) {
    using enum Position;
    enterAsVeteran();
    EXPECT_EQ(statusOf(725), LeaderMustStay);
    const std::string officer = someone(Officer), member = someone(Member);
    const struct {
        Position own;
        int command;
        Writer body;
    } forbidden[] = {
        {Member, 711, Writer().str("Mine now")},
        {Member, 712, Writer().i8(2).i32(0)},
        {Member, 714, Writer().i32(0)},
        {Member, 715, Writer().i8(3).str("")},
        {Member, 716, Writer().i8(3).str(member)},
        {Officer, 713, {}},
        {Officer, 716, Writer().i8(2).str(member)},
        {Officer, 716, Writer().i8(3).str(officer)},
        {Officer, 729, Writer().str(member)},
        {Leader, 716, Writer().i8(3).str("a stranger")},
    };
    for (const auto& [own, command, body] : forbidden) {
        hold(own);
        EXPECT_EQ(statusOf(command, body), status::NoGuildRight) << command;
    }

    // The role leaves its guild before guild 3 is filled, so joining that one fails for lack of
    // room and not because of an existing membership.
    edit([](Role& role) {
        leaveGuild(role);
        Guild& crowded = *findGuild(role.world(), 3);
        while (crowded.size() < crowded.capacity()) crowded.members[std::to_string(crowded.size())] = Member;
    });
    for (const int command : {717, 719, 725, 726}) EXPECT_EQ(statusOf(command), status::NotInGuild) << command;
    for (const int guildId : {2, 4, 5, 99}) EXPECT_EQ(statusOf(724, Writer().i32(guildId)), NotEligible) << guildId;
    EXPECT_EQ(statusOf(724, Writer().i32(3)), Full);
}

TEST_F(GuildServer, TheChainIsBeatenInOrderWithFreshHeroinesAndMailsItsSpoils) {
    enterAsVeteran();
    std::vector<int> cardIds;
    edit([&](Role& role) {
        leaveGuild(role);
        joinGuild(role, role.world().state<Guilds>().add("Alone", 0), Position::Leader);
        for (auto& [id, card] : role.state<Cards>().owned) {
            // At this level one team brings a boss down in a single fight, which the order of
            // results below relies on.
            card.level = 200;
            cardIds.push_back(id);
        }
    });
    const auto fight = [&](int boss, int firstCard) {
        Writer body;
        body.i32(boss);
        for (int i = 0; i < CardPositions; ++i) body.i32(cardIds.at(firstCard + i));
        return statusOf(720, body.i32(0));
    };
    // Boss 1 is refused while boss 0 stands, with the same status as a boss already beaten.
    EXPECT_EQ(fight(1, 0), Beaten);
    EXPECT_EQ(fight(0, 0), status::Ok);
    EXPECT_EQ(fight(0, 6), Beaten);
    // Cards 0 to 5 are spent on boss 0. A team from card 5 shares one of them and is refused; a
    // team from card 6 shares none, and its refused fight against boss 0 must not have spent it.
    EXPECT_EQ(fight(1, 5), Spent);
    EXPECT_EQ(fight(1, 6), status::Ok);
    edit([](Role& role) {
        const auto& mails = role.state<Mailbox>().mails;
        const auto spoils = std::ranges::find(mails, "The Bog Slime has fallen", &Mail::title);
        ASSERT_NE(spoils, mails.end());
        EXPECT_EQ(spoils->gifts.at(0).id, 10022);
    });
}

}  // namespace
}  // namespace server
