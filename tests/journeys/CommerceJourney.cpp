/*
 * Covers everything the player pays for: the shop, the travelling merchant, VIP and recharge, and
 * the lucky wheel. Tests act on the screen by tag, let the exchange with the server settle, and
 * then compare the client's totals with those of the server's role. Where a real answer would not
 * produce the case, they replace or hold the next reply, or change the role directly. Payments
 * also pass through the Java bridge, whose recorded calls show what was asked of the platform.
 */
#include "bridge/NativeMethods.h"
#include "commerce/vip/VipLayer.h"
#include "engine/base/Json.h"
#include "engine/widgets/LoadingBar.h"
#include "hub/HubTags.h"
#include "server/model/MysteryShop.h"
#include "server/model/Pets.h"
#include "server/model/Recharge.h"
#include "tests/journeys/support/Journey.h"

namespace {

using server::Role;
using server::Writer;

struct CommerceJourney : Journey {
    // Call this once replies have settled. A test that has changed one side's totals by hand
    // cannot use it until the sides agree again.
    void expectTotalsInStep() {
        server().withRole([&](Role& role) {
            EXPECT_EQ(player().premium, role.profile().premium);
            EXPECT_EQ(player().coins, role.profile().coins);
            EXPECT_EQ(player().third, role.profile().third);
        });
    }
    // The callback has to run before withRole() returns, since the result is a local. Handing back
    // a plain int keeps references to the role from leaving the callback.
    int onServer(const std::function<int(Role&)>& read) {
        int value = 0;
        server().withRole([&](Role& role) { value = read(role); });
        return value;
    }
    // Affects one reply only, so set it just before the action that sends the command.
    void answerNext(Command command, int status, const Writer& body = {}) {
        server().overrideNextReply(static_cast<int>(command), status, body.bytes());
    }
    void tapAndSettle(int tag, const Within& within) {
        tap(tag, within);
        settle();
    }
};

// The shops.

enum { Buy = 38, Icon = 39, Stock = 62, Price = 195, NextPage = 902, PageNumber = 903, FirstCell = 1000 };
constexpr const char* Shop = "ShopLayer";
constexpr const char* Merchant = "SpaceShopLayer";

// A ware that cannot be bought keeps its button, which merely stops taking touches.
bool canBuy(eng::Node& cell) { return cell.get<eng::Widget>(Buy).isTouchEnabled(); }

// The frames and marks on a ware's icon.
std::vector<std::string> framesOn(eng::Node& icon) {
    // Only visible nodes are visited, so a frame that exists but is hidden does not count.
    std::vector<std::string> pictures;
    icon.forEachVisible([&](eng::Node& node) {
        if (const std::string picture = drive::infoOf(node).image; picture.starts_with("icon_kuang"))
            pictures.push_back(picture);
    });
    return pictures;
}

TEST_F(CommerceJourney, TheShopSellsFromCellsAndPopupsUntilSoldOut) {
    enum { Honour = 5, Supplies = 6, Draw = 7, Close = 10, CloseBoard = 43, Coins = 183 };
    enum { BuyWeapon = 424, CloseWeapon = 425, CloseGoods = 431, BuyGoods = 432 };
    constexpr int Potions = FirstCell + 2, SmallPotion = 10021, Weapon = FirstCell + 5;
    enterAsVeteran();
    tapAndSettle(hub_tag::Shop, {});
    EXPECT_TRUE(shows("LuckyDrawLayout"));
    // While the draw board is up, the shop behind it has no list and therefore no Buy buttons.
    EXPECT_TRUE(all(Buy, Shop).empty());
    shot("shop-draw");

    tap(Supplies, Shop);
    const int potions = onServer([](Role& role) { return role.itemCount(SmallPotion); });
    const int coins = player().coins;
    // Bought once from the cell and once from the popup. Both must act on the same stock, which
    // drops to 18, and the coins fall by twice the price.
    tapAndSettle(Buy, Potions);
    tap(Icon, Potions);
    tapAndSettle(BuyGoods, "PageGoodsMsg");
    shot("shop-goods");
    tap(CloseGoods, "PageGoodsMsg");
    waitGone("PageGoodsMsg");
    EXPECT_EQ(textOf(Stock, Potions), "18");
    EXPECT_EQ(textOf(Coins, Shop), std::to_string(coins - 2 * std::stoi(textOf(Price, Potions))));
    EXPECT_EQ(onServer([](Role& role) { return role.itemCount(SmallPotion); }), potions + 2);

    // The purchase is refused by the replaced reply, and the cell must then close its button.
    answerNext(Command::ShopBuy, 311);
    tapAndSettle(Buy, Potions);
    EXPECT_FALSE(canBuy(node(Potions, Shop)));
    step(1.5f);
    shot("shop-supplies");

    tap(Honour, Shop);
    // Her heroines are all of quality 3 to 6, which have coloured frames.
    EXPECT_THAT(framesOn(node(Icon, Weapon)),
                testing::Contains(testing::AnyOf("icon_kuang_i.png", "icon_kuang_j.png")));
    tap(Icon, Weapon);
    // The stock is a single weapon, so the same button first succeeds and is then told that
    // nothing is left.
    for (const char* answer : {"Purchase complete", "Sold out"}) {
        tapAndSettle(BuyWeapon, "PageWeaponMsg");
        EXPECT_TRUE(sees(answer));
    }
    shot("shop-weapon");
    tap(CloseWeapon, "PageWeaponMsg");
    waitGone("PageWeaponMsg");
    EXPECT_EQ(textOf(Stock, Weapon), "0");
    tap(NextPage, Shop);
    EXPECT_EQ(textOf(PageNumber, Shop), "2 / 4");
    step(1.5f);
    shot("shop-honour");
    expectTotalsInStep();

    // The board's own close button leaves a list, and its tab brings it back.
    tap(Draw, Shop);
    tap(CloseBoard, "LuckyDrawLayout");
    EXPECT_FALSE(all(Buy, Shop).empty());
    tapAndSettle(Draw, Shop);
    EXPECT_TRUE(shows("LuckyDrawLayout"));
    tap(Close, Shop);
    waitGone(Shop);
}

// The game read the first purchase's reply before the connection was lost, so the same purchase made at once after the
// Retry is the player's own, not a copy.
TEST_F(CommerceJourney, TheSamePurchaseAtOnceAfterARetryIsMadeAgain) {
    enum { Supplies = 6, Retry = 4 };
    constexpr int Potions = FirstCell + 2, SmallPotion = 10021;
    enterAsVeteran();
    tapAndSettle(hub_tag::Shop, {});
    tap(Supplies, Shop);
    const int potions = onServer([](Role& role) { return role.itemCount(SmallPotion); });
    const int coins = player().coins;
    tapAndSettle(Buy, Potions);
    EXPECT_EQ(textOf(Stock, Potions), "19");

    cutConnection();
    tapAt(node(Retry, "RecNotification").worldBounds().centre());
    waitGone("RecNotification");
    tapAndSettle(Buy, Potions);
    // If the second purchase were answered as a repeat of the first, the stock would still read 19
    // and the bag would hold one potion fewer than expected.
    EXPECT_EQ(textOf(Stock, Potions), "18");
    EXPECT_EQ(onServer([](Role& role) { return role.itemCount(SmallPotion); }), potions + 2);
    EXPECT_EQ(player().coins, coins - 2 * std::stoi(textOf(Price, Potions)));
    shot("shop-bought-after-retry");
    expectTotalsInStep();
}

TEST_F(CommerceJourney, TheHonourListOpensFromFriendsKeepsToTheVipsPagesAndRestocks) {
    constexpr int FriendsShop = 14;
    enterAsVeteran();
    // Set on the client only. The list then runs to two pages, where the veteran's own VIP level
    // gives four.
    player().vip = 3;
    tapAndSettle(hub_tag::Friends, {});
    // The first answer leaves the list empty. The game has to ask again by itself, which makes two
    // requests, and the second one gets the server's real list.
    answerNext(Command::ShopList, 0, Writer().i8(0).i32(2).i32(0).i32(1).i32(2).i32(3));
    tapAndSettle(FriendsShop, "HaoYouLayer");
    EXPECT_TRUE(sees("Nothing is for sale"));
    waitText("1 / 2", Shop);
    EXPECT_EQ(requestCount(Command::ShopList), 2);
    expectTotalsInStep();
}

TEST_F(CommerceJourney, TheMerchantSellsEachOfferOnceAndLeavesWhenHerTimeIsUp) {
    enum { Close = 1, Flush = 11, BuyGoods = 432, Shopkeeper = 633, Line = 635 };
    // Moves the end of the visit on the server's clock. The merchant's screen has to be refreshed
    // or opened afterwards to work with the new time.
    const auto leaveIn = [&](int seconds) {
        server().withRole(
            [&](Role& role) { role.state<server::MerchantVisit>().endsAt = server::World::now() + seconds; });
    };
    enterAsVeteran();
    tapAndSettle(hub_tag::MysteryShop, {});
    const std::string greeting = textOf(Line, Merchant);
    tap(Shopkeeper, Merchant);
    EXPECT_NE(textOf(Line, Merchant), greeting);

    tap(Icon, FirstCell + 1);
    tap(BuyGoods, "PageGoodsMsg");
    waitGone("PageGoodsMsg");
    // An offer sells once: its button closes, and its icon no longer opens the popup.
    EXPECT_FALSE(canBuy(node(FirstCell + 1, Merchant)));
    tap(Icon, FirstCell + 1);
    EXPECT_FALSE(shows("PageGoodsMsg"));
    expectTotalsInStep();
    step(1.5f);
    shot("merchant");

    // Emptied on the client alone, so the refusal must come from the game itself. The request
    // count stays at 1, from the purchase above, and the two sides' totals are no longer
    // comparable in this test.
    player().third = 0;
    tap(Buy, FirstCell + 2);
    EXPECT_TRUE(sees("Not enough Honour"));
    EXPECT_EQ(requestCount(Command::OfferBuy), 1);

    const int premium = player().premium;
    leaveIn(4);
    tap(Flush, Merchant);
    tapText("OK");
    settle();
    // A flush costs 50 premium and puts a fresh offer in the cell that was sold out.
    EXPECT_EQ(player().premium, premium - 50);
    EXPECT_TRUE(canBuy(node(FirstCell + 1, Merchant)));

    // She stays for a high VIP, and for no other.
    waitUntil([&] { return requestCount(Command::OfferList) == 2; });
    settle();
    tap(Close, Merchant);
    // Both sides get the same level, so it makes no difference which of them decides whether she
    // stays.
    server().withRole([&](Role& role) { player().vip = role.profile().vip = 6; });
    leaveIn(4);
    tapAndSettle(hub_tag::MysteryShop, {});
    waitGone(Merchant);
    EXPECT_FALSE(player().mysteryShopOpen);
    EXPECT_TRUE(all(hub_tag::MysteryShopOpen).empty());

    // The game hears that she is back, but by the server's clock she has gone.
    leaveIn(0);
    // The push alone marks the shop as open. Tapping it still asks the server, where her time is
    // already up.
    server().push(static_cast<int>(Push::MysteryShop), Writer().i32(100).bytes());
    waitUntil([&] { return player().mysteryShopOpen; });
    tap(hub_tag::MysteryShop);
    waitText("The merchant has moved on");
    EXPECT_FALSE(shows(Merchant));
}

TEST_F(CommerceJourney, TheMerchantSellsAPetThatThePlayerLacks) {
    enum { Flush = 11, Name = 61, Description = 430, BuyGoods = 432 };
    enterAsVeteran();
    server().withRole([](Role& role) {
        // Without pets of her own the player can be offered one. The premium covers the flushes,
        // as even a hundred of them at 50 come to 5000.
        role.state<server::Pets>().owned.clear();
        role.profile().premium = 100'000;
    });
    tapAndSettle(hub_tag::MysteryShop, {});
    // The first cell holds a bundle of souls, or now and then one pet.
    while (textOf(Stock, FirstCell) != "1") {
        // The offers are random, so this bound ends the test with a failure instead of looping for
        // ever.
        ASSERT_LT(requestCount(Command::OfferFlush), 100);
        tap(Flush, Merchant);
        tapText("OK");
        settle();
    }
    EXPECT_NE(textOf(Name, FirstCell), "");
    EXPECT_THAT(framesOn(node(Icon, FirstCell)), testing::IsEmpty()) << "a pet's frame is not seen";
    tap(Icon, FirstCell);
    step(0.5f);
    EXPECT_EQ(textOf(Description, "PageGoodsMsg"), textOf(Name, FirstCell));
    shot("merchant-pet");
    tap(BuyGoods, "PageGoodsMsg");
    waitGone("PageGoodsMsg");
    EXPECT_EQ(onServer([](Role& role) { return std::ssize(role.state<server::Pets>().owned); }), 1);
    expectTotalsInStep();
}

// VIP and recharge.

constexpr const char* Vip = "VipLayer";
// The first three are tags of rows within Products, and they recur elsewhere, so they are always
// tapped through it.
enum { MonthCard = 0, SmallPack = 1, MediumPack = 2, Products = 946 };

TEST_F(CommerceJourney, APretendPaymentRunsThroughTheBridgeAndRaisesTheVipLevel) {
    enum {
        Previous = 8,
        Next = 9,
        ToRecharge = 10,
        Bar = 104,
        Page = 622,
        Level = 940,
        ToPrivileges = 943,
        Exp = 2247
    };
    enterAsNewPlayer(Tutorial::Finished);
    tapAndSettle(hub_tag::Vip, {});
    tap(Previous, Vip);
    EXPECT_TRUE(sees("first page"));
    tap(Next, Vip);
    step(1.5f);
    EXPECT_EQ(textOf(Page, Vip), "2");
    EXPECT_TRUE(sees("VIP 2 gift pack"));

    tap(ToRecharge, Vip);
    shot("recharge");
    const int premium = player().premium;
    // Cancelled, but it has already used up an order id. This makes the month card's order below
    // the third, "pretend-3".
    tap(MediumPack, Products);
    tapText("Cancel");
    for (const int product : {SmallPack, MonthCard}) {
        // Calls and requests add up over the whole test, so both counts are taken anew before each
        // payment.
        const size_t paid = javaCalls("sendPelkoPay").size();
        const int lists = requestCount(Command::ProductList);
        tap(product, Products);
        waitText("No real money");
        shot("recharge-pay");
        tapText("OK");
        // Once for the push, and once for the platform's result.
        waitUntil([&] { return requestCount(Command::ProductList) == lists + 2; });
        settle();
        EXPECT_EQ(javaCalls("sendPelkoPay").size(), paid + 1);
    }
    const auto order = eng::Json::parse(std::get<std::string>(javaCalls("SDKPay").back().at(0)));
    EXPECT_EQ(order["_time"].asInt(), 30);
    EXPECT_EQ(order["_orderid"].asString(), "pretend-3");
    // The small pack pays 60 twice over on its first purchase and the month card pays 300, 420 in
    // all.
    EXPECT_EQ(player().premium, premium + 2 * 60 + 300);
    EXPECT_EQ(textOf(Level, Vip), "2");
    // The doubled part does not count towards the VIP level: 60 + 300 gives 360, and 360 of 600 is
    // the bar's 60 percent further down.
    EXPECT_EQ(textOf(Exp, Vip), "360/600");
    EXPECT_TRUE(sees("Bonus: 5 more"));
    // The day's total is kept in cents: 99 for the small pack and 499 for the month card.
    EXPECT_EQ(onServer([](Role& role) { return role.daily<server::Recharged>().cents; }), 99 + 499);
    EXPECT_EQ(onServer([](Role& role) { return role.state<server::MonthCard>().daysLeft(); }), 30);

    // An order is paid out once.
    native::sendPelkoCharge();
    waitText("No order is waiting");
    expectTotalsInStep();

    tap(ToPrivileges, Vip);
    // The privileges open at the page after the player's level, so VIP 2 leads to page 3.
    EXPECT_EQ(textOf(Page, Vip), "3");
    EXPECT_EQ(static_cast<eng::LoadingBar&>(node(Bar, Vip)).percent(), 60);
    step(1.5f);
    shot("vip");
    tapAt({20, 20});
    waitGone(Vip);
}

TEST_F(CommerceJourney, OrdersKeepToTheirProductAndStoresReportTheirCharges) {
    enterAsVeteran();
    tapAndSettle(hub_tag::Recharge, {});
    const int premium = player().premium;

    // A second row is tapped before the first has its order id.
    for (const int product : {MediumPack, SmallPack}) {
        const int orders = requestCount(Command::ChargeOrder);
        // Holding the order's reply keeps the first row waiting while the second is tapped. The
        // waiting cover has to be hidden by hand, or it would be in the way of that tap.
        server().holdNext(static_cast<int>(Command::ChargeOrder));
        tap(product, Products);
        waitUntil([&] { return requestCount(Command::ChargeOrder) > orders; });
        VipLayer::getShader()->hideWaiting();
    }
    server().releaseHeld();
    waitUntil([&] { return javaCalls("SDKPay").size() == 2; });
    // The first order must still carry the medium pack's 300 and its own id, although the small
    // pack was tapped last before either reply arrived.
    const auto first = eng::Json::parse(std::get<std::string>(javaCalls("SDKPay").front().at(0)));
    EXPECT_EQ(first["_num"].asString(), "300");
    EXPECT_EQ(first["_orderid"].asString(), "pretend-1");
    tapText("Cancel");
    tapText("Cancel");

    const std::string receipt(3000, 'r');
    native::googlePlayCharge(receipt, "signature", "order");
    waitUntil([&] { return log.count("google play success") == 1; });
    // The charge goes to the order made last, the small pack, at its doubled first price of 120.
    EXPECT_EQ(player().premium, premium + 2 * 60);
    // The receipt is long and unmistakable, so finding it nowhere in the log shows that it was not
    // written out.
    EXPECT_EQ(log.count(receipt), 0);

    tap(MediumPack, Products);
    tapText("Cancel");
    native::googlePlayChargeChannel(receipt, "signature", "order", "channel");
    waitUntil([&] { return log.count("zolt channel success") == 1; });
    settle();

    VipLayer::getShader()->sendChargeReq(2);
    settle();
    EXPECT_EQ(player().premium, premium + 2 * 60 + 2 * 300 + 65);
    expectTotalsInStep();

    tap(SmallPack, Products);
    tapText("Cancel");
    VipLayer::getShader()->sendIosChargeReq(receipt);
    settle();
    // A repeated small pack pays 60 and a bonus of 5, not double again. With 120 and 600 from the
    // first purchases, two of these make 850.
    EXPECT_EQ(player().premium, premium + 2 * 60 + 2 * 300 + 2 * 65);
    expectTotalsInStep();

    DesktopJava withOtherServer("", "", false);
    withOtherServer.callVoid("SDKPay", javaCalls("SDKPay").back());
    EXPECT_TRUE(sees("Nothing was paid"));
    tapText("OK");
    step(1);
    // Holds for the whole test: neither the cancelled payments nor the stores' charges nor this
    // last attempt may send a platform charge.
    EXPECT_EQ(requestCount(Command::PlatformCharge), 0);
}

// The lucky wheel.

TEST_F(CommerceJourney, TheWheelPaysTheSlotUnderItsPointerAndItsScoreBuysRewards) {
    enum { Score = 20, Exchange = 25, FirstSlot = 100, PrizePicture = 150, Hint = 152, FreeSpin = 158, Close = 175 };
    enum { AllRewards = 192, CloseRewards = 230, ExchangeRow = 249, Prize = 2554, OpenWheel = 10815 };
    constexpr const char* Wheel = "TurntableLayout";
    // Both swipes start at the same point. The short, slow one must leave the wheel at rest with
    // its hint showing, and the long, fast one spins it.
    const auto swipe = [&](bool fast) { drag({480, 430}, {fast ? 880 : 640, 430}, fast); };
    enterAsVeteran();
    tapAndSettle(hub_tag::Shop, {});
    tapAndSettle(OpenWheel, Shop);
    step(0.6f);
    shot("wheel");
    EXPECT_FALSE(all(FreeSpin, Wheel).empty());
    swipe(false);
    EXPECT_FALSE(all(Hint, Wheel).empty());

    for (int spin = 0; spin < 2; ++spin) {
        swipe(true);
        node(Prize, Wheel);
        shot("wheel-prize");
        // The slots turn with the wheel, so the one that won is found by its place: the highest on
        // the screen lies under the pointer. Its picture must match the prize shown.
        int top = FirstSlot;
        for (int slot = FirstSlot; slot < FirstSlot + 12; ++slot) {
            if (node(slot, Wheel).worldPosition().y > node(top, Wheel).worldPosition().y) top = slot;
        }
        EXPECT_EQ(imageOf(top, Wheel), imageOf(PrizePicture, Prize));
        tap(Prize, Wheel);
        // The free spin is used up by the first round, so the second is a paid one and the totals
        // must agree after it as well.
        EXPECT_TRUE(all(FreeSpin, Wheel).empty());
        expectTotalsInStep();
    }
    EXPECT_EQ(textOf(Score, Wheel), "140");

    tapAndSettle(Exchange, Wheel);
    // The two spins scored 140. This exchange takes 100, and the reward in the list takes 30 more,
    // which leaves 10.
    EXPECT_EQ(textOf(Score, Wheel), "40");
    tap(AllRewards, Wheel);
    step(1.5f);
    shot("wheel-rewards");
    tapAndSettle(ExchangeRow, "PopupScoresGood");
    EXPECT_TRUE(all(ExchangeRow, "PopupScoresGood").empty());
    EXPECT_EQ(textOf(Score, Wheel), "10");
    tap(CloseRewards, "PopupScoresGood");
    waitGone("PopupScoresGood");

    // Neither a refusal nor a slot that does not exist wins anything or locks the screen.
    for (const int status : {4, 0}) {
        // Status 4 is the refusal. With status 0 the answer names slot 12, one past the last of
        // the twelve, which count from 0. It repeats the current premium, so the client's total
        // does not move.
        answerNext(Command::WheelSpin, status, Writer().i32(12).i32(10).i32(player().premium).i32(0));
        swipe(true);
        settle();
        EXPECT_FALSE(all(Hint, Wheel).empty());
        EXPECT_TRUE(all(Prize, Wheel).empty());
    }
    // Two real spins and the two replaced ones. The slow swipe at the start sent nothing.
    EXPECT_EQ(requestCount(Command::WheelSpin), 4);

    // A spin without an answer is given up, and its prize is shown when the answer comes after all.
    server().holdNext(static_cast<int>(Command::WheelSpin));
    swipe(true);
    EXPECT_TRUE(all(Hint, Wheel).empty());
    // The lookup waits for the hint to return, which shows that the wheel has given up on the
    // spin. The held answer is released only after that.
    node(Hint, Wheel);
    server().releaseHeld();
    tap(Prize, Wheel);
    tap(Close, Wheel);
    waitGone(Wheel);
}

}  // namespace
