/*
 * Checks the calls between the game and Java in both directions. The fixture itself plays the Java
 * side: it notes each void call with its first argument and answers string calls with a text made
 * from the method's name. Calls into the game come from real threads, as they would from Java.
 * Their effects must wait for a tick or, for the login screen, for the launch flag.
 */
#include "app/AppDelegate.h"
#include "bridge/GameJniHelper.h"
#include "bridge/JavaSide.h"
#include "bridge/NativeMethods.h"
#include "bridge/StatisticsMgr.h"
#include "data/MajorInfo.h"
#include "data/RoleInfo.h"
#include "engine/base/Events.h"
#include "tests/src/StagedTest.h"

namespace {

using testing::ElementsAre;

struct BridgeTest : StagedTest, JavaSide {
    // Keeps the first argument alone, which must exist and be a string, or the access throws.
    void callVoid(const std::string& method, const JavaArguments& arguments) override {
        calls.push_back(method + " " + std::get<std::string>(arguments.at(0)));
    }
    std::string callString(const std::string& method, const JavaArguments&) override { return "value of " + method; }

    std::vector<std::string> calls;
};

TEST_F(BridgeTest, WritesTheOrderAndTheRoleAsThePlatformExpectsThem) {
    MajorInfo& player = *MajorInfo::getInstance();
    std::tie(player.roleId, player.name, player.level) = std::tuple("r1", "A\"娜", 12);
    std::tie(player.premium, player.vip, player.guildName) = std::tuple(50, 3, "G");
    RoleInfo::getInstance()->servers = {{1, "First"}, {7, "Second"}};
    // The index counts from 0, so 1 picks the second server, whose id 7 appears as zoneId.
    RoleInfo::getInstance()->serverIndex = 1;

    GameJniHelper::submitExtendData();
    // The keys leave in an order of their own: _num and _bonus come before _time, unlike in the
    // struct.
    GameJniHelper::SDKPay(
        {.id = 4, .type = 1, .price = "$1", .time = 30, .num = "60", .count = 2, .bonus = "6", .orderId = "o9"});
    EXPECT_THAT(calls, ElementsAre(R"(submitExtendData {"roleId":"r1","roleName":"A\"娜","roleLevel":"12","zoneId":7,)"
                                   R"("zoneName":"Second","roleYuE":50,"vipLevel":3,"roleGang":"G"})",
                                   R"(SDKPay {"_id":4,"_type":1,"_price":"$1","_num":"60","_bonus":"6","_time":30,)"
                                   R"("_count":2,"_orderid":"o9"})"));
}

TEST_F(BridgeTest, MarksKnownStepsExceptOnTwoChannels) {
    StatisticsMgr& statistics = *StatisticsMgr::getInstance();
    // guide_38 is no known step, but it still makes a call, with an empty text.
    for (const char* key : {"guide_37", "guide_38", "guide_101402"}) statistics.addGuideMark(key);
    // Channels are compared by their whole name: TARNWELD_X shares the prefix and is still marked.
    for (const char* channel : {"TARNWELD", "TARNWELD_ZOLT", "TARNWELD_X"}) {
        MajorInfo::getInstance()->channel = channel;
        statistics.addSystemMark(channel);
    }
    EXPECT_THAT(calls, ElementsAre("markStatistics guide_37", "markStatistics ", "markStatistics guide_101402",
                                   "markStatistics TARNWELD_X"));
}

TEST_F(BridgeTest, TokensStayOutOfTheLog) {
    EXPECT_EQ(GameJniHelper::getAccessToken(), "value of getAccessToken");
    GameJniHelper::getRefreshToken();
    GameJniHelper::getResourcePath();
    // The two token getters leave no line at all, not even their names.
    EXPECT_THAT(log.lines(), ElementsAre("method getResourcePath returns value of getResourcePath"));
}

TEST_F(BridgeTest, CallsInTakeEffectOnTheMainThreadEvenWhilePaused) {
    std::vector<int> results;
    const auto listener = eng::notifications().listen(
        PayResultNotification, [&](const eng::Event& event) { results.push_back(*event.data<int>()); });
    eng::director().pause();
    // The thread is joined at once, so both calls have returned before the checks, and an effect
    // seen there would have come from the wrong thread.
    std::jthread([] { native::setLoginUrl("http://login", "store"), native::payResult(3); }).join();
    EXPECT_TRUE(results.empty());
    EXPECT_NE(MajorInfo::getInstance()->channel, "store");

    tick();
    EXPECT_THAT(results, ElementsAre(3));
    EXPECT_EQ(MajorInfo::getInstance()->channel, "store");
    EXPECT_FALSE(eng::director().isPaused());
}

TEST_F(BridgeTest, TheCallForTheLoginScreenWaitsForTheLaunch) {
    std::atomic<bool> called = false, launchedByThen = false;
    std::jthread java([&] {
        called = true;
        native::replaceLoginSecne();
        // Runs right after the call returns, so it sees whether the launch had happened by then.
        // The exchange also resets the flag for later tests.
        launchedByThen = AppDelegate::m_bStart.exchange(false);
    });
    ASSERT_TRUE(eventually([&] { return called.load(); }));
    // The mark is set just before the call, so this gives the thread a chance to enter it before
    // the launch.
    std::this_thread::yield();
    AppDelegate::m_bStart = true;
    java.join();
    EXPECT_TRUE(launchedByThen);
}

}  // namespace
