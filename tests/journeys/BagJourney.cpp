/*
 * Works through the bag as a player would: selling, opening packs, combining gems and pouring
 * potions into a heroine. After the main steps a test compares the client's goods, money,
 * experience and Lyra's level with the server's own, since the two reckon separately. Potions get
 * the closest look, because the popup counts them itself and reports them only when it closes;
 * refused and shortened replies show that this count is dropped unless the server confirms it.
 */
#include "data/servicePack.h"
#include "engine/widgets/Text.h"
#include "hub/HubTags.h"
#include "items/BagTags.h"
#include "net/Command.h"
#include "net/RecvPackage.h"
#include "server/core/Wire.h"
#include "server/model/Cards.h"
#include "tests/journeys/support/Journey.h"

namespace {

using namespace bag_tag;

constexpr int StarterPack = 10001, SmallPotion = 10021, Tome = 10034, RoughRuby = 30101, CutRuby = 30201;
constexpr int WeaponDetailName = 89, SoulDetailName = 98, Lyra = 53;
constexpr eng::Vec2 OutsideThePopup{940, 20};

class BagJourney : public Journey {
protected:
    // The extras are granted on the server before the bag is opened, so that the bag already holds
    // them when it appears.
    void open(std::map<int, int> extras = {}) {
        server().withRole([&](server::Role& role) {
            for (const auto& [id, count] : extras) role.grant(server::Reward::item(id, count));
        });
        tap(hub_tag::Bag);
        waitFor("packLayer");
        settle();
    }
    // Waits for the name first, because the search below looks once and taps nothing if no cell
    // matches. Of several cells with the same name the first is taken.
    void choose(const std::string& name) {
        waitText(name, Grid);
        for (eng::Node* label : all(CellName)) {
            if (static_cast<eng::Text*>(label)->text() == name) return tapAt(label->worldPosition());
        }
    }
    void use(const std::string& name) {
        step(0.3f);
        choose(name);
        tap(Use);
        settle();
    }
    // Reads the client's bag, not the server's. Goods that are not there count as zero.
    int held(int id) {
        const GoodsRef item = servicePack::getInstance()->selGoodById(id);
        return item ? item->count : 0;
    }
    // Needs the bag on screen, as it also reads the coin label. Whole maps are compared, so an
    // entry left on one side with a count of 0 fails as well. Lyra must be owned on both sides.
    void expectInStepWithServer() {
        server().withRole([&](server::Role& role) {
            std::map<int, int> counts;
            for (const auto& [id, item] : player().bag) counts[id] = item->count;
            EXPECT_EQ(counts, role.state<server::Bag>().counts);
            EXPECT_EQ(player().coins, role.profile().coins);
            EXPECT_EQ(player().premium, role.profile().premium);
            EXPECT_EQ(player().exp, role.profile().exp);
            EXPECT_EQ(player().cards.at(Lyra).level, server::findCard(role, Lyra)->level);
        });
        EXPECT_EQ(textOf(Coins), std::to_string(player().coins));
    }
    // A short touch pours one potion; the wait lets it be counted before the next.
    void pourOne() {
        tapText("Lyra", HeroineList);
        step(1.5f);
    }
};

TEST_F(BagJourney, TheVeteranSellsWeaponsAndSouls) {
    enterAsVeteran();
    open();
    shot("bag-weapons");
    const int coins = player().coins;
    const std::string first = textOf(WeaponDetailName);
    tap(Sell);
    for (const int button : {SellLess, SellMore, SellMore, SellMore}) tap(button);
    EXPECT_EQ(textOf(SellCount), "3/3");
    // Read at 3/3, so this is the price of the whole stack. The coins must rise by just this much,
    // and the entry must leave the grid.
    const int total = std::stoi(textOf(SellTotal));
    shot("bag-sell");
    tap(SellConfirm);
    waitGone("PopupPackSell");
    EXPECT_EQ(player().coins, coins + total);
    EXPECT_FALSE(sees(first, Grid));
    // The detail panel is not removed but stands beyond the right edge of the screen, at 960.
    EXPECT_GT(node(WeaponDetailName).worldPosition().x, 960) << "nothing is selected any more";

    tap(SoulsTab);
    step(0.3f);
    tapNth(4, CellButton);
    EXPECT_EQ(textOf(SoulDetailName), "Fern's Soul");
    shot("bag-souls");
    tap(Sell);
    tap(SellConfirm);
    waitGone("PopupPackSell");
    EXPECT_EQ(all(CellSelection).size(), 1u);
    expectInStepWithServer();
    tap(Back);
    waitFor("MainLayer");

    bool returned = false;
    // Another way into the bag: it is laid over the hub and opens on the goods. Back takes it off
    // again and calls the given function, which leaves the hub ready for the next open().
    waitFor("MainLayer")->addChild(routes::createBagOfGoods([&] { returned = true; }), 100);
    waitText("Small EXP Potion", Grid);
    tap(Back, "packLayer");
    waitGone("packLayer");
    EXPECT_TRUE(returned);
    open();
    tap(Catalogue);
    waitFor("TuJianLayer");
}

TEST_F(BagJourney, OpensPacksUsesTonicsAndCombinesGems) {
    enterAsNewPlayer(Tutorial::Finished);
    open({{Tome, 1}, {RoughRuby, 13}});
    EXPECT_TRUE(sees("nothing of this kind"));
    tap(GoodsTab);
    use("Starter Pack");
    EXPECT_TRUE(sees("Received 5000 Coins, 50 Diamonds, 5 x Small EXP Potion, 1 x Level 5 Pack"));
    shot("bag-goods");
    EXPECT_EQ(held(StarterPack), 0);
    // This pack came out of the first one, and the new player's level is too low for it.
    use("Level 5 Pack");
    EXPECT_TRUE(sees("higher level"));

    use("Rough Ruby");
    tap(ComposeMore);
    tap(ComposeMore);
    // Six rough rubies make a cut one, so 13 allow two at most. Those use 12, and the one left
    // over is too few for the next attempt.
    EXPECT_EQ(textOf(ComposeCount), "2/2");
    shot("bag-compose");
    tap(ComposeConfirm);
    waitGone("PopupCompose");
    EXPECT_EQ(held(CutRuby), 2);
    use("Rough Ruby");
    EXPECT_TRUE(sees("needs six"));

    use("Tome of Command");
    EXPECT_GT(player().level, 1);
    expectInStepWithServer();
}

TEST_F(BagJourney, PotionsCountOnlyOnceTheServerHasTakenThem) {
    enterAsNewPlayer(Tutorial::Finished);
    open({{SmallPotion, 25}});
    tap(GoodsTab);
    use("Small EXP Potion");
    pourOne();
    // The new player already had 5 potions, so 25 more make 30, and one poured leaves 29.
    // Dismissing the popup takes that back without telling the server.
    EXPECT_EQ(textOf(PotionsLeft), "29");
    tap(Dismiss);
    waitGone("PopupPackExUse");
    EXPECT_EQ(requestCount(Command::UseExpPotions), 0);
    EXPECT_EQ(player().cards.at(Lyra).level, 1);

    use("Small EXP Potion");
    pourOne();
    // Set before the popup reports, so that the refusal meets this very report.
    server().overrideNextReply(static_cast<int>(Command::UseExpPotions), server::status::NotNow, {});
    tap(PotionsDone);
    waitUntil([&] { return textOf(PotionsLeft) == "30"; }, "the refusal to return the potion");
    EXPECT_EQ(player().cards.at(Lyra).level, 1);

    const auto names = all(HeroineName);
    // A held touch needs a position rather than a text. Lyra is expected to be one of the first
    // two heroines.
    const eng::Vec2 lyra = names[static_cast<eng::Text*>(names[0])->text() == "Lyra" ? 0 : 1]->worldPosition();
    driver().down(lyra);
    step(1.5f);
    shot("bag-potions");
    waitText("cannot grow further");
    driver().up(lyra);
    // Read after the finger is lifted, when no more potions are poured, so it can be compared with
    // the bag later.
    const int left = std::stoi(textOf(PotionsLeft));
    tapAt(OutsideThePopup);
    step(5);
    // The first touch may leave the popup open, and a second is sent only if it is still there.
    if (shows("PopupPackExUse")) tapAt(OutsideThePopup);
    waitGone("PopupPackExUse");
    EXPECT_EQ(player().cards.at(Lyra).level, 10);
    EXPECT_EQ(held(SmallPotion), left);
    expectInStepWithServer();
}

// The server takes the potions and raises the heroine, but its answer is cut short on the way: the popup cannot tell
// what it made of them, so it keeps nothing of its own reckoning and shows the bag as the server has it.
TEST_F(BagJourney, APotionReportWhoseAnswerEndsEarlyKeepsNothingAndShowsTheServersCount) {
    enterAsNewPlayer(Tutorial::Finished);
    open({{SmallPotion, 25}});
    tap(GoodsTab);
    use("Small EXP Potion");
    for (int i = 0; i < 4; ++i) pourOne();
    EXPECT_EQ(textOf(PotionsLeft), "26");
    server().tamper([](std::vector<uint8_t>& package) {
        RecvPackage reply(package);
        // Every reply passes through here while the hook is set, so the others must be left as
        // they are.
        if (reply.GetCommand() != replyTo(Command::UseExpPotions)) return;
        // Command, status and order are kept, so the reply still matches its request; only the
        // body is cut to a single byte.
        const server::Package cut{reply.GetCommand(), reply.GetStatus(), reply.GetOrder(), {0}};
        package = cut.encode().value_or(package);
    });
    tap(PotionsDone);
    waitGone("PopupPackExUse");
    // Taken off before the next report, which would otherwise be cut short as well.
    server().tamper(nullptr);
    EXPECT_EQ(player().cards.at(Lyra).level, 1);
    waitUntil([&] { return held(SmallPotion) == 26; }, "the bag as the server has it");
    EXPECT_TRUE(sees("26", Grid));
    shot("bag-potions-cut");

    // The next popup starts from the server's cards and potions, and its report is taken.
    use("Small EXP Potion");
    waitText("26", PotionsLeft);
    pourOne();
    tapAt(OutsideThePopup);
    waitGone("PopupPackExUse");
    EXPECT_EQ(held(SmallPotion), 25);
    expectInStepWithServer();
}

}  // namespace
