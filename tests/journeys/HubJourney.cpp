/*
 * Exercises the hub: refills, carousel, badges, locks, the quit question and the daily notice.
 * Purchases are judged by comparing copies of the server's profile, taken through onServer, with
 * the labels and the client's own state. Several tests disturb the connection, by replacing a
 * reply, dropping it or cutting the line, and then check that nothing is paid twice and no stray
 * dialog opens. Others change the client's player directly to reach a limit or a level without
 * playing up to it.
 */
#include "data/serviceMajor.h"
#include "engine/app/Director.h"
#include "hub/HubTags.h"
#include "server/model/Role.h"
#include "tests/journeys/support/Journey.h"
#include "ui/widgets/CircleItems.h"
#include "ui/widgets/MyTipsNode.h"

namespace {

using namespace hub_tag;
using testing::Contains;
using testing::ElementsAre;

constexpr int Buy = 445, CancelBuy = 447, StatsFigure = 7;

class HubJourney : public Journey {
protected:
    // Dots and locks are children of the button, so looking for the child tells whether one is
    // there.
    bool hasDot(int button) { return node(button).child(MyTipsNode::Tag) != nullptr; }
    bool hasLock(int button) { return node(button).child(Lock) != nullptr; }
    CircleItems& carousel() { return static_cast<CircleItems&>(*waitFor("CircleItems")); }
    server::Profile onServer() {
        // Returns a copy, so a profile taken before a purchase keeps its old values for the
        // comparison.
        server::Profile profile;
        server().withRole([&](server::Role& role) { profile = role.profile(); });
        return profile;
    }
};

TEST_F(HubJourney, BuysEachRefillAndStaysInStepWithTheServer) {
    enterAsVeteran();
    shot("hub");
    const server::Profile before = onServer();
    // Cancelled first; the count of three requests below shows that this one sent nothing.
    tap(BuyCoins);
    tap(CancelBuy);
    for (const int plus : {BuyCoins, BuyStamina, BuyEnergy}) {
        tap(plus);
        waitText("Diamonds to buy");
        shot("hub-buy");
        tap(Buy);
        waitGone("MainBuy");
        settle();
    }
    const server::Profile after = onServer();
    EXPECT_EQ(requestCount(Command::Buy), 3);
    EXPECT_LT(after.premium, before.premium);
    EXPECT_GT(after.coins, before.coins);
    EXPECT_EQ(textOf(Premium), std::to_string(after.premium));
    EXPECT_EQ(textOf(Coins), std::to_string(after.coins));
    // One refill adds 50 energy, and may carry it past the 100 shown as the maximum.
    EXPECT_EQ(textOf(Energy), fmt::format("{}/100", before.energy + 50));
    EXPECT_EQ(player().stamina, before.stamina + 60);
}

TEST_F(HubJourney, AReplyThatEndsEarlyBuysNothingAndLeavesTheHubUsable) {
    enterAsVeteran();
    const int premium = player().premium;
    // The reply breaks off before the client has read all it expects; the box must still close and
    // the balance stay.
    server().overrideNextReply(static_cast<int>(Command::Buy), 0, {1, 0, 0, 0, 9, 0});
    tap(BuyCoins);
    tap(Buy);
    waitGone("MainBuy");
    EXPECT_EQ(player().premium, premium);

    // Set on the client alone, to put her over the limit. The message is looked for without
    // waiting for a reply.
    player().energy = 500;
    tap(BuyEnergy);
    EXPECT_TRUE(sees("cannot hold any more"));
}

TEST_F(HubJourney, APurchaseWhoseReplyIsLostIsPaidOnceAfterTheRetry) {
    constexpr int Retry = 4, BuyReply = 1006;
    enterAsVeteran();
    const server::Profile before = onServer();
    server().tamper([](std::vector<uint8_t>& package) {
        // The number is in bytes 2 and 3, high byte first: 1006 arrives as 3 and 238, as 3 * 256 +
        // 238 = 1006. Shorter packages are left alone, since those bytes would not exist.
        if (package.size() > 3 && (package[2] << 8 | package[3]) == BuyReply) package.clear();
    });
    tap(BuyCoins);
    tap(Buy);
    server::Profile paid;
    // Waits on the server's balance, because the client cannot know of a purchase whose reply was
    // dropped. The assignment keeps the profile as it stood once paid.
    waitUntil([&] { return (paid = onServer()).premium < before.premium; }, "the purchase");
    // Has to come before the retry, or the second reply would be dropped as well.
    server().tamper(nullptr);
    cutConnection();
    tapAt(node(Retry, "RecNotification").worldBounds().centre());
    waitGone("RecNotification");
    settle();

    EXPECT_EQ(requestCount(Command::Buy), 2) << "the kept copy went out again";
    const server::Profile after = onServer();
    // The request arrived twice but the balance is that of the first purchase, so the repeat was
    // answered without being charged.
    EXPECT_EQ(after.premium, paid.premium);
    EXPECT_EQ(after.coins, paid.coins);
    EXPECT_EQ(textOf(Premium), std::to_string(after.premium));
    EXPECT_EQ(textOf(Coins), std::to_string(after.coins));
}

// The carousel's heroines have the largest sheets of the hub; they are read while the loading screen shows, and not
// in the frame in which the carousel appears.
TEST_F(HubJourney, TheCarouselsHeroinesAreLoadedBeforeItAppears) {
    // 5 << 20 is 5,242,880, the bound that the textures made as the carousel appears must stay
    // below.
    constexpr long HeroineSheet = 5 << 20;
    constexpr int Enter = 9;
    options.veteran = true;
    launch();
    waitFor("WaitLayer");
    tap(Enter, "layerAccount1");
    EXPECT_LT(texturesMadeAsItAppears("CircleItems"), HeroineSheet);
}

TEST_F(HubJourney, TheCarouselTurnsAndShowsTheFrontHeroinesStats) {
    enterAsVeteran();
    // The key is a card id, which is why it can be looked up in the player's cards further on.
    const int first = carousel().frontItem()->GetKey();
    drag({560, 300}, {400, 300});
    waitUntil([&] { return !carousel().isSliding(); });
    const int front = carousel().frontItem()->GetKey();
    EXPECT_NE(front, first);

    tapAt({480, 280});
    step(1);
    shot("hub-stats");
    EXPECT_TRUE(sees(std::to_string(player().cards.at(front).attributes.health), StatsLayer));
    tapAt({850, 60});  // on a button, which the panel covers
    step(1);
    // The tap closes the panel and must not reach the button under it, so the hub has to be still
    // showing.
    EXPECT_TRUE(all(StatsFigure, StatsLayer).empty());
    EXPECT_TRUE(shows("MainLayer"));

    // The tip lasts as long as the finger is down. Letting go far away from the button must end it
    // too.
    driver().down(drive::centreOf(node(Stamina)));
    EXPECT_TRUE(sees("Stages cost stamina"));
    shot("hub-tip");
    driver().up({0, 0});
    EXPECT_FALSE(sees("Stages cost stamina"));
}

TEST_F(HubJourney, BadgesFollowPushesAndTheBannerSlidesAway) {
    enterAsVeteran();
    EXPECT_FALSE(hasDot(Arena));
    server().push(static_cast<int>(Push::OneRedDot), {4});
    waitUntil([&] { return hasDot(Arena); });

    EXPECT_TRUE(sees("This is a practice server", Banner));
    tap(HideBanner);
    step(0.5f);
    // Hidden, the banner stands 320 to the right of its open place: 508 against 188.
    EXPECT_EQ(node(Banner).x(), 508);
    shot("hub-banner-hidden");
    tapAt({936, 506});
    step(0.5f);
    EXPECT_EQ(node(Banner).x(), 188);
}

TEST_F(HubJourney, LockedFeaturesSayWhenTheyOpenAndBackAsksOnceBeforeQuitting) {
    enterAsNewPlayer(Tutorial::Finished);
    shot("hub-beginner");
    for (const int locked : {Pets, Arena, Exploration, Guild}) EXPECT_TRUE(hasLock(locked)) << locked;
    EXPECT_FALSE(hasLock(Bag));
    // Reaching a feature's level lifts its lock at once.
    player().level = 10;
    // The locks follow when setMajor is called, not when the level is written. Level 10 is enough
    // for the arena but not for the guild.
    serviceMajor::getInstance()->setMajor();
    EXPECT_FALSE(hasLock(Arena));
    EXPECT_TRUE(hasLock(Guild));
    // Back to level 1, so that the next tap meets the lock again.
    player().level = 1;
    serviceMajor::getInstance()->setMajor();
    tap(Arena);
    EXPECT_TRUE(sees("The arena opens at level"));
    shot("hub-locked", Toasts::Shown);
    EXPECT_THAT(javaCalls("markStatistics"), Contains(ElementsAre("guide_dayjjc")));
    tap(MysteryShop);
    EXPECT_TRUE(sees("The merchant is away"));
    tap(WebPay);
    EXPECT_EQ(javaCalls("openWebPay").size(), 1u);
    EXPECT_TRUE(sees("no web shop"));
    tapText("OK");

    back();
    back();
    // The second Back must not put another box on top of the first.
    EXPECT_EQ(drive::visibleNodes(drive::ofClass("MessageBoxTest")).size(), 1u);
    shot("hub-quit");
    tapText("OK");
    EXPECT_TRUE(eng::director().hasEnded());
}

TEST_F(HubJourney, BackUnderTheConnectionLostDialogOpensNothing) {
    constexpr int Retry = 4;
    enterAsVeteran();
    cutConnection();
    const auto dialogCount = [] { return drive::visibleNodes(drive::ofClass("RecNotification")).size(); };
    // The dialog has to be up before Back is pressed, or the press would rightly open the quit
    // question.
    waitUntil([&] { return dialogCount() == 1; }, "the connection-lost dialog");
    back();
    step(0.5f);
    EXPECT_FALSE(shows("MessageBoxTest"));

    tapAt(node(Retry, "RecNotification").worldBounds().centre());
    back();  // while the retry waits for its answer
    waitGone("RecNotification");
    settle();
    EXPECT_FALSE(shows("MessageBoxTest")) << "no box left over from the dialog's time";
    // Back works again once the connection is restored, and opens one box.
    back();
    EXPECT_EQ(drive::visibleNodes(drive::ofClass("MessageBoxTest")).size(), 1u);
}

TEST_F(HubJourney, TheDailyNoticeRewardsARatingOnce) {
    constexpr int Facebook = 15, Close = 5;
    enterAsVeteran();
    // The hub is shown again after this change, since the notice is decided on when the hub opens.
    player().guideStep = -1;  // the tutorial has been played to its end
    routes::showHub();
    waitFor("MainNoticeLayout");
    settle();
    shot("hub-notice");
    const int premium = player().premium;
    // The same button is tapped twice: the first answer brings 50 diamonds, the second none,
    // although the platform call is made both times.
    for (const char* answer : {"Your reward has been sent", "already received"}) {
        tap(Facebook, "MainNoticeLayout");
        waitText(answer);
        tapText("OK");
    }
    EXPECT_EQ(javaCalls("openFacebookJudge").size(), 2u);
    EXPECT_EQ(player().premium, premium + 50);
    tap(Close, "MainNoticeLayout");
    waitGone("MainNoticeLayout");
}

}  // namespace
