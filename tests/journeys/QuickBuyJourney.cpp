/*
 * Checks that a refusal for want of something opens the layer that sells it. The first part gets
 * the refusal from the server through a real purchase; the rest hands status codes straight to
 * NetDataFilter::ErrorHandle().
 */
#include "replies/NetDataFilter.h"
#include "server/model/Role.h"
#include "tests/journeys/support/Journey.h"

namespace {

namespace tag {
enum { NotNow = 4, HubBuyCoins = 126, Buy = 445, BuyIcon = 443 };
}

using QuickBuyJourney = Journey;

TEST_F(QuickBuyJourney, ARefusalForAShortageLeadsToMore) {
    enterAsVeteran();
    // Set on the server alone; the test leaves the game's own balance as it was.
    server().withRole([](server::Role& role) { role.profile().premium = 0; });
    const int coins = player().coins;
    tap(tag::HubBuyCoins);
    tap(tag::Buy);
    waitText("Not Enough Diamonds", "QuickBuyLayer");
    EXPECT_FALSE(shows("Toast"));
    EXPECT_EQ(player().coins, coins);
    step(0.5f);
    shot("quick-buy");
    tap(tag::NotNow, "QuickBuyLayer");
    waitGone("QuickBuyLayer");

    eng::Node* hub = waitFor("MainLayer");
    const std::tuple<int, const char*, const char*> shortages[] = {{101, "Buy Coins", "buy_coins.png"},
                                                                   {103, "Buy Energy", "buy_energy.png"},
                                                                   {203, "Buy Stamina", "buy_stamina.png"}};
    for (const auto& [status, button, icon] : shortages) {
        // Status 101 leads to coins, 103 to energy and 203 to stamina; the icon in the purchase
        // layer proves which one was opened.
        NetDataFilter::ErrorHandle(hub, status, 0);
        step(0.5f);
        tapText(button, "QuickBuyLayer");
        waitGone("QuickBuyLayer");
        settle();
        EXPECT_EQ(imageOf(tag::BuyIcon, "MainBuy"), icon);
        // Taken away by hand, or the next round could find this layer and read its old icon.
        waitFor("MainBuy")->removeFromParent();
    }

    // Without a node to put a layer on, the shortage is told in a toast instead.
    NetDataFilter::ErrorHandle(nullptr, 100, 0);
    EXPECT_TRUE(sees("Not enough Diamonds.", "Toast"));
    EXPECT_FALSE(shows("QuickBuyLayer"));
}

}  // namespace
