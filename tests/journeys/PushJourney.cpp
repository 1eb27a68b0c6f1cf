/*
 * Sends pushes from the practice server as raw bytes and checks the stores, the player's state,
 * the notifications and the messages on screen. Writer appends fields in the order in which the
 * game reads them, so order and width matter as much as the values. push() returns only after the
 * game has logged the command, which lets the checks follow directly.
 */
#include "bridge/NativeMethods.h"
#include "data/PushStores.h"
#include "data/serviceAllMsg.h"
#include "engine/base/Events.h"
#include "replies/RadioMgr.h"
#include "server/core/Wire.h"
#include "tests/journeys/support/Journey.h"

namespace {

using server::Writer;

struct PushJourney : Journey {
    // Returns once the game has taken the push.
    void push(Push command, const Writer& body = {}) {
        const std::string line = fmt::format("globalMessageCallback: {}", static_cast<int>(command));
        // Counted before sending: the same command may have been logged earlier in the test, and a
        // count taken after the push might already include the new line, so that the wait would
        // never end well.
        const int before = log.count(line);
        server().push(static_cast<int>(command), body.bytes());
        waitUntil([&] { return log.count(line) > before; }, line);
    }

    // The subscriptions are kept in the fixture so that they outlast this call. Names are recorded
    // in order of arrival, which the ElementsAre checks rely on.
    void listenTo(std::initializer_list<const char*> names) {
        for (const char* name : names)
            subscriptions.push_back(
                eng::notifications().listen(name, [this](const eng::Event& event) { heard.push_back(event.name); }));
    }

    static bool dot(allmsg::Flag flag) { return (*serviceAllMsg::getInstance()->getAllMsg())[flag]; }

    std::vector<eng::Subscription> subscriptions;
    std::vector<std::string> heard;
};

TEST_F(PushJourney, MessagesReachTheirStoresAndTheScreen) {
    enterAsVeteran();
    // The leading 4 is the channel and puts the line among the guild's. The fields after it are
    // sender, icon, VIP level, name, text and time.
    push(Push::ChatLine, Writer().i8(4).str("r7").i32(53).i32(3).str("Ann").str("Hello").str("12:00"));
    const game_data_chat line = ChatMgr::getInstance()->guildLines.at(0);
    EXPECT_EQ(std::tie(line.senderId, line.iconCardId, line.vip, line.senderName, line.text, line.time),
              std::tuple("r7", 53, 3, "Ann", "Hello", "12:00"));

    push(Push::PrivateMessage, Writer().str("r8").str("Bea").i32(1).str("Psst").str("12:01"));
    const game_data_chat whisper = FriendMgr::getInstance()->getChatData();
    EXPECT_EQ(std::tie(whisper.senderId, whisper.senderName, whisper.iconCardId, whisper.text, whisper.time),
              std::tuple("r8", "Bea", 1, "Psst", "12:01"));

    // The 2 is the number of entries, each a byte and a text. The percent sign must reach the
    // screen as it is and not be taken for a format directive.
    push(Push::Announcements, Writer().i8(2).i8(0).str("100% more loot").i8(1).str("Welcome"));
    EXPECT_EQ(NoticeMgr::getInstance()->notices.size(), 2u);
    waitText("100% more loot");

    listenTo({notification::WarStart, notification::WarEnd});
    push(Push::ServerFull);
    EXPECT_TRUE(sees("Service is full..."));
    push(Push::WarStart);
    EXPECT_TRUE(sees("The guild war has begun!"));
    push(Push::WarEnd);
    EXPECT_TRUE(sees("The guild war is over."));
    EXPECT_THAT(heard, testing::ElementsAre("BC_WAR_START_3002", "BC_WAR_END_3003"));

    int warNumber = 0;
    // The event carries a pointer to the package pointer, and the number is read out while the
    // callback runs. The subscription is held in a local variable so that it is still in force at
    // the push below.
    const auto listener = eng::notifications().listen(notification::WarInfo, [&](const eng::Event& event) {
        warNumber = (*event.data<RecvPackage*>())->GetBuffer().GetInt();
    });
    push(Push::WarInfo, Writer().i32(42));
    EXPECT_EQ(warNumber, 42);
}

TEST_F(PushJourney, ThePlayersStateFollowsWholePushes) {
    enterAsVeteran();
    // The last two numbers are left out. A handler that stored fields as it read them would
    // already have set level 41 here.
    push(Push::LevelUp, Writer().i32(40).i32(41).i8(1));
    EXPECT_EQ(player().level, 40) << "a push that ends early changes nothing";
    // The same push in full: from level 40 to 41, with 7 experience points of the 900 that the
    // next level takes.
    push(Push::LevelUp, Writer().i32(40).i32(41).i8(1).i32(7).i32(900));
    EXPECT_EQ(std::tie(player().level, player().exp, player().nextLevelExp), std::tuple(41, 7, 900));
    EXPECT_TRUE(dot(allmsg::Formation));

    // The order matters: 1 makes a member and 0 ends it, while 2 leaves things as they are, which
    // is why it is expected to give true after the 1 and false after the 0.
    for (const auto& [value, isMember] : {std::pair{1, true}, {2, true}, {0, false}, {2, false}}) {
        push(Push::GuildMembership, Writer().i8(value));
        EXPECT_EQ(player().inGuild, isMember) << value;
    }

    listenTo({notification::GuildApplication, PayResultNotification});
    push(Push::GuildApplication);
    EXPECT_TRUE(player().guildApplicationPending);
    push(Push::PaymentResult, Writer().i32(4321).i32(-1).i16(6).i32(-1));
    EXPECT_EQ(player().vip, 6);
    EXPECT_TRUE(sees("4321"));
    EXPECT_THAT(heard, testing::ElementsAre("BC_GANG_APPLY_2006", "MsgPayResult"));

    // The shop opens in all three cases but only the first counts as an update: 3585 seconds at
    // VIP 6 does, 3616 at the same level does not, nor does 3600 at VIP 7.
    for (const auto& [vip, seconds, isNews] : {std::tuple{6, 3585, true}, {6, 3616, false}, {7, 3600, false}}) {
        player().vip = vip;
        push(Push::MysteryShop, Writer().i32(seconds));
        EXPECT_TRUE(player().mysteryShopOpen);
        EXPECT_EQ(SpaceShopMgr::getInstance()->getUpdate(), isNews) << vip << ", " << seconds;
    }

    // Twelve zero bytes switch the dots off. The formation's was lit by the level-up above, so its
    // going out is a real change.
    push(Push::AllRedDots, Writer().raw(server::Bytes(12, 0)));
    EXPECT_FALSE(dot(allmsg::Formation) || dot(allmsg::Mail));
    push(Push::OneRedDot, Writer().i8(2));
    EXPECT_TRUE(dot(allmsg::Mail));
    push(Push::ActivityRedDot, Writer().i8(9));
    push(Push::ActivityRedDot, Writer().i8(3));
    EXPECT_TRUE(dot(allmsg::LevelActivity));
}

}  // namespace
