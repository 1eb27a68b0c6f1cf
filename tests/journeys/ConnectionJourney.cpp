/*
 * Breaks the connection of a running game, or lets the server fall silent, and checks what the
 * player sees and how often requests go out. SetUp brings every journey to the name screen and
 * keeps the first name shown. Most journeys then call askInVain() to leave one request unanswered,
 * lose the connection, press a button of the dialog and compare the request counts.
 */
#include "tests/journeys/support/Journey.h"
#include "ui/LoadLayer.h"
#include "ui/SkipButton.h"

namespace {

namespace tag {
enum { Retry = 4, BackToLogin = 5, Enter = 9, Name = 20, AnotherName = 22 };
}

constexpr int NotNow = 4, LoginExpired = 1;

// Plays on the role-creation screen, whose request for a name has no other effect.
struct ConnectionJourney : Journey {
    void SetUp() override {
        launch();
        waitFor("WaitLayer");
        tap(tag::Enter);
        tap(SkipButtonTag);
        waitFor("layerNickName");
        settle();
        firstName = textOf(tag::Name);
    }

    // The request reaches the server, which does not answer.
    void askInVain() {
        server().holdNext(static_cast<int>(Command::RandomName));
        tap(tag::AnotherName);
        // The count of 2 is the name requested on the way in plus the one held here. Waiting for
        // it puts the request at the server before the test goes on.
        waitUntil([&] { return requestCount(Command::RandomName) == 2; }, "the request");
    }

    void waitForDialog() { node(tag::Retry, "RecNotification"); }

    void expectOneResend() {
        waitGone("RecNotification");
        // Settling gives a second copy time to go out, which would make the count 4 instead of 3.
        settle();
        EXPECT_EQ(requestCount(Command::RandomName), 3);
        EXPECT_NE(textOf(tag::Name), firstName);
    }

    // The screen's own waiting overlay may still lie below the dialog, which tap() would wait out.
    void press(int button) { tapAt(node(button, "RecNotification").worldBounds().centre()); }

    std::string firstName;
};

TEST_F(ConnectionJourney, ARetryResendsTheUnansweredRequestExactlyOnce) {
    askInVain();
    cutConnection();
    waitForDialog();
    shot("connection-lost");
    press(tag::Retry);
    expectOneResend();

    // Nothing is unanswered at this second cut, so the name count has to stay at 3 while Reconnect
    // rises to 2.
    cutConnection();
    press(tag::Retry);
    expectOneResend();
    EXPECT_EQ(requestCount(Command::Reconnect), 2);
}

TEST_F(ConnectionJourney, TheDialogComesBackWhileTheServerIsAway) {
    askInVain();
    server().setReachable(false);
    cutConnection();
    press(tag::Retry);
    EXPECT_FALSE(sees("Retry"));
    waitForDialog();
    EXPECT_EQ(drive::visibleNodes(drive::ofClass("RecNotification")).size(), 1u);

    server().setReachable(true);
    press(tag::Retry);
    expectOneResend();
}

TEST_F(ConnectionJourney, TheDialogOutlastsAChangeOfScene) {
    LoadLayer::open(LoadLayer::Story, routes::createRoleCreation());
    waitFor("LoadLayer");
    cutConnection();
    waitForDialog();
    waitFor("layerNickName");
    press(tag::Retry);
    waitGone("RecNotification");
    settle();
    EXPECT_NE(textOf(tag::Name), "") << "the request made while offline goes out";
}

TEST_F(ConnectionJourney, ARefusedReconnectResendsNothing) {
    askInVain();
    // The refusal applies to the next reconnect alone, so the second press below gets through and
    // resends.
    server().overrideNextReply(static_cast<int>(Command::Reconnect), NotNow);
    cutConnection();
    press(tag::Retry);
    waitText("That cannot be done right now.");
    waitForDialog();
    EXPECT_EQ(requestCount(Command::RandomName), 2);

    press(tag::Retry);
    expectOneResend();

    server().overrideNextReply(static_cast<int>(Command::Reconnect), LoginExpired);
    cutConnection();
    press(tag::Retry);
    waitFor("layerAccount1");
    EXPECT_TRUE(sees("Please log in again."));
}

TEST_F(ConnectionJourney, TwentySecondsWithoutAnAnswerAreALostConnection) {
    askInVain();
    // After 18 seconds the overlay still stands; 2.1 more make 20.1, just past the limit, and the
    // dialog replaces it.
    driver().skip(18);
    EXPECT_TRUE(shows("WaitLayer"));
    EXPECT_FALSE(shows("RecNotification"));
    driver().skip(2.1f);
    EXPECT_FALSE(shows("WaitLayer"));
    EXPECT_TRUE(shows("RecNotification"));

    press(tag::BackToLogin);
    waitFor("WaitLayer");
    tap(tag::Enter, "layerAccount1");
    waitFor("TriggerMsgLayer");
    EXPECT_EQ(requestCount(Command::RandomName), 2);
}

}  // namespace
