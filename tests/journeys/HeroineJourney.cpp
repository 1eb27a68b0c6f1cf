/*
 * Plays the heroine screen from summoning to weapons and gems, and after each change compares what
 * the client holds with what the server keeps. press taps and then rests until the screen accepts
 * input again; expectBothSidesAgree does the comparison and returns the fight value, which the
 * tests carry forward to show that a step raised or restored it. Starting states are written
 * straight into the server's card through edit. The screen pointer must be set, by open or by
 * hand, before rest or press is called.
 */
#include "data/sheets/ItemRows.h"
#include "heroines/cards/CardTags.h"
#include "heroines/cards/layerQuorvel.h"
#include "server/model/Cards.h"
#include "tests/journeys/support/Journey.h"

namespace {

using namespace card_button;
enum { Coins = 3, Summary = 5, Souls = 11, Name = 12, Power = 56, WeaponIcon = 67, Upgrade = 86, HubButton = 119 };
enum { CellName = 25, NewPower = 672, OldPower = 671, SlotName = 3968, GemName = 3952, GemCount = 4922 };
constexpr const char* Screen = "layerQuorvel";
constexpr int Brynn = 2, Willow = 10, RoughRuby = 30101;

struct HeroineJourney : Journey {
    void open() {
        tap(HubButton);
        screen = static_cast<layerQuorvel*>(waitFor(Screen));
        rest();
    }

    // Settling is not enough, as the screen can still hold its input lock; a tap made then would
    // be lost. The further 0.6 seconds let the display finish.
    void rest() {
        settle();
        waitUntil([&] { return !screen->isInputLocked(); });
        step(0.6f);
    }

    void press(int tag) {
        tap(tag, Screen);
        rest();
    }

    void choose(const std::string& name) {
        // A name that is not listed leads to no tap, and the check below then fails. That ASSERT
        // leaves only this helper; the calling test goes on.
        for (eng::Node* label : all(CellName, Screen)) {
            eng::NodeInfo info;
            label->describe(info);
            if (info.text == name) tapAt(label->worldBounds().centre());
        }
        rest();
        ASSERT_EQ(textOf(Name, Summary), name);
    }

    void dismissResult(const std::string& picture) {
        waitText("Tap to continue");
        step(0.3f);
        shot(picture);
        tapAt({480, 46});
        rest();
    }

    void edit(int cardId, const std::function<void(server::Role&, server::Card&)>& change) {
        // The card has to exist on the server already, since the result of findCard is
        // dereferenced.
        server().withRole([&](server::Role& role) { change(role, *server::findCard(role, cardId)); });
    }

    // Gives her fight value.
    int expectBothSidesAgree(int cardId) {
        // The client's copy; at throws if she has not been summoned there.
        const game_data_quorvel& card = player().cards.at(cardId);
        edit(cardId, [&](server::Role& role, server::Card& kept) {
            const auto attributes = server::attributesOf(role, kept);
            // Fields are paired by position, so the client's weaponOwned is held against the
            // server's weaponEquipped.
            EXPECT_EQ(std::tuple(card.rank, card.weaponOwned, card.weaponLevel, card.weaponRank),
                      std::tuple(kept.rank, kept.weaponEquipped, kept.weaponLevel, kept.weaponRank));
            EXPECT_EQ(card.attributes.fightValue, attributes.fightValue());
            EXPECT_EQ(card.attributes.attack, attributes[server::Attack]);
            // On the server her souls are an ordinary item whose id is SoulIdOffset plus the card
            // id, so Willow's are at SoulIdOffset + 10.
            EXPECT_EQ(card.fragments, role.itemCount(SoulIdOffset + cardId));
            EXPECT_EQ(player().universalFragments, role.profile().universalFragments);
            EXPECT_EQ(player().coins, role.profile().coins);
        });
        EXPECT_EQ(textOf(Coins, Screen), std::to_string(player().coins));
        return card.attributes.fightValue;
    }

    layerQuorvel* screen = nullptr;
};

TEST_F(HeroineJourney, SummonsAdvancesAndTrainsAHeroine) {
    enterAsVeteran();
    open();
    shot("heroines");

    press(FirstFilter + 4);
    choose("Willow");
    // Her own souls, the universal ones in brackets, then the price: 20 of her own cover the 20
    // needed, and the 30 universal souls stay untouched.
    EXPECT_EQ(textOf(Souls, Summary), "20(30)/20");
    shot("heroines-summon");
    press(Synthesise);
    waitText("Tap to continue");
    tapAt({480, 46});
    waitGone("GetCardEffects");
    const int summoned = expectBothSidesAgree(Willow);

    // Universal souls pay for two ranks, the second of which brings a skill.
    press(Advance);
    // The result panel sets the new value beside the one from before the advance.
    EXPECT_EQ(textOf(OldPower), std::to_string(summoned));
    EXPECT_GT(std::stoi(textOf(NewPower)), summoned);
    dismissResult("heroines-rank");
    press(Advance);
    EXPECT_TRUE(sees("New skill!"));
    dismissResult("heroines-rank-skill");
    // The summon used up her own 20 souls, and the two ranks took 12 of the 30 universal ones,
    // which leaves 18. The next rank costs 12.
    EXPECT_EQ(textOf(Souls, Summary), "0(18)/12");
    const int advanced = expectBothSidesAgree(Willow);

    tapAt({210, 300});
    rest();
    EXPECT_EQ(textOf(Power, Screen), std::to_string(advanced));
    shot("heroines-abilities");

    press(SkillsTab);
    const int coins = player().coins;
    // Not followed by a rest, so the +60 is looked for as soon as the new level shows.
    tapNth(0, Upgrade, Screen);
    waitText("Lv.2");
    EXPECT_TRUE(sees("+60"));
    EXPECT_EQ(player().coins, coins - 150);
    EXPECT_GT(expectBothSidesAgree(Willow), advanced);
    step(1.5f);
    shot("heroines-skills");

    press(BondsTab);
    EXPECT_TRUE(sees("Greenwood"));
    shot("heroines-bonds");
    tapText("Seraphine", 4421);
    eng::Node* sources = waitFor("NavJumper");
    shot("heroines-sources");
    // Takes the panel off directly, so that the Back button beneath can be reached.
    sources->removeFromParent();

    // A plain tap, because press would go on to ask the closing screen for its input lock.
    tap(Back, Screen);
    waitFor("MainLayer");
}

TEST_F(HeroineJourney, EquipsAndForgesAWeaponUntilItsSocketsOpen) {
    enterAsVeteran();
    // Set before the screen opens. Level 29 is just short of the socket that opens at 30, and the
    // stored rank is one lower than the rank shown: 2 stands for rank 3.
    edit(Brynn, [](server::Role&, server::Card& card) {
        card.weaponEquipped = false;
        card.weaponLevel = 29;
        card.weaponRank = 2;
    });
    open();
    choose("Brynn");
    press(Details);
    press(WeaponTab);
    shot("weapon-unequipped");
    const int unarmed = expectBothSidesAgree(Brynn);
    press(OpenEquip);
    shot("weapon-equip");
    press(Equip);
    const int armed = expectBothSidesAgree(Brynn);
    EXPECT_GT(armed, unarmed);

    tapText("Health gem");
    waitText("The Health socket opens at weapon rank 4.");
    tapText("OK");

    EXPECT_EQ(requestCount(Command::GemSockets), 0);
    press(WeaponLevelUp);
    // The first level-up reaches 30 and opens the socket. The count is read after the second, so a
    // single request has to serve both.
    EXPECT_FALSE(sees("Opens at Lv.30"));
    press(WeaponLevelUp);
    EXPECT_EQ(requestCount(Command::GemSockets), 1);

    press(WeaponIcon);
    // Two of the weapon held, one needed.
    EXPECT_TRUE(sees("2/1"));
    shot("weapon-advance-one");
    press(AdvanceWeaponSimply);
    dismissResult("weapon-rank");
    // The stored rank went from 2 to 3, which is rank 4 on the screen.
    EXPECT_FALSE(sees("Opens at rank 4"));
    EXPECT_GT(expectBothSidesAgree(Brynn), armed);

    // From the fifth rank on it also takes her partner's weapon, and her own have run out.
    press(WeaponIcon);
    press(AdvanceWeaponSimply);
    dismissResult("weapon-rank");
    press(WeaponIcon);
    shot("weapon-advance-two");
    tap(AdvanceWeapon);
    waitText("You do not have enough of that item.");
    press(CloseAdvance);
    expectBothSidesAgree(Brynn);
    // Two advances took the stored rank from 2 to 4; the refused third changed nothing.
    EXPECT_EQ(player().cards.at(Brynn).weaponRank, 4);
}

TEST_F(HeroineJourney, SetsAndRemovesGems) {
    enterAsVeteran();
    edit(Brynn, [](server::Role& role, server::Card&) {
        // Empties the bag of Speed gems. A gem's id divided by 10000 gives 3, as 30101 does, and
        // the type picks out the kind; other items stay.
        std::erase_if(role.state<server::Bag>().counts,
                      [](const auto& stack) { return stack.first / 10000 == 3 && gemType(stack.first) == 5; });
    });
    open();
    choose("Brynn");
    press(Details);
    press(WeaponTab);
    const int bare = expectBothSidesAgree(Brynn), team = player().fightValue;

    tapText("Speed gem");
    waitText("You have no Speed gems. Try the shop.");
    tapText("OK");
    tapText("Rough Topaz");
    waitText("That gem's socket is not open yet.");

    tapText("Health gem");
    EXPECT_EQ(all(GemName).size(), 5u);
    tapText("Rough Ruby");
    rest();
    const int set = expectBothSidesAgree(Brynn);
    EXPECT_GT(set, bare);
    // The team's total must move by exactly her own gain.
    EXPECT_EQ(player().fightValue, team + set - bare);
    EXPECT_TRUE(sees("29", GemCount));
    step(2);
    shot("weapon-gems");

    // The gem list can show the same name, so the search is limited to the socket's label. Tapping
    // a gem that is set takes it out again.
    tapText("Rough Ruby", SlotName);
    rest();
    EXPECT_EQ(expectBothSidesAgree(Brynn), bare);
    EXPECT_EQ(player().fightValue, team);
    // One of the 30 went into the socket, leaving 29, and has now come back.
    edit(Brynn, [](server::Role& role, server::Card&) { EXPECT_EQ(role.itemCount(RoughRuby), 30); });

    press(Details);
    EXPECT_TRUE(all(GemName).empty());
    EXPECT_EQ(textOf(Name, Summary), "Brynn");
}

TEST_F(HeroineJourney, OverAnotherScreenItSurvivesRefusalsAndClosesAlone) {
    enterAsNewPlayer(Tutorial::Finished);
    // The souls that a new player is given for the tutorial's advance.
    server().withRole(
        [](server::Role& role) { role.pay(server::Reward::item(SoulIdOffset + 1, role.itemCount(SoulIdOffset + 1))); });
    // Placed over the hub by hand instead of through open, so screen must be assigned here for
    // rest and press to work.
    screen = waitFor("MainLayer")->addChild(layerQuorvel::create(), 100);
    rest();
    shot("heroines-new");
    tap(Advance, Screen);
    waitText("You need more of her souls.");

    const int health = player().cards.at(1).attributes.health;
    // The next reply to this command is replaced by six fixed bytes, and her attributes must come
    // through unchanged.
    server().overrideNextReply(23, 0, {0, 0, 0, 1, 0, 0});
    press(Advance);
    EXPECT_EQ(player().cards.at(1).attributes.health, health);

    screen->presentRankWithWings();
    dismissResult("heroines-wings");

    // Nobody is left of the healers.
    std::erase_if(player().cards,
                  [](const auto& card) { return card.first == 10 || card.first == 15 || card.first == 18; });
    // The cards were removed from the client alone. The empty filter has to show its message and
    // no summary of a heroine.
    press(FirstFilter + 4);
    EXPECT_TRUE(sees("No heroines of this kind yet."));
    EXPECT_TRUE(all(Souls, Screen).empty());

    // Kept before Back, since screen must not be used afterwards. The same address at the end
    // shows that the hub was uncovered, not built anew.
    const eng::Node* hub = screen->parent();
    tap(Back, Screen);
    waitGone(Screen);
    EXPECT_EQ(waitFor("MainLayer"), hub);
}

}  // namespace
