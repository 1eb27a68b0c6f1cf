/*
 * Claims gifts and asks for the festival's state through a client, as a veteran or as a new role,
 * and judges by the replies. One list of gifts serves two tests: a veteran gets each of them once,
 * a beginner none. Recharges are credited directly in the role's state, and the festival is tested
 * by moving the clock.
 */
#include "engine/base/Clock.h"
#include "server/model/Mail.h"
#include "server/model/Recharge.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

enum Command {
    FestivalStates = 395,
    ClaimGoal = 397,
    OpenChest = 503,
    CompleteAtOnce = 504,
    Claim = 505,
    SignIn = 652,
    ClaimMonthCard = 653,
    ClaimReward = 672,
    ClaimVipGift = 674,
};

struct Request {
    Command command;
    Bytes body;
};

class EventRequests : public ServerTest {
protected:
    int statusOf(const Request& request) { return client->call(request.command, Writer().raw(request.body)).status; }

    // All of them are the veteran's to take, and none a beginner's.
    const std::vector<Request> gifts{
        {ClaimGoal, {0, 0, 0, 33}}, {OpenChest, {1}},       {Claim, {0, 0, 0, 201}}, {SignIn, {0, 0, 0, 4}},
        {ClaimMonthCard, {}},       {ClaimReward, {39, 2}}, {ClaimReward, {3, 1}},   {ClaimVipGift, {9}},
    };
};

TEST_F(EventRequests, AGiftIsPaidOnce) {
    enterAsVeteran();
    // The list includes the month card's gift, so the card is extended before the claims start.
    edit([](Role& role) { role.state<MonthCard>().extend(); });
    for (const Request& gift : gifts) {
        EXPECT_EQ(statusOf(gift), status::Ok) << gift.command;
        EXPECT_EQ(statusOf(gift), status::AlreadyClaimed) << gift.command;
    }
}

TEST_F(EventRequests, WhatIsNotEarnedOrDoesNotExistIsRefused) {
    enterAsNewRole();
    std::vector<Request> requests{{OpenChest, {0}},      {OpenChest, {7}},       {Claim, {0, 0, 0, 1}},
                                  {Claim, {9, 9, 9, 9}}, {SignIn, {0, 0, 0, 0}}, {ClaimReward, {0, 3}},
                                  {ClaimVipGift, {0}},   {CompleteAtOnce, {}}};
    requests.insert(requests.end(), gifts.begin(), gifts.end());
    for (const Request& request : requests) EXPECT_NE(statusOf(request), status::Ok) << request.command;
}

TEST_F(EventRequests, EachRechargeGiftIsMailedWhenItsTotalIsFirstReached) {
    enterAsNewRole();
    edit([](Role& role) {
        // The totals run 99, 198, 5197 and 5296 cents. The mailbox is emptied before each step, so
        // the count holds only what that step has sent.
        for (const auto& [cents, mails] : {std::pair{99, 1u}, {99, 0u}, {4999, 2u}, {99, 0u}}) {
            role.state<Mailbox>().mails.clear();
            role.state<Recharged>().cents += cents;
            role.did(Deed::Recharge);
            EXPECT_EQ(role.state<Mailbox>().mails.size(), mails) << cents;
        }
    });
}

// The festival comes round every four weeks; in its last one nothing runs, and the hub says so.
TEST_F(EventRequests, TheFestivalsActivitiesRunOnTheirOwnDaysOfItsCalendar) {
    constexpr int FestivalDays = 28, LevelUpGoal = 33;
    enterAsVeteran();
    const auto openKinds = [&] {
        Received reply = client->call(FestivalStates);
        std::string open;
        // The reply is a count, then a kind and an open flag for each activity. Open kinds are
        // joined in the order they arrive, so 1, 2 and 4 give "124".
        for (int n = reply.body.GetChar(); n > 0; --n) {
            const int kind = reply.body.GetChar();
            if (reply.body.GetChar()) open += std::to_string(kind);
        }
        EXPECT_FALSE(reply.body.failed());
        return open;
    };
    const auto goTo = [](int dayOfFestival) {
        // The clock only moves forward, by 0 to 27 days. From day 27 to day 21 the difference is
        // -6, and C++ keeps that sign in a remainder, so 28 is added before the second one: 22
        // days.
        const int days = ((dayOfFestival - World::today() % FestivalDays) + FestivalDays) % FestivalDays;
        eng::clock::advance(std::chrono::hours(24 * days));
    };

    // The goal is paid on day 0, so on day 9 a second claim must fail although more kinds are
    // open.
    for (const auto& [day, open, claims] : {std::tuple{15, "124", false}, {27, "", false}, {21, "", false},
                                             {0, "123", true}, {9, "1234", false}}) {
        goTo(day);
        EXPECT_EQ(openKinds(), open) << day;
        if (claims) EXPECT_EQ(statusOf({ClaimGoal, {0, 0, 0, LevelUpGoal}}), status::Ok) << day;
        else EXPECT_NE(statusOf({ClaimGoal, {0, 0, 0, LevelUpGoal}}), status::Ok) << day;
    }
}

}  // namespace
}  // namespace server
