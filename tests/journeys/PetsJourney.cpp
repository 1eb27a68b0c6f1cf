/*
 * Plays the pets screen as a veteran who gives favour gifts and as a new player who feeds her
 * first egg. Results are read from the screen by tag and, through withRole(), from the server's
 * own role, so that the two can be compared. The gifts go through give(), which leaves no
 * celebration open over the button for the next one.
 */
#include "heroines/pets/PetTags.h"
#include "hub/HubTags.h"
#include "server/model/Team.h"
#include "engine/widgets/Text.h"
#include "tests/journeys/support/Journey.h"

namespace {

using namespace pet_tag;

constexpr int Name = 170, LetterCount = 304, SnackCount = 466, PetLevel = 348, FavourLevel = 395, GradeBox = 362;

class PetsJourney : public Journey {
protected:
    void open() {
        tap(hub_tag::Pets);
        waitText("Battle skill");
    }
    // Sits through her reaction, and through the celebration of a new level.
    void give(int button, const std::string& picture = {}) {
        // The reaction has to end before the screen is asked about a celebration; looking earlier
        // would miss it and leave it covering the next tap.
        tap(button);
        settle();
        step(1.7f);
        if (!sees("Tap anywhere")) return;
        if (!picture.empty()) shot(picture);
        tapAt({100, 100});
        EXPECT_FALSE(sees("Tap anywhere"));
    }
    // The gifts' names carry a one-point outline in their own colour.
    void expectBoldNames(std::initializer_list<int> tags) {
        for (const int tag : tags) {
            const eng::TextStyle& style = static_cast<eng::Text&>(node(tag, "layerPets")).style();
            // Width and colour are compared as one pair, so a failure prints both. The cast is
            // unchecked: the tags passed in must belong to text nodes.
            EXPECT_EQ(std::pair(style.outline, style.outlineColor), std::pair(1.f, style.color)) << "text " << tag;
        }
    }
    // Computed from the server's role at the moment of the call, so two calls before and after the
    // gifts show the gain.
    int teamPower() {
        int power = 0;
        server().withRole([&](server::Role& role) { power = server::teamOf(role).fightValue(); });
        return power;
    }
};

TEST_F(PetsJourney, TheVeteranWinsFavourAndHerTeamGrowsStronger) {
    enterAsVeteran();
    EXPECT_EQ(player().featureValueA, 6);
    const int power = teamPower();
    open();
    shot("pets");
    expectBoldNames({1304, 1302, 1305});
    tap(FavourTab);
    waitText("(LV1)");
    shot("favour");
    expectBoldNames({1298, 1299, 1300, 1301});
    tapNth(2, CellButton);
    EXPECT_EQ(textOf(Name), "Brynn");
    // The stage is tapped at its centre by position, the way a player would touch the pet.
    tapAt(node(FavourStage).worldBounds().centre());
    waitText("still shy");

    give(FirstFavourButton);
    // Not done through give(), because the coins message has to be seen before the celebration is
    // tapped away.
    tap(FirstFavourButton + 3);
    waitText("Received 2400 Coins");
    waitText("Tap anywhere");
    tapAt({100, 100});
    give(FirstFavourButton + 2, "favour-level");
    EXPECT_EQ(textOf(FavourLevel), "(LV3)");
    EXPECT_FALSE(all(GradeBox).empty());
    shot("favour-bond");
    tapNth(0, CellButton);
    EXPECT_EQ(textOf(LetterCount), "29");
    EXPECT_GT(teamPower(), power);
    // After the rewards the balances shown to the player must agree with those the server keeps.
    server().withRole([&](server::Role& role) {
        EXPECT_EQ(player().coins, role.profile().coins);
        EXPECT_EQ(player().premium, role.profile().premium);
    });

    tap(PetTab);
    waitText("Battle skill");
    tap(Back);
    waitGone("layerPets");
}

TEST_F(PetsJourney, ANewPlayerHatchesHerFirstEgg) {
    enterAsNewPlayer(Tutorial::Finished);
    // The level is written straight into the server's role and reported as a deed, and then set in
    // the game's own state too, so that both sides agree on 5 before the screen opens.
    server().withRole([](server::Role& role) {
        role.profile().level = 5;
        role.did(server::Deed::GainLevel);
    });
    player().level = 5;
    open();
    shot("pets-egg");
    tap(FavourTab);
    waitText("Favour opens at level");
    tapNth(1, CellButton);
    EXPECT_EQ(textOf(Name), "Ember Egg") << "a pet that is not owned cannot be selected";
    tap(FirstPetButton + 1);
    waitText("sold in the shop");
    // Both refusals above were given without a request to the server.
    EXPECT_EQ(requestCount(Command::FavourList) + requestCount(Command::PetInteract), 0);

    // The five snacks use up the stock and bring the pet to level 3. A picture is taken only after
    // a snack that ends in a celebration.
    for (int i = 0; i < 5; ++i) give(FirstPetButton, "pets-level");
    EXPECT_EQ(textOf(SnackCount), "0");
    EXPECT_EQ(textOf(PetLevel), "LV.3");
    EXPECT_EQ(textOf(Name), "Kit");
}

}  // namespace
