/*
 * Plays through the reward, task and activity screens against the practice server, claiming what
 * they offer and checking that gifts are paid once and red dots go out. A journey enters as a
 * veteran, opens a screen from the hub and acts through taps. Where play alone would not bring
 * about a state, it changes the server's role, the next reply, the clock or the client's own data.
 * Client and server keep separate totals, so journeys that pay something out usually end a stage
 * by comparing the two.
 */
#include "base/Routes.h"
#include "core/SceneMgr.h"
#include "engine/base/Clock.h"
#include "engine/services/KeyValueStore.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "events/Chest.h"
#include "events/activities/activityLayer.h"
#include "events/rewards/RewardQianDao.h"
#include "events/tasks/TaskTags.h"
#include "hub/HubTags.h"
#include "server/model/Mail.h"
#include "server/model/Prizes.h"
#include "server/model/Recharge.h"
#include "tests/journeys/support/Journey.h"
#include "ui/widgets/MyTipsNode.h"

namespace {

class EventsJourney : public Journey {
protected:
    void open(int hubButton, const char* screen) {
        tap(hubButton);
        waitFor(screen);
        settle();
    }
    void press(int tag, const Within& within) {
        tap(tag, within);
        settle();
    }
    void confirm() {
        tapText("OK");
        settle();
    }
    bool hasDot(int tag, const Within& within) { return node(tag, within).child(MyTipsNode::Tag) != nullptr; }
    int itemCount(int itemId) {
        int count = 0;
        server().withRole([&](server::Role& role) { count = role.itemCount(itemId); });
        return count;
    }
    // Compares the client's running totals with the server's role. A reward added on one side
    // only, or added twice on the client, shows up here even when the screen looks right.
    void expectTotalsInStep() {
        server().withRole([&](server::Role& role) {
            EXPECT_EQ(player().premium, role.profile().premium);
            EXPECT_EQ(player().coins, role.profile().coins);
            EXPECT_EQ(player().third, role.profile().third);
        });
    }
};

TEST_F(EventsJourney, AchievementsAreClaimedInChainsAndARefusedOneComesBack) {
    constexpr int Name = 12, Claim = 16, Shower = 51517;
    constexpr const char* Screen = "RenWuLayer";
    enterAsVeteran();
    open(hub_tag::Tasks, Screen);
    shot("achievements");
    // Looks the list up afresh on each call, because claims change which row is first.
    const auto firstName = [&] { return node(task_tag::Achievements, Screen).get<eng::Text>(Name).text(); };
    const std::string first = firstName();

    // The refused claim has to leave the list as it was: after settling, the same achievement is
    // first again.
    server().overrideNextReply(static_cast<int>(Command::TaskClaim), server::status::NotNow, {});
    tapNth(0, Claim, Screen);
    settle();
    EXPECT_EQ(firstName(), first);

    // A claimed row leaves the list at once, before the server answers.
    const auto rows = [&] { return static_cast<eng::ListView&>(node(task_tag::Achievements, Screen)).itemCount(); };
    constexpr int Icon = 11;
    // Both counts are taken after the refused claim, which has already sent a request, so the
    // checks below measure the next claim alone.
    const int listed = rows(), claims = requestCount(Command::TaskClaim);
    server().holdNext(static_cast<int>(Command::TaskClaim));
    tapNth(0, Claim, Screen);
    EXPECT_EQ(rows(), listed - 1);
    for (const eng::Node* icon : all(Icon, Screen))
        EXPECT_NE(icon->parent()->className(), Screen) << "the claimed icon over the row that took its place";
    EXPECT_NE(firstName(), first);
    shot("achievement-leaving");
    // The claim has to be at the server before the held reply is released. The row checks above
    // ran without any answer, which proves that the client removes the row by itself.
    waitUntil([&] { return requestCount(Command::TaskClaim) == claims + 1; }, "the claim at the server");
    server().releaseHeld();
    waitText("Diamonds*");
    confirm();

    // Those that pay Diamonds come first, and then one that pays potions.
    while (firstName() != "Sisterhood I") {
        // Each pass claims the first row, so the loop ends once the chain named in its condition
        // has moved to the top. One shower may play per claim, and closing the popup has to remove
        // it.
        tapNth(0, Claim, Screen);
        waitText("Diamonds*");
        EXPECT_EQ(all(Shower).size(), 1u);
        step(0.5f);
        shot("achievement-claimed");
        confirm();
        EXPECT_TRUE(all(Shower).empty());
    }
    // Read just before the claim, so that the difference of 2 comes from this reward and not from
    // earlier ones.
    const int potions = itemCount(server::prize::MediumPotion);
    tapNth(0, Claim, Screen);
    waitText("Medium EXP Potion*2   Diamonds*20   ");
    // Claiming one link of a chain puts the next link in its place at the top of the list.
    waitUntil([&] { return firstName() == "Sisterhood II"; });
    EXPECT_EQ(itemCount(server::prize::MediumPotion), potions + 2);
    expectTotalsInStep();

    press(task_tag::DailyTab, Screen);
    EXPECT_TRUE(sees("No task in hand"));
    tap(task_tag::Close, Screen);
    waitGone(Screen);
}

TEST_F(EventsJourney, TheDiceDealTasksThatDeedsComplete) {
    using namespace task_tag;
    constexpr int VisitedScreen = 1028;
    constexpr const char* Page = "RenWuLayer";
    enterAsVeteran();
    open(hub_tag::Rewards, "RewardLayer");
    tapText("Daily board");
    settle();
    shot("board");

    tapAt(drive::centreOf(node(Chest::FirstTag, Page)));
    waitText("Medium EXP Potion");
    EXPECT_EQ(static_cast<Chest&>(node(Chest::FirstTag, Page)).movementName(), "box3");

    tapAt(drive::centreOf(node(FirstDie, Page)));
    waitUntil([&] { return textOf(RollsLeft, Page) == "11"; });
    // Works out where the figure should stop. She starts from cell 2, and a die's frame counts
    // from 0, so frames 2 and 4 are faces 3 and 5 and lead to cell 10. The 14 cells form a ring:
    // two sixes give 2 + 12 = 14, which the remainder below turns into cell 0.
    int cell = 2;
    for (int die = 0; die < 2; ++die) cell += static_cast<eng::Armature&>(node(FirstDie + die)).currentFrame() + 1;
    const eng::Vec2 goal = node(FirstCell + cell % 14, Page).position() + eng::Vec2(0, 2);
    // The figure is found as the board's last child. The reference is used again at the end of the
    // journey, so the board has to stay alive until then.
    const eng::Node& figure = *node(Board, Page).children().back();
    waitUntil([&] { return figure.position() == goal; });
    shot("board-task");
    // A second roll is refused while a task is in hand.
    press(Roll, Page);
    EXPECT_TRUE(sees("Finish your task"));

    const int premium = player().premium;
    // The questions come in this order: three skips count down the free ones, and the fourth costs
    // 10 Diamonds. That is why the total falls by 10 over all four.
    for (const char* question : {"left: 3", "left: 2", "left: 1", "Spend 10 Diamonds"}) {
        const std::string task = textOf(TaskText, Page);
        tap(Skip, Page);
        waitText(question);
        shot("board-skip");
        confirm();
        EXPECT_NE(textOf(TaskText, Page), task);
    }
    EXPECT_EQ(player().premium, premium - 10);

    tap(Go, Page);
    server().withRole([](server::Role& role) {
        using enum server::Deed;
        // The test does not know which task the skips have left, so it reports each kind of deed
        // three times to complete whichever it is.
        for (const auto deed : {WinStage, WinEliteStage, UsePotion, UpgradeSkill, UpgradeWeapon, CareForPet, ArenaFight,
                                RaceFight, BuyInShop})
            role.did(deed, 3);
    });
    settle();
    // Takes away the screen that Go opened over the reward centre, so that the board can be
    // pressed again.
    waitFor("RewardLayer")->removeChildByTag(VisitedScreen);
    press(ClaimTask, Page);
    EXPECT_TRUE(sees("No task in hand"));

    press(Roll, Page);
    // The deeds reported above would satisfy a new task too if progress were counted from the
    // start of the day. It has to begin at 0.
    EXPECT_TRUE(sees("0/", Page)) << "earlier deeds do not count";
    press(InstantComplete, Page);
    EXPECT_TRUE(sees("No task in hand"));
    expectTotalsInStep();

    // One die with no such face, a position past the last cell, and two chests behind her.
    const server::Bytes odd{1, 9, 20, 0, 0, 0, 5, 0, 0, 0, 0, 3, 1, 2, 2, 1, 3, 0};
    server().overrideNextReply(static_cast<int>(Command::RollDice), 0, odd);
    press(Roll, Page);
    EXPECT_EQ(all(FirstDie + 1).size(), 1u);
    EXPECT_EQ(static_cast<Chest&>(node(Chest::FirstTag + 1, Page)).movementName(), "box1");
    // The position wraps round the 14 cells and ends on the one with index 6. A positive scaleX
    // means that the figure is not mirrored there.
    waitUntil([&] { return figure.x() == node(FirstCell + 6, Page).x() && figure.scaleX() > 0; });
}

TEST_F(EventsJourney, TheRewardCentrePaysEachOfItsGiftsOnce) {
    constexpr int SignInTab = 22, VipTab = 90, LevelTab = 92, OpeningTab = 94, CodeTab = 96, Close = 18;
    constexpr int Sign = 10010, DayNumber = 109, ClaimVip = 10107, ClaimRow = 10066, OpenBox = 10245, SecondBox = 10257,
                  LastBox = 10262;
    constexpr int CodeField = 10115, Redeem = 10116;
    constexpr const char* Centre = "RewardLayer";
    // The page has a panel with the tab's tag.
    const auto signInDot = [&] { return all(SignInTab, Centre).front()->child(MyTipsNode::Tag) != nullptr; };
    enterAsVeteran();
    open(hub_tag::Rewards, Centre);
    shot("sign-in");
    EXPECT_EQ(textOf(DayNumber, Centre), "4");
    EXPECT_TRUE(signInDot());
    press(Sign, Centre);
    EXPECT_TRUE(sees("Diamonds*50"));
    EXPECT_TRUE(eng::settings().getBool("IsSigin"));
    EXPECT_FALSE(signInDot());
    // After the free sign-in the same button sells two more, at 20 and then 40 Diamonds. Once both
    // are bought its picture changes.
    for (const char* price : {"Spend 20 Diamonds", "Spend 40 Diamonds"}) {
        tap(Sign, Centre);
        waitText(price);
        shot("sign-in-again");
        confirm();
    }
    EXPECT_EQ(imageOf(Sign, Centre), "ui_qd_bt2.png");
    expectTotalsInStep();

    press(VipTab, Centre);
    // The second tap falls on a gift already claimed and must not send another request, hence the
    // count of 1.
    for (int twice = 0; twice < 2; ++twice) {
        tapAt(drive::centreOf(*all(ClaimVip).at(1)));
        settle();
    }
    EXPECT_EQ(requestCount(Command::VipGiftClaim), 1);
    EXPECT_EQ(itemCount(server::prize::FirstVipGift + 1), 1);
    shot("vip-gifts");

    press(LevelTab, Centre);
    // Baseline for the level gift and both chests: 100 is added first, then 40 for a total of 140,
    // then 80 for 220.
    const int premium = player().premium;
    tapNth(1, ClaimRow);
    settle();
    EXPECT_TRUE(sees("Reach level 10"));
    EXPECT_EQ(player().premium, premium + 100);
    shot("level-gifts");

    // Set on the client alone, to show the tab with the celebration over. The flag goes back
    // before the chests are opened.
    player().openingRewardsOpen = false;
    tap(OpeningTab, Centre);
    EXPECT_TRUE(sees("celebration has ended"));
    EXPECT_TRUE(shows("OpenSys"));
    player().openingRewardsOpen = true;
    press(OpeningTab, Centre);
    // Whichever chest is shown, the button opens the first that can be opened.
    tap(SecondBox, Centre);
    press(OpenBox, Centre);
    EXPECT_EQ(player().premium, premium + 100 + 40);
    press(OpenBox, Centre);
    EXPECT_EQ(player().premium, premium + 100 + 40 + 80);
    shot("opening-chests");
    // Choosing a chest that cannot be opened yet has to disable the button.
    tap(LastBox, Centre);
    EXPECT_FALSE(static_cast<eng::Widget&>(node(OpenBox)).isTouchEnabled());
    expectTotalsInStep();

    tap(CodeTab, Centre);
    shot("gift-code");
    // Nothing has been typed so far, so this tap must not reach the server.
    tap(Redeem);
    EXPECT_EQ(requestCount(Command::GiftCode), 0);
    type(CodeField, "welcome");
    tap(Redeem);
    waitText("Code redeemed");
    tap(Close, Centre);
    waitFor("MainLayer");
    settle();
    EXPECT_FALSE(hasDot(hub_tag::Rewards, "MainLayer"));

    // A save that kept no day learns from the list that today is signed.
    eng::settings().setInt("IsSiginDay", 0);
    open(hub_tag::Rewards, Centre);
    EXPECT_FALSE(signInDot());
    tap(Close, Centre);
    waitFor("MainLayer");
    settle();
    EXPECT_FALSE(hasDot(hub_tag::Rewards, "MainLayer"));

    // Yesterday's sign-in does not count for today.
    eng::clock::advance(std::chrono::hours(24));
    routes::showHub();
    // The hub is tested first because hasDot() looks for its node inside it, and the hub may not
    // be up yet.
    waitUntil([&] { return shows("MainLayer") && hasDot(hub_tag::Rewards, "MainLayer"); }, "the rewards' red dot");
    open(hub_tag::Rewards, Centre);
    EXPECT_EQ(textOf(DayNumber, Centre), "5");
    EXPECT_TRUE(signInDot());
}

TEST_F(EventsJourney, TheSignInPagesMonthCardRowBuysAndClaimsAndThePageComesBackOnceClosed) {
    constexpr int ClosePage = 4, Buy = 7, Claim = 8, Claimed = 75, Row = 9510, SignInTab = 22, VipTab = 90;
    constexpr const char* Page = "RewardQianDao";
    enterAsVeteran();
    open(hub_tag::Rewards, "RewardLayer");
    auto& page = static_cast<RewardQianDao&>(*waitFor(Page));

    // The card's state is set on the page directly, which brings up the row's buy and claim
    // buttons in turn without a real purchase.
    page.setYueKa(0, MonthCardState::None);
    press(Buy, Row);
    // One request for the list belongs to opening the page; buying adds the second.
    EXPECT_EQ(requestCount(Command::SignInList), 2);
    page.setYueKa(30, MonthCardState::Claimable);
    shot("sign-in-card");
    press(Claim, Row);
    EXPECT_TRUE(sees("Diamonds*100"));
    EXPECT_TRUE(sees("30 day(s)", Row));
    EXPECT_EQ(all(Claimed, Row).size(), 1u);
    expectTotalsInStep();

    // The close button belongs to the row's parent, not to the row. The test makes it visible
    // itself before tapping it.
    eng::Node& close = node(Row).parent()->get(ClosePage);
    close.setVisible(true);
    tapAt(drive::centreOf(close));
    waitGone(Page);
    // The page that the reference above points to has been closed, so from here on it is looked up
    // by name only.
    press(VipTab, "RewardLayer");
    press(SignInTab, "RewardLayer");
    EXPECT_TRUE(shows(Page));
}

TEST_F(EventsJourney, TheRechargeGiftsThatAreMailedAreThoseThatThePagesPromise) {
    constexpr int Amount = 9520, Back = 147, TotalTab = 27;
    std::vector<std::string> promised, mailed;
    // Appends to the list, so the two calls below gather the amounts of both screens together.
    const auto readAmounts = [&] {
        for (eng::Node* amount : all(Amount)) promised.push_back(drive::infoOf(*amount).text);
    };
    enterAsVeteran();
    open(hub_tag::Activities, "activityGroupLayer");
    readAmounts();
    tap(Back, "activityGroupLayer");
    open(hub_tag::RoleActivities, "ActivityRoleMain");
    press(TotalTab, "ActivityRoleMain");
    readAmounts();

    server().withRole([&](server::Role& role) {
        auto& mails = role.state<server::Mailbox>().mails;
        // Emptied first, so that the mails read below are those that this recharge brings.
        mails.clear();
        // One million cents are 10,000 whole units, enough to reach every goal that the pages
        // show, as the comparison below confirms.
        role.state<server::Recharged>().cents = 1'000'000;
        role.did(server::Deed::Recharge);
        for (const server::Mail& mail : mails) {
            for (const server::Reward& gift : mail.gifts) mailed.push_back(std::to_string(gift.count));
        }
    });
    // Without a fixed size, two empty lists would match and the journey would pass without having
    // compared anything.
    EXPECT_THAT(mailed, testing::SizeIs(6));
    // Order does not matter, but repeated amounts do: a gift promised twice has to be mailed
    // twice.
    EXPECT_THAT(promised, testing::UnorderedElementsAreArray(mailed));
}

TEST_F(EventsJourney, TheActivityCentreServesAMealAndPaysTheMonthCard) {
    constexpr int Tourney = 263, MealTab = 264, FusionTab = 266, CardTab = 267, Close = 147;
    constexpr int TakeMeal = 280, CardDays = 10061, ClaimCard = 10063, CardClaimed = 10064, BuyCard = 10062,
                  Products = 946, CloseRecharge = 947;
    constexpr const char* Centre = "activityGroupLayer";
    enterAsVeteran();
    // Read before the meal and compared at the very end, where at least 60 more are expected.
    const int stamina = player().stamina;
    open(hub_tag::Activities, Centre);
    shot("first-gift");
    EXPECT_TRUE(hasDot(MealTab, Centre));

    press(MealTab, Centre);
    shot("meal");
    tap(TakeMeal, Centre);
    waitText("The table is cleared");
    EXPECT_FALSE(hasDot(MealTab, Centre));

    press(FusionTab, Centre);
    step(0.5f);
    shot("events-fusion");
    // The page lies under the centre's header: one title, and the tabs in the clear.
    EXPECT_TRUE(sees("Events", Centre));
    EXPECT_FALSE(sees("Soul fusion", Centre));
    tap(Tourney, Centre);
    EXPECT_TRUE(sees("coming soon"));
    shot("events-coming-soon", Toasts::Shown);
    // A tab that is not open yet must not take the focus from the one whose page is shown.
    EXPECT_TRUE(static_cast<eng::Widget&>(node(FusionTab, Centre)).isFocused());

    press(CardTab, Centre);
    // The claim button may not exist until a card has been bought.
    EXPECT_TRUE(all(ClaimCard).empty());
    press(BuyCard, Centre);
    tap(0, Products);
    waitText("No real money");
    confirm();
    // Once for the push, and once for the platform's result.
    waitUntil([&] { return requestCount(Command::MonthCardState) == 3; });
    // The first of the three requests was sent before the purchase. The text is waited for
    // separately, because a request being counted does not mean that its answer is on the screen.
    waitUntil([&] { return textOf(CardDays) == "30"; });
    settle();
    tap(CloseRecharge, "VipLayer");
    waitGone("VipLayer");
    shot("month-card");
    press(ClaimCard, Centre);
    // Pressing the mark of a claimed card must not claim again, so the count stays at 1.
    press(CardClaimed, Centre);
    EXPECT_EQ(requestCount(Command::MonthCardReward), 1);
    expectTotalsInStep();

    tap(Close, Centre);
    waitUntil([&] { return player().stamina >= stamina + 60; });
}

TEST_F(EventsJourney, FestivalGoalsAreClaimedUntilTheirRedDotGoesOut) {
    constexpr int TotalTab = 27, LevelTab = 28, LoginTab = 29, RowButton = 181, CloseCentre = 147, CloseRecharge = 947;
    constexpr const char* Screen = "ActivityRoleMain";
    enterAsVeteran();
    // 1550 cents are 15.5 units, and the goal below reads 15/30, so the started unit is dropped
    // and not rounded up.
    server().withRole([](server::Role& role) { role.daily<server::Recharged>().cents = 1550; });
    open(hub_tag::RoleActivities, Screen);
    EXPECT_TRUE(sees("15/30"));
    shot("daily-recharge");
    tapNth(2, RowButton, Screen);
    tap(CloseRecharge, "VipLayer");
    // Closing the recharge screen leads to the activity centre and not back to the festival, which
    // therefore has to be opened again from the hub.
    tap(CloseCentre, "activityGroupLayer");
    open(hub_tag::RoleActivities, Screen);
    press(TotalTab, Screen);
    shot("total-recharge");

    press(LoginTab, Screen);
    // Two goals can be claimed, so the dot has to survive the first claim and go out after the
    // second. Claimed rows keep their place, which lets the index move on from 0 to 1.
    for (const size_t row : {0, 1}) {
        EXPECT_TRUE(hasDot(LoginTab, Screen));
        tapNth(row, RowButton, Screen);
        settle();
    }
    EXPECT_FALSE(hasDot(LoginTab, Screen));
    // Each tab has a dot of its own; clearing one leaves the other lit.
    EXPECT_TRUE(hasDot(LevelTab, Screen));
    expectTotalsInStep();
    shot("login-goals");

    press(LevelTab, Screen);
    shot("level-up-goals");
    tapNth(3, RowButton, Screen);
    waitFor("layerPass");

    routes::showHub();
    waitFor("MainLayer");
    // The reply is replaced before the screen opens, since that is when the states are requested.
    server().overrideNextReply(static_cast<int>(Command::RoleActivityStates), 0, {2, 2, 1, 4, 1});
    open(hub_tag::RoleActivities, Screen);
    tap(LevelTab, Screen);
    EXPECT_TRUE(sees("not running"));
    EXPECT_TRUE(shows("ActivityRecharge"));
}

// The practice server's festival rests in the last week of its four.
TEST_F(EventsJourney, InTheFestivalsLastWeekTheHubSaysNoEventsAreRunning) {
    constexpr int FestivalDays = 28, RestingDay = 24;
    enterAsVeteran();
    // Days until the next resting day. On day 10 of the cycle this is 14. On day 26 the difference
    // is -2, and adding 28 makes it 26; on day 24 the remainder turns 28 into 0, so the clock
    // stays put.
    const int days = (RestingDay - server::World::today() % FestivalDays + FestivalDays) % FestivalDays;
    eng::clock::advance(std::chrono::hours(24 * days));
    tap(hub_tag::RoleActivities);
    waitText("No events are running right now.");
    shot("no-events", Toasts::Shown);
    settle();
    EXPECT_TRUE(shows("MainLayer"));
    EXPECT_FALSE(shows("ActivityRoleMain"));
    // The single request shows that the hub asked the server for the states before it turned the
    // player away.
    EXPECT_EQ(requestCount(Command::RoleActivityStates), 1);
}

TEST_F(EventsJourney, TheOlderActivityListServesAMealWhileOneWaits) {
    constexpr int Meal = 154, Fusion = 156;
    enterAsVeteran();
    // Puts the list up as a scene of its own, without going through a hub button.
    SceneMgr::getInstance()->replace(activityLayer::create());
    node(Meal, "activityLayer");
    shot("older-activities");
    press(Meal, "activityLayer");
    EXPECT_TRUE(sees("stamina is restored"));
    // The same button a second time: the meal has been eaten, so it is now refused.
    tap(Meal, "activityLayer");
    EXPECT_TRUE(sees("not open right now"));
    press(Fusion, "activityLayer");
    step(1.5f);
    EXPECT_TRUE(shows("fuseLayer"));
    shot("older-activities-fusion");
}

}  // namespace

// The board stays under the screen that a task's Go opens, and comes back when she leaves it.
TEST_F(EventsJourney, ATasksGoComesBackToTheBoard) {
    using namespace task_tag;
    constexpr const char* Page = "RenWuLayer";
    // One point on the screen serves as the back button of all three screens below.
    constexpr eng::Vec2 BackButton{42, 544};
    // Part of a task's text, paired with the screen that its Go has to open.
    const std::vector<std::pair<std::string, std::string>> tasks{
        {"story stage", "layerPass"}, {"arena's ladder", "ArenaMainLayer"}, {"Give a heroine", "layerQuorvel"}};
    enterAsVeteran();
    // The board is the reward centre's tab, and the tasks screen's too, which the hub opens over itself.
    const std::vector<std::function<void()>> ways{[&] {
                                                      open(hub_tag::Rewards, "RewardLayer");
                                                      tapText("Daily board");
                                                  },
                                                  [&] {
                                                      open(hub_tag::Tasks, Page);
                                                      press(DailyTab, Page);
                                                  }};
    for (size_t way = 0; way < ways.size(); ++way) {
        SCOPED_TRACE(way == 0 ? "from the reward centre" : "from the tasks screen");
        routes::showHub();
        waitFor("MainLayer");
        settle();
        ways[way]();
        settle();
        tapAt(drive::centreOf(node(FirstDie, Page)));
        // Asks only that some task is shown, so one left over from the first way serves as well as
        // a fresh one.
        waitUntil([&] { return !all(TaskText, Page).empty(); }, "a task");
        for (const auto& [task, screen] : tasks) {
            // Skips until the wanted task turns up, with no skip at all if it is already in hand.
            // After 40 skips the journey fails instead of running on forever.
            for (int skips = 0; textOf(TaskText, Page).find(task) == std::string::npos; ++skips) {
                ASSERT_LT(skips, 40) << "no task to " << task;
                tap(Skip, Page);
                // Waits for the button and not for the question, whose wording changes once the
                // free skips are used up.
                waitText("OK");
                confirm();
            }
            tap(Go, Page);
            waitFor(screen);
            settle();
            shot("board-go-" + screen);
            tapAt(BackButton);
            waitGone(screen);
            waitFor(Page);  // a fresh hub would have lost it
            // The tasks screen lies over the hub, so the hub may show on the second way. On the
            // first it would mean that leaving the screen had led to the hub instead of the reward
            // centre.
            EXPECT_TRUE(way == 1 || !shows("MainLayer")) << "back from " << screen;
        }
    }
}
