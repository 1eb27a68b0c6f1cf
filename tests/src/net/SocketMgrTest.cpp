/*
 * Checks the path of a package from the socket thread's queue to the handler whose id is in its
 * order field. The thread receives on its own, but handlers hear of replies only as the test
 * ticks, so tests first wait for the queue to fill and then tick. The shared fixture connects with
 * a loss callback and a filter that consumes command 2001.
 */
#include "net/SocketDispatcher.h"
#include "tests/src/StagedTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Recorder : SocketHandler {
    void socketEventHandler(RecvPackage* reply) override { heard.push_back(reply->GetCommand()); }
    std::vector<int> heard;
};

struct SocketMgrTest : StagedTest {
    // Static because the callback is a plain function with no access to the fixture; the
    // constructor resets it, as the value outlives each test.
    static inline int losses;
    static void onLoss() { ++losses; }
    static bool consumeChat(RecvPackage* package) { return package->GetCommand() == 2001; }

    SocketMgrTest() {
        losses = 0;
        connect(onLoss, consumeChat);
        sockets().RegisterSocketHandler(&screen);
    }

    // Sends bare packages to a handler's id, and waits until all are in the receive queue.
    void deliver(std::vector<int> commands, unsigned id) {
        // Taken before sending, since the thread may log the first package at once.
        const int before = log.count("response command");
        for (int command : commands) {
            server.send({0, 9, uint8_t(command / 256), uint8_t(command), 0, 0, uint8_t(id / 256), uint8_t(id), 0});
        }
        // The thread takes in one more, a push that is consumed, only after it has queued the others.
        server.send({0, 9, 0x07, 0xD1, 0, 0, 0, 0, 0});
        ASSERT_TRUE(eventually([&] { return log.count("response command") > before + std::ssize(commands); }));
    }
    static bool drain() {
        return tickUntil([] { return !sockets().GetSocket()->isBusy(); });
    }

    Recorder screen;
};

TEST_F(SocketMgrTest, HandsOnOnePackagePerTickAndNoneInTheBackground) {
    deliver({1050, 2001, 1040}, screen.handlerId());
    sockets().SocketEnterBackground();
    tick(1);
    EXPECT_THAT(screen.heard, IsEmpty());

    sockets().SocketEnterForeground();
    tick(1);
    // A consumed package still takes up a whole tick, so 1040 has to wait for the next.
    tick(1);  // the push
    EXPECT_THAT(screen.heard, ElementsAre(1050));
    tick(1);
    EXPECT_THAT(screen.heard, ElementsAre(1050, 1040));
}

TEST_F(SocketMgrTest, MatchesTheOrderFieldUnsignedOnSixteenBits) {
    // Ids grow with each handler made, so throwaway ones push the counter up. 40000 would be
    // negative as a signed 16-bit number, and 70000 does not fit at all: only its low bits, 4464,
    // travel.
    for (const unsigned least : {40000u, 70000u}) {
        while (Recorder().handlerId() < least) continue;
        Recorder late;
        sockets().RegisterSocketHandler(&late);
        sockets().SendData(makeRequest(Command::Ranking), &late, true);
        server.reply(server.receivePackage());
        EXPECT_TRUE(tickUntil([&] { return !late.heard.empty(); })) << late.handlerId();
    }
    EXPECT_THAT(screen.heard, IsEmpty());
}

TEST_F(SocketMgrTest, ThrowsOutRepliesForHandlersThatAreGoneOrForgotten) {
    auto gone = std::make_unique<Recorder>();
    sockets().RegisterSocketHandler(gone.get());
    deliver({1050}, gone->handlerId());
    // The reply is already queued at this point and has only the id to find its handler by.
    gone.reset();
    ASSERT_TRUE(drain());
    EXPECT_EQ(log.count("command[1050] throw out!"), 1);

    deliver({1040}, screen.handlerId());
    // Starting afresh forgets the registered handlers, so a reply for a screen that still exists
    // is dropped too.
    sockets().Initialize(nullptr, nullptr);
    ASSERT_TRUE(drain());
    EXPECT_THAT(screen.heard, IsEmpty());
}

TEST_F(SocketMgrTest, ReportsEachLossOnceUntilRearmed) {
    server.drop();
    ASSERT_TRUE(tickUntil([] { return losses > 0; }));
    tick();
    EXPECT_EQ(losses, 1);
    // Rearms the report while the connection is still down, so the same loss is reported once
    // more, and two ticks do not make it two.
    sockets().SetReConnect(false);
    tick();
    tick();
    EXPECT_EQ(losses, 2);

    connect(onLoss);  // a new login
    server.drop();
    EXPECT_TRUE(tickUntil([] { return losses == 3; }));
}

}  // namespace
