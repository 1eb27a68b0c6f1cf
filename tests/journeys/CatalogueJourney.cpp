/*
 * Walks through the catalogue of heroines as a new player: the tallies of owned cards, the figure
 * view with its swipes, the healers' filter and the VIP rule for cards not yet owned. open() waits
 * for the hub's card list before it adds the catalogue, and view() goes on from there to a single
 * figure. Vertical swipes step through the figure's frames, and a sideways swipe changes its
 * movement.
 */
#include <algorithm>

#include "engine/app/Director.h"
#include "engine/armature/Armature.h"
#include "heroines/catalogue/TuJianLayer.h"
#include "tests/journeys/support/Journey.h"

namespace {

enum { Back = 60, Count = 62, Healers = 68, Box = 108, Close = 109, Name = 235, HealthBonus = 500, HealthCount = 520 };
constexpr const char* Catalogue = "TuJianLayer";
constexpr const char* View = "FigureView";

struct CatalogueJourney : Journey {
    // Over the hub, once its list of cards is in: a reply that comes while the catalogue is on top is not the hub's.
    void open() {
        const auto owned = [](const auto& card) { return card.second.owned; };
        waitUntil([&] { return std::ranges::any_of(player().cards, owned); }, "the hub's list of cards");
        eng::director().runningScene()->addChild(TuJianLayer::create());
    }

    eng::Armature& view(const std::string& name) {
        tapText(name, Catalogue);
        waitFor(View);
        step(0.4f);
        // The figure is the child added last to the box. Casting to a reference throws if it is
        // anything else, instead of handing back null.
        return dynamic_cast<eng::Armature&>(*node(Box, View).children().back());
    }

    void swipe(eng::Vec2 by) { drag({480, 288}, eng::Vec2(480, 288) + by); }
};

TEST_F(CatalogueJourney, TalliesWhatIsOwnedAndShowsOnlyThatBelowVipFive) {
    enterAsNewPlayer(Tutorial::Finished);
    // Rank 2 is set on the client's card before the catalogue is built, as the figure is then
    // swiped between frames 1 and 2.
    player().cards.at(1).rank = 2;
    open();
    EXPECT_EQ(textOf(Count, Catalogue), "2/20");
    EXPECT_EQ(textOf(HealthBonus, Catalogue), "+240");
    EXPECT_EQ(textOf(HealthCount, Catalogue), "2/3");
    shot("catalogue");

    eng::Armature& figure = view("Aria");
    shot("catalogue-figure");
    // Each pair is a swipe and the frame expected after it. The second {0, 80} finds frame 1
    // already showing and must stay there, and the sideways swipe must leave the frame at 2.
    const std::pair<eng::Vec2, int> swipes[] = {{{0, -80}, 2}, {{0, 80}, 1}, {{0, 80}, 1}, {{0, -80}, 2}, {{80, 0}, 2}};
    for (const auto& [by, frame] : swipes) {
        swipe(by);
        EXPECT_EQ(figure.currentFrame(), frame);
    }
    EXPECT_EQ(figure.movementName(), "Animation2");
    tapAt({480, 288});
    waitGone(View);

    tap(Healers, Catalogue);
    EXPECT_EQ(all(Name, Catalogue).size(), 4u);
    // The filter narrows the names to four but not the tally, which still counts the whole
    // catalogue.
    EXPECT_EQ(textOf(Count, Catalogue), "2/20");
    tapText("Willow", Catalogue);
    waitText("You have not met her yet. VIP 5 can preview everyone.");

    // Raised on the client alone, which is enough for the preview. Willow is still not owned.
    player().vip = 5;
    eng::Armature& preview = view("Willow");
    EXPECT_EQ(preview.currentFrame(), 1);
    swipe({0, -80});
    EXPECT_EQ(preview.currentFrame(), 2);
    tap(Close, View);
    waitGone(View);
    tap(Back, Catalogue);
    waitGone(Catalogue);
}

}  // namespace
