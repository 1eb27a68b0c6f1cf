/*
 * Drives a screen built on RequestLayer through whole exchanges with a server: a request shows one
 * waiting overlay, the reply or a failure removes it, and only a good reply changes the rows.
 * exchange does one such round, and its callers vary the body and status. Other tests step the
 * time by hand to reach the time-out, take the screen away before its reply, or send touches at
 * it.
 */
#include "replies/RequestLayer.h"

#include "core/WaitLayer.h"
#include "tests/src/StagedTest.h"

namespace {

using testing::ElementsAre;

struct RankingScreen : RequestLayer {
    using RequestLayer::request;
    using RequestLayer::requestQuietly;

    static std::vector<int16_t> readRows(ReadBuffer& body) {
        return readList(body, body.GetChar(), &ReadBuffer::GetShort);
    }
    void socketEventHandler(RecvPackage* reply) override {
        // Counted before any check, so that exchange can also wait for replies that are refused.
        ++replies;
        if (accept(reply) != replyTo(Command::Ranking)) return;
        // parse gives nothing for a body that ends early, so rows keeps its old content.
        if (auto read = parse(reply, readRows)) rows = *read;
    }
    int overlays() const {
        return std::ranges::count_if(children(), [](Node* child) { return dynamic_cast<WaitLayer*>(child); });
    }

    int replies = 0;
    std::vector<int16_t> rows;
};

struct RequestLayerTest : StagedTest {
    static inline int losses;

    RequestLayerTest() {
        losses = 0;
        connect([] { ++losses; });
        screen = show<RankingScreen>();
    }
    void exchange(const Bytes& body, uint8_t status = 0) {
        const int before = screen->replies;
        screen->request(Command::Ranking);
        EXPECT_EQ(screen->overlays(), 1);
        server.reply(server.receivePackage(), body, status);
        ASSERT_TRUE(tickUntil([&] { return screen->replies > before; }));
        EXPECT_EQ(screen->overlays(), 0);
    }

    eng::Ref<RankingScreen> screen;
};

TEST_F(RequestLayerTest, OnlyAWholeSuccessfulReplyIsApplied) {
    exchange({2, 0, 5, 0, 6});
    // The count says two, but the second short has only one byte.
    exchange({2, 0, 7, 0});
    EXPECT_EQ(log.count("reply 1050 ends early"), 1);
    exchange({1, 0, 8}, 4);
    EXPECT_EQ(log.count("ErrorCode:4"), 1);
    EXPECT_THAT(screen->rows, ElementsAre(5, 6));

    // Status 162 is not 0, and yet its rows are applied.
    exchange({1, 0, 9}, 162);
    EXPECT_THAT(screen->rows, ElementsAre(9));
    tick(60);
    EXPECT_TRUE(sockets().GetSocket()->isConnect());
}

TEST_F(RequestLayerTest, TheTimeOutRestartsWithEachRequestAndClosesTheConnectionOnce) {
    screen->request(Command::Ranking);
    tick(15);
    // After 15 + 19.9 = 34.9 the first request is long past, but the second has waited only 19.9;
    // 0.2 more makes 20.1 and ends it.
    screen->request(Command::Ranking);
    tick(19.9f);
    EXPECT_EQ(screen->overlays(), 1);
    EXPECT_EQ(losses, 0);
    tick(0.2f);
    tick(60);
    tick(60);
    EXPECT_EQ(screen->overlays(), 0);
    EXPECT_FALSE(sockets().GetSocket()->isConnect());
    EXPECT_EQ(losses, 1);
}

TEST_F(RequestLayerTest, ARequestThatIsTooLongLeavesTheScreenUsable) {
    screen->showWaiting();
    screen->request(Command::Chat, std::string(20000, 'x'));
    EXPECT_EQ(screen->overlays(), 0);
    EXPECT_FALSE(sockets().GetSocket()->isBusy());
}

TEST_F(RequestLayerTest, AScreenThatHasLeftHearsNothing) {
    screen->requestQuietly(Command::Ranking);
    EXPECT_EQ(screen->overlays(), 0);
    screen->removeFromParent();
    server.reply(server.receivePackage(), {0});
    ASSERT_TRUE(tickUntil([&] { return log.count("throw out!") > 0; }));
    EXPECT_EQ(screen->replies, 0);
}

TEST_F(RequestLayerTest, NothingBelowAScreenOrItsOverlayIsTouched) {
    std::string touched;
    const auto probe = [&](eng::Node* parent, int zOrder, char mark) {
        const auto began = [&touched, mark](const eng::Touch&) { return touched += mark, false; };
        parent->addChild(eng::Node::create(), zOrder)->addTouchListener({began});
    };
    probe(screen->parent(), -1, 'b');
    probe(screen, 100, 'o');
    eng::director().touchDown({10, 10});
    screen->showWaiting();
    eng::director().touchDown({10, 10});
    // The first touch reaches the node above the screen, not the one behind it; the second reaches
    // neither, as the overlay now stops it.
    EXPECT_EQ(touched, "o");
}

}  // namespace
