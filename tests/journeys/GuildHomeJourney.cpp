/*
 * Leads a veteran through running a guild, leaving or dissolving it, finding another and founding
 * one. The steps act on the client, while guildOnServer() shows whether the server's guild has
 * followed. openBy() and manage() move between layers, and act() taps one of several equal
 * buttons, lets things settle and can wait for a message. A button is chosen by its place among
 * those with its tag, so an index counts the rows which have that button, not the rows of the
 * list.
 */
#include "engine/widgets/Text.h"
#include "guild/PagedList.h"
#include "tests/journeys/support/GuildJourney.h"
#include "ui/widgets/MyTipsNode.h"

namespace {

using server::Position;

enum Home { Emblem = 51, GuildName = 53, Members = 56, Log = 61, Manage = 62, Notice = 68, Quit = 71, Back = 72 };
// Tags repeat between lists: Demote and Accept are both 86, Kick and Refuse both 87. A tap on one
// of them needs the layer's name to tell them apart.
enum Row { PlayerName = 77, Demote = 86, Kick = 87, Promote = 88, Accept = 86, Refuse = 87 };
enum Menu { Applications = 629, EditNotice = 630, EditRule = 631, HandOver = 632, Dissolve = 4008 };
enum Popups { AcceptAll = 672, RefuseAll = 673, CloseApplications = 674, Yes = 760 };
enum Entry {
    LeaveEntry = 22,
    JoinList = 23,
    Apply = 40,
    FoundTab = 42,
    SearchTab = 43,
    SearchField = 201,
    Search = 202
};

class GuildHome : public GuildJourney {
protected:
    void manage(int button, const std::string& popup) {
        openBy(Manage, "GangLayer", "MangerGangMsg");
        openBy(button, "MangerGangMsg", popup);
    }
    void act(size_t row, int button, const char* within, const std::string& toast = "") {
        tapNth(row, button, within);
        settle();
        if (!toast.empty()) waitText(toast);
    }
    void scrollToEnd(int listTag) {
        const eng::Rect list = node(listTag).worldBounds();
        // Drags 310 units upwards through the list's centre, which moves the rows up and brings
        // the end into view.
        drag(list.centre() - eng::Vec2(0, 140), list.centre() + eng::Vec2(0, 170));
        step(1);
    }
    std::vector<std::string> namesIn(const char* within) {
        std::vector<std::string> names;
        for (eng::Node* name : all(PlayerName, within)) names.push_back(static_cast<eng::Text*>(name)->text());
        return names;
    }
    void expectMembers(int count) {
        EXPECT_EQ(guildOnServer().size(), count);
        EXPECT_EQ(textOf(Members, "GangLayer"), std::to_string(count) + "/16");
    }
    int officers() { return std::ranges::count(guildOnServer().members | std::views::values, Position::Officer); }
};

TEST_F(GuildHome, TheLeaderAnswersApplicationsAndRanksHerMembers) {
    enterAsVeteran();
    openGuild();
    shotWithoutToast("guild-home");
    expectMembers(9);
    EXPECT_EQ(namesIn("GangLayer").front(), player().name);
    EXPECT_TRUE(node(Manage, "GangLayer").child(MyTipsNode::Tag));

    // The leader and two officers hold rows 0 to 2. Row 4 is thus the second plain member and has
    // the second Promote button, index 1.
    const std::string promoted = namesIn("GangLayer").at(4);
    act(1, Promote, "GangLayer", "Promoted to officer.");
    EXPECT_EQ(officers(), 3);
    EXPECT_EQ(namesIn("GangLayer").at(3), promoted) << "she has moved up among the officers";
    // The first Demote belongs to the officer in row 1, so the promoted member is left in row 2.
    // With no Kick in the leader's own row, index 1 is then hers.
    act(0, Demote, "GangLayer", "No longer an officer.");
    EXPECT_EQ(officers(), 2);
    act(1, Kick, "GangLayer", "Removed from the guild.");
    EXPECT_THAT(namesIn("GangLayer"), testing::Not(testing::Contains(promoted)));
    expectMembers(8);

    openBy(Manage, "GangLayer", "MangerGangMsg");
    shotWithoutToast("guild-menu");
    openBy(Applications, "MangerGangMsg", "ApplyGangMsg");
    shot("guild-applications");
    EXPECT_FALSE(player().guildApplicationPending);
    act(0, Accept, "ApplyGangMsg", "Application accepted.");
    expectMembers(9);
    act(0, Refuse, "ApplyGangMsg");
    // The first applicant is moved into guild 2 on the server alone, so her row is still listed
    // when it is answered.
    server().withRole([](server::Role& role) {
        server::joinGuild({role.world(), server::guildOf(role)->applicantIds.front()},
                          *server::findGuild(role.world(), 2));
    });
    act(0, Refuse, "ApplyGangMsg", "That player has already joined a guild.");
    EXPECT_EQ(namesIn("ApplyGangMsg").size(), 2u) << "only the last single acceptance leaves on that answer";
    // This row is the player who has joined elsewhere: it leaves without adding a member. Hence 9
    // members and the one from AcceptAll make 10.
    act(0, Accept, "ApplyGangMsg");
    waitUntil([&] { return namesIn("ApplyGangMsg").size() == 1u; }, "the accepted row to leave");
    tap(AcceptAll);
    waitText("Accepted 1 application(s).");
    expectMembers(10);

    act(0, PagedRows::MoreTag, "ApplyGangMsg");
    EXPECT_EQ(namesIn("ApplyGangMsg").size(), 3u) << "the decisions must not make the next page skip anyone";
    tap(RefuseAll);
    waitText("Nobody is waiting to join.");
    EXPECT_THAT(guildOnServer().applicantIds, testing::IsEmpty());
    // Read while the list is empty, to show that AcceptAll then sends nothing.
    const int decisions = requestCount(Command::GuildDecide);
    tap(AcceptAll);
    tap(CloseApplications);
    waitGone("ApplyGangMsg");
    EXPECT_EQ(requestCount(Command::GuildDecide), decisions);
    expectMembers(10);
}

TEST_F(GuildHome, TheLeaderSetsNoticeAndRuleHandsOverAndLeavesAsAMember) {
    enum { NoticeField = 751, SaveNotice = 755, LevelTab = 734, LevelField = 739, SaveRule = 741, CloseRule = 742 };
    enum { Choose = 3962, Question = 3994, Confirm = 3995, Cancel = 3997, CloseLog = 1496 };
    enterAsVeteran();
    openGuild();
    manage(EditNotice, "ModifyGangMsg");
    // A percent sign would be garbled if the text passed through a format string; it must come
    // back unchanged in the label and on the server.
    type(NoticeField, "100%s ready at dusk");
    shotWithoutToast("guild-notice");
    tap(SaveNotice);
    waitGone("ModifyGangMsg");
    EXPECT_EQ(textOf(Notice, "GangLayer"), "100%s ready at dusk");
    EXPECT_EQ(guildOnServer().notice, "100%s ready at dusk");

    manage(EditRule, "ConditionGangMsg");
    tap(SaveRule);
    waitText("Choose who may apply first.");
    tap(LevelTab);
    type(LevelField, "25");
    tap(SaveRule);
    waitText("The joining rule has been saved.");
    shotWithoutToast("guild-rule");
    EXPECT_THAT(guildOnServer().rule, testing::FieldsAre(server::JoinRule::Level, 25));
    tap(CloseRule);
    waitGone("ConditionGangMsg");

    openBy(Quit, "GangLayer", "QuitGangMsg");
    act(0, Yes, "QuitGangMsg", "Hand the guild over before you leave it.");
    waitGone("QuitGangMsg");

    manage(HandOver, "GangShiftMsg");
    shot("guild-hand-over");
    const std::string heir = namesIn("GangShiftMsg").at(2);
    tapNth(0, Choose);
    // The first choice is cancelled, so the question has to name the second one and not keep the
    // earlier name.
    tap(Cancel);
    tapNth(2, Choose);
    EXPECT_THAT(textOf(Question), testing::HasSubstr(heir));
    shot("guild-hand-over-confirm");
    tap(Confirm);
    waitText(heir + " now leads the guild.");
    EXPECT_EQ(namesIn("GangLayer").front(), heir);
    EXPECT_EQ(guildOnServer().members.at(player().roleId), Position::Member);
    // The tags come from two enumerations and the list needs a single type, hence the conversions
    // to int.
    for (const int gone : {int{Manage}, int{Kick}, int{Promote}, int{Demote}}) EXPECT_TRUE(all(gone).empty()) << gone;

    openBy(Log, "GangLayer", "logGangMsg");
    EXPECT_TRUE(sees("handed the guild over to " + heir));
    shotWithoutToast("guild-log");
    tap(CloseLog);
    waitGone("logGangMsg");
    openBy(Quit, "GangLayer", "QuitGangMsg");
    shot("guild-quit");
    openBy(Yes, "QuitGangMsg", "MainLayer");
    EXPECT_FALSE(player().inGuild);

    openGuild("GangMake");
    tapNth(0, Apply);
    // Five minutes, or a second less where the clock has ticked since she left.
    waitUntil([&] { return sees("You can apply again in 0:05:00") || sees("You can apply again in 0:04:5"); },
              "the wait");
    EXPECT_EQ(guildOnServer().id, 0);
}

TEST_F(GuildHome, ADissolvedGuildsLeaderFindsAndJoinsAnotherAndServesAsItsOfficer) {
    enum { ListedName = 30, LeastLevel = 38, Closed = 2008 };
    enterAsVeteran();
    openGuild();
    manage(Dissolve, "QuitGangMsg");
    EXPECT_TRUE(sees("Dissolve the guild?"));
    openBy(Yes, "QuitGangMsg", "MainLayer");

    openGuild("GangMake");
    shotWithoutToast("guild-join");
    EXPECT_EQ(textOf(LeastLevel, JoinList), "45");
    EXPECT_EQ(all(Closed).size(), 1u);
    // The button for more rows stands at the end, so the list is scrolled to it, and once more for
    // the rows it adds.
    scrollToEnd(JoinList);
    act(0, PagedRows::MoreTag, "GangMake");
    scrollToEnd(JoinList);
    EXPECT_TRUE(sees("Star Seekers"));
    EXPECT_TRUE(all(PagedRows::MoreTag, JoinList).empty());

    tap(SearchTab);
    // Four searches make two requests: the empty text and the second zzz stay in the client.
    for (const char* text : {"", "zzz", "zzz", "owl"}) {
        type(SearchField, text);
        act(0, Search, "GangMake");
    }
    EXPECT_EQ(requestCount(Command::GuildSearch), 2) << "no empty or repeated search is sent";
    EXPECT_EQ(all(ListedName).size(), 1u);
    shotWithoutToast("guild-search");
    act(0, Apply, "GangMake", "Application sent. Come back in a moment!");
    EXPECT_TRUE(player().inGuild);
    // Her rank is changed on the server alone; leaving and opening the guild again makes the
    // client pick it up.
    server().withRole([](server::Role& role) { server::guildOf(role)->members[role.id()] = Position::Officer; });
    openBy(LeaveEntry, "GangMake", "MainLayer");

    openGuild();
    EXPECT_EQ(textOf(GuildName), "Night Owls");
    EXPECT_EQ(all(Kick).size(), 1u);
    EXPECT_TRUE(all(Promote).empty() && all(Demote).empty());
    openBy(Manage, "GangLayer", "MangerGangMsg");
    // The menu still offers an officer these entries. Handing over is refused at once, dissolving
    // after the question, and the guild keeps its four members.
    act(0, HandOver, "MangerGangMsg", "Only the leader can do that.");
    openBy(Dissolve, "MangerGangMsg", "QuitGangMsg");
    act(0, Yes, "QuitGangMsg", "Your position in the guild does not allow that.");
    EXPECT_EQ(guildOnServer().size(), 4);
}

TEST_F(GuildHome, AGuildIsFoundedWithAChosenEmblem) {
    enum { ChooseEmblem = 192, Found = 193, NameField = 203, Confirm = 415, NextPage = 417 };
    enterAsVeteran();
    // She leaves on the server before the guild is opened, so that GangMake comes up.
    server().withRole([](server::Role& role) { server::leaveGuild(role); });
    openGuild("GangMake");
    tap(FoundTab);
    act(0, Found, "GangMake", "Please enter a guild name.");
    openBy(ChooseEmblem, "GangMake", "GangHeadMsg");
    tap(NextPage);
    waitText("2/6");
    step(1);
    // Emblems are tagged with their number: tag 14 must give st_icon14.png in the new guild.
    tap(14, "GangHeadMsg");
    shotWithoutToast("guild-emblems");
    tap(Confirm);
    waitGone("GangHeadMsg");
    type(NameField, "sunspire");
    act(0, Found, "GangMake", "A guild of that name exists already.");
    type(NameField, "Lantern Bearers");
    shotWithoutToast("guild-found");

    // Read after the two refusals, so the 200 is the price of the founding that succeeds.
    const int premium = player().premium;
    openBy(Found, "GangMake", "GangLayer");
    EXPECT_FALSE(shows("GangMake"));
    EXPECT_EQ(player().premium, premium - 200);
    EXPECT_EQ(imageOf(Emblem), "st_icon14.png");
    EXPECT_EQ(guildOnServer().name, "Lantern Bearers");
    // Applications to the new guild come in without a step of the test, so the mark on Manage is
    // waited for.
    waitUntil([&] { return node(Manage).child(MyTipsNode::Tag); }, "the first applications");
    openBy(Back, "GangLayer", "MainLayer");
}

}  // namespace
