/*
 * Plays the social screens against the practice server and its bots: friends, chat, mail, ranking
 * and profile, the last with its account panels. Nodes are found by tag, and layer names narrow
 * the search where a tag may occur twice. The server's state is reached through withRole() and
 * withWorld(), whose callbacks copy out what a test compares later. Several tests also feed the
 * game hostile, very long or oversized text, or restart it to see what was kept.
 */
#include <arpa/inet.h>
#include <fmt/ranges.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "core/AudioMgr.h"
#include "data/PushStores.h"
#include "data/RoleInfo.h"
#include "engine/widgets/Text.h"
#include "hub/HubTags.h"
#include "server/core/Wire.h"
#include "server/model/Mail.h"
#include "server/model/Roster.h"
#include "social/profile/ProfileTags.h"
#include "social/prototype/PrototypeMap.h"
#include "tests/journeys/support/Journey.h"

namespace {

using testing::ElementsAre;

namespace friends {
// Tags are unique only within a screen: 11 is the search field here and the send button in the
// chat. Hence a namespace for each screen.
enum {
    Close = 4,
    AllGifts = 8,
    Count = 9,
    SearchField = 11,
    Search = 12,
    Points = 13,
    Name = 16,
    Formation = 20,
    Delete = 21
};
enum {
    Add = 28,
    Gift = 31,
    RowName = 32,
    WhisperField = 35,
    Whisper = 36,
    Words = 220,
    Feedback = 347,
    FeedbackField = 374
};
}  // namespace friends
namespace viewer {
enum { Close = 78, AddFriend = 135 };
}
namespace hub {
enum { MarqueeCopy = 1102 };
}
namespace chat {
enum { Guild = 8, Field = 10, Send = 11, Words = 58, Sender = 60 };
}
namespace mail {
enum { Back = 6, Decline = 14, Take = 15, Accept = 41, Claim = 42, Unread = 121, RowTitle = 443 };
enum { RequestTitle = 445, ParcelTitle = 446 };
}

class SocialJourney : public Journey {
protected:
    // Returns a copy that does not follow later changes, so tests call it anew after each action
    // they want to check.
    server::Profile onServer() {
        server::Profile profile;
        server().withRole([&](server::Role& role) { profile = role.profile(); });
        return profile;
    }
    // The name and id of a bot, the weakest being 0.
    std::pair<std::string, std::string> bot(size_t index) {
        std::pair<std::string, std::string> found;
        server().withWorld([&](server::World& world) {
            const server::Role role = server::bots(world)[index];
            found = {role.profile().name, role.id()};
        });
        return found;
    }
    // The search is limited to the hub's layer, as the number may also be in use on a layer that
    // lies over it.
    void open(int hubButton) {
        tap(hubButton, "MainLayer");
        settle();
    }
};

TEST_F(SocialJourney, FriendsExchangeGiftsAndWhispersAndComeAndGo) {
    using namespace friends;
    enterAsVeteran();
    open(hub_tag::Friends);
    EXPECT_EQ(textOf(Count), "5/30");
    shot("friends-contact");
    tap(Feedback);
    EXPECT_TRUE(sees("write something"));
    type(FeedbackField, "More heroines, please");
    tap(Feedback);
    settle();
    // An emptied field is the sign that the feedback was taken; the empty one before it was
    // refused with a hint.
    EXPECT_EQ(textOf(FeedbackField), "");

    const int honour = onServer().third;
    tapNth(0, Gift);
    waitText("Collect");
    tapNth(0, Gift);
    waitText("Claimed");
    tap(AllGifts);
    settle();
    // The 40 covers both ways of claiming: the gift in the first row and those taken together by
    // the button for all.
    EXPECT_EQ(onServer().third, honour + 40);
    EXPECT_EQ(textOf(Points), std::to_string(honour + 40));

    // Bot 38 is one of the five friends at the start. She is whispered to, deleted and then found
    // again by name, so the later steps depend on this choice.
    const std::string name = bot(38).first;
    tapText(name);
    EXPECT_EQ(textOf(Name), name);
    type(WhisperField, "Hello there");
    tap(Whisper);
    waitUntil([&] { return all(Words).size() == 2; }, "the whisper and its answer");
    EXPECT_TRUE(sees("Hello there", Words));
    shot("friends");
    // Looks twice on purpose: the count below shows that the second look was served without
    // another request.
    for (int look = 0; look < 2; ++look) {
        tap(Formation);
        waitFor("ZhenXingLayer");
        step(0.5f);
        EXPECT_TRUE(sees(name + "'s formation", "ZhenXingLayer"));
        shot("friends-formation");
        tap(viewer::Close);
        waitGone("ZhenXingLayer");
    }
    EXPECT_EQ(requestCount(Command::PlayerFormation), 1);

    tap(Delete);
    tapText("OK");
    waitText("4/30");
    EXPECT_TRUE(all(Delete).empty()) << "nobody is selected in her place";

    type(SearchField, "Nobody at all");
    tap(Search);
    waitText("No player of that name");
    // The refusal has to be gone before the next search, so that its toast cannot be mistaken for
    // an answer to that one.
    waitGone("Toast");
    type(SearchField, name);
    tap(Search);
    waitText("Send request");
    shot("friends-add");
    tap(Add);
    waitGone("JiaHaoYou");
    tap(Close, "HaoYouLayer");
    // The layer is opened afresh to show the list after the request, and the count is back at 5.
    open(hub_tag::Friends);
    EXPECT_EQ(textOf(Count), "5/30");
}

TEST_F(SocialJourney, ChatShowsHostileLinesInsideTheirRowsAndLeadsToTheirSenders) {
    using namespace chat;
    enterAsNewPlayer(Tutorial::Finished);
    open(hub_tag::Chat);
    EXPECT_TRUE(sees("Nobody has spoken here yet"));
    shot("chat-empty");
    tap(Guild);
    type(Field, "Good evening");
    tap(Send);
    waitUntil([&] { return all(Words).size() == 2; }, "the line and its answer");
    EXPECT_FALSE(sees("Nobody has spoken here yet"));
    // The first row is the player's own line, the second the answer to it.
    tapNth(0, Sender);
    EXPECT_FALSE(shows("JiaHaoYou")) << "one's own line opens nothing";

    // The first text mixes format directives, bytes that are not valid UTF-8, a multi-byte
    // character broken off after its first byte, several scripts and a path. The second is 2000
    // wide letters with no place to break the line.
    const std::string hostile[] = {"%s%n \xff\xfe\xe5 女神 😀 ../../x", std::string(2000, 'W')};
    for (const int channel : {1, 2}) {  // the second is not shown
        for (const std::string& words : hostile) {
            server::Writer body;
            // The fields are in the order the chat reads them, so the icon is -7, the VIP level
            // 99, and the hostile text stands in for name, words and time alike.
            body.i8(channel).str(bot(3).second).i32(-7).i32(99).str(words).str(words).str(words);
            server().push(static_cast<int>(Push::ChatLine), body.bytes());
        }
    }
    waitUntil([&] { return all(Words).size() >= 4; });
    settle();
    shot("chat");
    // Two lines were there and two came on the channel shown. The wait above is content with four
    // or more; the exact count after settling would reveal lines of the other channel.
    EXPECT_EQ(all(Words).size(), 4u);
    for (eng::Node* node : all(Words)) {
        const eng::Size extent = static_cast<eng::Text*>(node)->textExtent();
        // One unit of tolerance is allowed; beyond it the text would spill out of its row.
        EXPECT_LE(extent.width, node->width() + 1);
        EXPECT_LE(extent.height, node->height() + 1);
    }
    // The pushed name was hostile, yet the card must show the bot's real one, so the sender has to
    // be looked up by her id.
    tapNth(3, Sender);
    waitText(bot(3).first, "JiaHaoYou");
}

// Words that go on for `length` bytes, in both scripts, numbered so that no two stretches are alike.
std::string longText(size_t length, int seed) {
    std::string text;
    for (int count = seed; text.size() < length; ++count) text += fmt::format("{} 夜色女神 Raid at eight! ", count);
    // The text is at least `length` bytes long here. The cut moves back past UTF-8 continuation
    // bytes so that it never splits a character; with three bytes to a Chinese character the
    // result is at most two bytes short.
    size_t end = length;
    while ((static_cast<uint8_t>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

TEST_F(SocialJourney, ServerTextAsLongAsAPackageHoldsReadsWholeAndALongerPackageIsRefused) {
    enterAsVeteran();
    std::vector<std::string> notices;
    server::Writer announcements;
    announcements.i8(3);
    // Three texts of 32000 bytes make about 96000, just under the 102400 bytes at which a package
    // is refused. The seeds 0, 1000 and 2000 make them differ.
    for (int i = 0; i < 3; ++i) announcements.i8(0).str(notices.emplace_back(longText(32000, i * 1000)));
    server().push(static_cast<int>(Push::Announcements), announcements.bytes());
    // The marquee is expected to run the notices together with twelve spaces between them.
    const std::string marquee = fmt::format("{}", fmt::join(notices, std::string(12, ' ')));
    waitUntil([&] { return !all(hub::MarqueeCopy).empty() && textOf(hub::MarqueeCopy) == marquee; }, "the marquee");
    shot("flood-marquee");

    for (int i = 0; i < 40; ++i) {
        server::Writer line;
        // Odd numbers go to the guild and even ones to the world, twenty each. The last world line
        // is therefore number 38, the seed looked for below.
        line.i8(i % 2 ? 4 : 1).str(bot(3).second).i32(1).i32(i % 10).str(bot(3).first).str(longText(32000, i));
        server().push(static_cast<int>(Push::ChatLine), line.str("23:59").bytes());
    }
    // Number 39, the last one sent, is a guild line, so with twenty of those in the store the
    // world lines sent before it have arrived too.
    waitUntil([&] { return ChatMgr::getInstance()->guildLines.size() == 20; }, "the lines");
    open(hub_tag::Chat);
    EXPECT_EQ(textOf(chat::Words), longText(32000, 38)) << "the last world line, whole";
    shot("flood-chat");
    tap(4, "LiaoTianLayer");
    waitGone("LiaoTianLayer");

    open(hub_tag::Friends);
    const auto [name, id] = bot(38);
    tapText(name);
    settle();
    // Earlier whispers with her may already be listed, so the wait is for one more than there
    // were.
    const size_t before = all(friends::Words).size();
    server().push(static_cast<int>(Push::PrivateMessage),
                  server::Writer().str(id).str(name).i32(1).str(longText(8 * 1024, 7)).str("23:59").bytes());
    waitUntil([&] { return all(friends::Words).size() == before + 1; }, "the whisper");
    EXPECT_TRUE(sees(longText(8 * 1024, 7), friends::Words));
    shot("flood-whispers");

    // Four megabytes that come in a few kilobytes: the connection is lost, and what was shown stays.
    std::string same;
    while (same.size() < 32000) same += "Raid at eight! ";
    server::Writer tooMany;
    // 127 is the largest count that fits in a signed byte. With at least 32000 bytes each, the
    // texts come to more than four million bytes, and their sameness is what lets them compress so
    // well.
    tooMany.i8(127);
    for (int i = 0; i < 127; ++i) tooMany.i8(0).str(same);
    server().push(static_cast<int>(Push::Announcements), tooMany.bytes());
    waitFor("RecNotification");
    EXPECT_EQ(log.count("sent a package that inflates past 102400 bytes, disconnect"), 1);
    // The refused package must not have touched the store: the three notices from the start of the
    // test are still in it.
    EXPECT_EQ(NoticeMgr::getInstance()->notices.size(), 3u);
}

TEST_F(SocialJourney, MailIsReadClaimedAndAnsweredWhicheverRowWasOpenLast) {
    using namespace mail;
    enterAsVeteran();
    open(hub_tag::Mail);
    shot("mail");
    // A row's title is outlined in white, an open mail's in its own colour.
    const auto outlineOf = [](eng::Node* title) {
        const eng::TextStyle& style = static_cast<eng::Text*>(title)->style();
        return std::pair(style.outline, style.outlineColor);
    };
    const auto ownColourOf = [](eng::Node& title) {
        return std::pair(0.5f, static_cast<eng::Text&>(title).style().color);
    };
    const auto titles = all(RowTitle, "YouJianLayer");
    ASSERT_FALSE(titles.empty());
    for (eng::Node* title : titles) EXPECT_EQ(outlineOf(title), std::pair(0.5f, eng::Color::White));
    // Taken from the server, since the names of the bots are not fixed in the test.
    const std::string declined = bot(35).first, accepted = bot(25).first;
    tapText(accepted + " wants to be friends");
    shot("mail-request");
    EXPECT_EQ(outlineOf(&node(RequestTitle)), ownColourOf(node(RequestTitle)));
    tap(Back);
    // The other request was open just before. Declining from the row must act on that row's mail
    // and not on the one last opened, which is accepted afterwards.
    tapNth(0, Decline, "YouJianLayer");
    settle();
    EXPECT_FALSE(sees(declined));
    tapText(accepted + " wants to be friends");
    tap(Accept);
    settle();
    EXPECT_FALSE(sees(accepted));

    tapText("Welcome, Commander");
    shot("mail-parcel");
    EXPECT_EQ(outlineOf(&node(ParcelTitle)), ownColourOf(node(ParcelTitle)));
    tap(Claim);
    waitText("The gifts are yours.");
    // Takes a parcel's gifts from its row, without opening the mail first.
    tapNth(0, Take, "YouJianLayer");
    settle();
    EXPECT_EQ(player().premium, onServer().premium);
    EXPECT_EQ(player().coins, onServer().coins);

    tapText("A word before you set out");
    EXPECT_TRUE(sees("WELCOME"));
    shot("mail-letter");
    settle();
    tap(Back);
    // Requests and a parcel were opened too, but only the letter is reported to the server as
    // read.
    EXPECT_EQ(requestCount(Command::MailRead), 1);
    const auto marks = all(Unread, "YouJianLayer");
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(drive::infoOf(*marks[0]).image, "ui_youjian042.png");
    EXPECT_EQ(drive::infoOf(*marks[1]).image, "");
    // The first tap on Back left the letter; this one leaves the mailbox for the hub.
    tap(Back);
    open(hub_tag::Friends);
    EXPECT_TRUE(sees(accepted));
    EXPECT_FALSE(sees(declined));
}

TEST_F(SocialJourney, TheRankingShowsARivalsFormationAndBefriendsHer) {
    constexpr int FirstRow = 9000, Rank = 31, Close = 21;
    enterAsVeteran();
    open(hub_tag::Ranking);
    shot("ranking");
    EXPECT_EQ(drive::infoOf(*all(Rank).at(0)).text, "4") << "the first three have medals";
    // The rows are tagged upwards from 9000, so this is the second one.
    tap(FirstRow + 1);
    waitText("6/6", "ZhenXingLayer");
    EXPECT_TRUE(sees("'s formation", "ZhenXingLayer"));
    shot("ranking-formation");
    tap(viewer::AddFriend);
    waitText("Friend request sent.");
    // With the request sent, the button is gone and cannot send another.
    EXPECT_TRUE(all(viewer::AddFriend, "ZhenXingLayer").empty());
    tap(viewer::Close);
    tap(Close, "paihangLayer");
    waitGone("paihangLayer");
}

TEST_F(SocialJourney, TheProfileChangesAvatarNameAndSoundAndTakesCodes) {
    using namespace profile_tag;
    enterAsVeteran();
    open(hub_tag::Head);
    shot("profile");
    tap(OpenAvatar);
    tap(PreviousAvatars);
    // The panel opens on its first page, so going back is answered with a message.
    EXPECT_TRUE(sees("first page"));
    tap(2, AvatarPanel);
    shot("profile-avatar");
    tap(ConfirmAvatar);
    settle();
    EXPECT_NE(player().avatar, PlayerState::DefaultAvatar);
    // The game must show the new avatar and the server must have stored the same one.
    EXPECT_EQ(player().avatar, onServer().avatar);

    tap(OpenNickname);
    type(NicknameField, "女神 Maribel");
    shot("profile-nickname");
    tap(ConfirmNickname);
    waitText("Your name has been changed.");
    EXPECT_EQ(textOf(hub_tag::Nickname), onServer().name);
    // Checked against the server, so that whatever the change of name costs has been taken off on
    // both sides.
    EXPECT_EQ(player().premium, onServer().premium);

    // The same code twice: the first time it is redeemed, the second time refused. The panel is
    // opened anew for each try.
    for (const char* answer : {"Code redeemed", "already claimed"}) {
        tap(OpenGiftCode);
        type(GiftCodeField, "welcome");
        tap(ConfirmGiftCode);
        waitText(answer);
    }
    shot("profile-code");
    tapAt({20, 20});

    tap(OpenInvitation);
    waitText("earned you 50");
    shot("profile-invitations");
    tap(CopyCode);
    // Exactly one call with exactly one argument, the code as it is shown on the panel.
    EXPECT_THAT(javaCalls("sendClipText"), ElementsAre(ElementsAre(textOf(OwnCode))));
    tap(OpenBind);
    type(BindField, "KV-" + bot(9).second);
    shot("profile-bind");
    tap(ConfirmBind);
    waitText("Invitation code accepted!");
    tap(CloseInvitation);

    tap(OpenSettings);
    tap(MusicOff);
    step(0.3f);
    shot("profile-settings");
    // The switches are read again after a restart, so they come from the store. Music must still
    // be off and the effects untouched.
    restart();
    enterAgain();
    EXPECT_FALSE(AudioMgr::getInstance()->isOpen(AudioType::Music));
    EXPECT_TRUE(AudioMgr::getInstance()->isOpen(AudioType::Effect));
    open(hub_tag::Head);
    tap(OpenSettings);
    EXPECT_EQ(imageOf(MusicOff), "switch_off.png");
}

TEST_F(SocialJourney, AChangedPasswordLogsInAndTheOldOneDoesNot) {
    using namespace profile_tag;
    constexpr int LogIn = 4, Password = 6;
    useOwnAccountLogin();
    options.veteran = true;
    launch();
    // The registration runs on after launch() returns; until it is done there is no password to
    // copy.
    waitUntil([] { return !RoleInfo::getInstance()->password.empty(); }, "the registration");
    // Copied now, because the account will hold the new password once it has been changed.
    const std::string oldPassword = RoleInfo::getInstance()->password;
    tap(LogIn);
    waitFor("MainLayer");
    open(hub_tag::Head);

    tap(OpenSettings);
    tap(OpenAccount);
    type(AccountField, "maribel01");
    shot("profile-account");
    tap(ConfirmAccount);
    tapText("OK");
    waitText("Your account has been updated.");
    tap(OpenSettings);
    tap(OpenPassword);
    type(OldPasswordField, oldPassword);
    type(NewPasswordField, "new secret");
    // The typed password must not appear in readable form on the screen.
    EXPECT_FALSE(sees("new secret"));
    shot("profile-password");
    tap(ConfirmPassword);
    tap(OpenSettings);
    tap(SwitchAccount);

    waitFor("layerAccount");
    settle();
    EXPECT_TRUE(sees("maribel01"));
    // The old password is tried first and the new one next, on the same form and with the same
    // name, so the password alone decides the outcome.
    type(Password, oldPassword);
    tap(LogIn);
    waitText("Wrong account name or password.");
    type(Password, "new secret");
    tap(LogIn);
    waitFor("MainLayer");
}

TEST_F(SocialJourney, BehindThePlatformLoginTheAccountGetsANameAndPasswordForTheCentre) {
    using namespace profile_tag;
    constexpr int LogIn = 4;
    enterAsVeteran();
    open(hub_tag::Head);
    tap(OpenSettings);
    tap(OpenAccount);
    type(AccountField, "maribel02");
    tap(ConfirmAccount);
    tapText("OK");
    waitText("Your account has been updated.");
    tap(OpenSettings);
    tap(OpenPassword);
    type(NewPasswordField, "new secret");  // The platform's account has no password to give first.
    shot("profile-password-platform");
    tap(ConfirmPassword);
    // Restarting before the reply is in could lose the change; the game holds the new password
    // only after this wait.
    waitUntil([] { return RoleInfo::getInstance()->password == "new secret"; }, "the new password");

    // Behind the platform login again, the change of name is sent with the password that was set.
    restart();
    enterAgain();
    open(hub_tag::Head);
    tap(OpenSettings);
    tap(OpenAccount);
    type(AccountField, "maribel03");
    tap(ConfirmAccount);
    tapText("OK");
    waitText("Your account has been updated.");

    // Switched between two runs, so that the form comes up at the restart. It must then hold the
    // last name and the password that were set behind the platform's login.
    useOwnAccountLogin();
    restart();
    waitFor("layerAccount");
    settle();
    EXPECT_TRUE(sees("maribel03"));
    // Nothing is typed: the stored name and password have to be enough.
    tap(LogIn);
    waitFor("MainLayer");
    EXPECT_EQ(player().name, "Veteran");
}

// Another program holds the login centre's port, which the game did not ask for: the game plays on without it, and
// the profile cannot change the account.
TEST_F(SocialJourney, WithTheCentresPortTakenTheGameStartsAndTheAccountPanelsAreClosed) {
    using namespace profile_tag;
    useOwnAccountLogin();  // only for the address that the practice server would take for its centre
    // Takes the address out and leaves the option empty, so that the game starts without having
    // been given a centre.
    const std::string centre = std::exchange(options.loginCentre, "");
    const int taken = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(8081)};
    ASSERT_EQ(inet_pton(AF_INET, centre.c_str(), &address.sin_addr), 1);
    const int reuse = 1;  // past the ends of earlier tests' connections to the centre
    // Has to be set before bind(), which could otherwise fail while closed connections on this
    // port are still waiting to expire.
    setsockopt(taken, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    ASSERT_EQ(bind(taken, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // Binding alone would not do: on Linux, two sockets that both allow reuse can share a port
    // until one of them listens. The port must be held before the game starts below.
    ASSERT_EQ(listen(taken, 1), 0);

    enterAsVeteran();
    EXPECT_EQ(log.count("it runs without one"), 1);
    EXPECT_FALSE(server().hasLoginCentre());
    open(hub_tag::Head);
    tap(OpenSettings);
    // The cast to a reference throws if a node is not a widget, so a wrong tag cannot pass
    // unnoticed.
    for (const int button : {OpenAccount, OpenPassword})
        EXPECT_FALSE(dynamic_cast<eng::Widget&>(node(button)).isTouchEnabled()) << button;
    shot("profile-settings-without-centre");
    // Kept open until the checks are over, then given up so that later tests can have the port.
    close(taken);
}

// The journey fails by itself when an asset is missing.
TEST_F(SocialJourney, TheDebugLayerFindsEveryCardsFigureAndSounds) {
    enterAsVeteran();
    open(hub_tag::Friends);
    // Typed into the friend search, this text opens the debug layer instead of looking for a
    // player.
    type(friends::SearchField, "30462vbtorn");
    tap(friends::Search);
    shot("debug");
    for (const char* item : {"donghua!", "sound1", "sound2"}) {
        tapText(item);
        // The box comes at the end of an item's run through the cards, and has to be closed before
        // the next item can be tapped.
        waitFor("MessageBox", 120);
        EXPECT_TRUE(sees("FINISH")) << item;
        tapText("OK");
    }

    MapDataMgr::loadData("scenes/quorvel-map/newmap.tmx");
    EXPECT_EQ(MapDataMgr::Map_Data[40] + MapDataMgr::Map_Data[29], 2);
    EXPECT_EQ(layerRpgMap::create()->children().front()->bounds().top(), 960);
}

}  // namespace
