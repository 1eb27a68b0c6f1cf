/*
 * Drives the game's widgets through a small scene with simulated touches and time steps, then
 * checks what they show, report or keep. The tests build widgets under scene(), act through
 * helpers of the fixture such as tap, swipe and step, or through the director's own touch calls,
 * and read node state back. Widgets is the plain fixture under another name; Grid adds a filled
 * list for the two scrolling tests. Time passes for a widget when a test steps it, so an
 * expectation about a moving widget depends on the seconds stepped before it.
 */
#include "engine/render/Renderer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/LoadingBar.h"
#include "tests/src/ui/KitTest.h"
#include "ui/widgets/BroadcastMsg.h"
#include "ui/widgets/CircleItems.h"
#include "ui/widgets/CustomLoadingBar.h"
#include "ui/widgets/ListViewExpand.h"
#include "ui/widgets/LoadingBarAction.h"
#include "ui/widgets/MyTimer.h"
#include "ui/widgets/MyTipsNode.h"
#include "ui/widgets/SpiritBose.h"
#include "ui/widgets/TabButton.h"

namespace {

using testing::ElementsAre;
using Widgets = KitTest;

TEST_F(Widgets, TabsSwitchPagesAndIgnoreTheFocusedOne) {
    for (const int tag : {1, 2}) {
        scene().addChild(eng::Button::create("kit_tab.png"), 0, tag)->setPosition({tag * 200, 100});
    }
    // The badge hangs from the second tab and must be hidden once that tab has been chosen.
    eng::Node* badge = scene().get(2).addChild(eng::Node::create());
    std::vector<int> selected;
    TabButton* tabs = TabButton::attach(scene(), {1, 2}, [&](int index) { selected.push_back(index); });
    eng::Node* host = scene().addChild(eng::Node::create());
    tabs->switchPages(*host, [](int index) { return eng::Text::create(std::to_string(index)); });
    tabs->select(0);
    tap(scene().get(1));
    // Starts on the second tab at (400, 100) but lets go 200 above it, so this must not count as a
    // tap and the focus stays at index 0.
    swipe({400, 100}, {400, 300});
    EXPECT_EQ(tabs->focusedIndex(), 0);
    tap(scene().get(2));
    // Tags 1 and 2 are reported as indices 0 and 1. There is a single 0 although the first tab is
    // both selected by code and tapped.
    EXPECT_THAT(selected, ElementsAre(0, 1));
    EXPECT_THAT(shown(*host), ElementsAre("1"));
    EXPECT_FALSE(badge->isVisible());
    EXPECT_FALSE(scene().get<eng::Widget>(1).isFocused());
}

struct Grid : KitTest {
    void SetUp() override {
        KitTest::SetUp();
        list = scene().addChild(eng::ListView::create({300, 200}));
        // 23 cells in 3 columns make 7 full rows and one of 2, so the list holds 8 items: rows,
        // not cells.
        grid = scene().addChild(ListViewExpand::create(list, 3, 23, eng::Panel::create({100, 100}),
                                                       [](int index, eng::Widget& cell) { cell.setUserData(index); }));
    }
    eng::Sprite& bar() const { return grid->getScrollBar()->bar(); }

    eng::ListView* list = nullptr;
    ListViewExpand* grid = nullptr;
};

TEST_F(Grid, FillsRowsAndKeepsItsPlaceOnlyWhenRefreshed) {
    EXPECT_EQ(list->itemCount(), 8);
    EXPECT_EQ(*grid->getLayoutForItem(22)->userData<int>(), 22);
    // Cell 4 is the second cell of the second row. The first row takes the upper half of the 200
    // high view, which leaves y = 0 for this one.
    EXPECT_EQ(grid->getLayoutForItem(4)->worldBounds(), (eng::Rect{100, 0, 100, 100}));
    // Valid indices end at 22; asking for one past the end gives null.
    EXPECT_FALSE(grid->getLayoutForItem(23));

    list->jumpToPercent(50);
    // A refresh keeps the scroll position even though the content grows from 8 rows to 20. The
    // reload below changes to 2 columns, which makes 30 rows, and goes back to the top.
    grid->refreshView(60);
    EXPECT_NEAR(list->percent(), 50, 0.1);
    grid->reloadView(60, 2);
    EXPECT_EQ(list->itemCount(), 30);
    EXPECT_NEAR(list->percent(), 0, 0.1);
    // With no cells there is nothing to scroll, and the bar is scaled flat.
    grid->refreshView(0);
    EXPECT_EQ(bar().scaleY(), 0);
}

TEST_F(Grid, BarFollowsTheFingerShrinksPastTheEndAndFades) {
    EXPECT_EQ(bar().opacity(), 0);
    grid->setScrollBarPoint(20);
    eng::director().touchDown({150, 100});
    eng::director().touchMove({150, 400});
    // The finger is still down, so two seconds without movement must not fade the bar.
    step(2);
    EXPECT_EQ(bar().opacity(), 255);
    // The margin of 20 at both ends leaves a track of 160. The view shows 200 of 800, so the bar
    // is 40 high and has 120 to travel. The finger has scrolled 300 of the possible 600, half the
    // way, which puts the bar's top at 180 - 60 = 120 and its foot at 80.
    EXPECT_EQ(bar().bounds(), (eng::Rect{297, 80, 6, 40}));

    // Now the finger is 100 below where it began, which pulls the list past its start. The bar
    // gets shorter while its top stays at the track's end, 200 - 20 = 180.
    eng::director().touchMove({150, 0});
    EXPECT_LT(bar().height(), 40);
    EXPECT_NEAR(bar().bounds().top(), 180, 0.01);
    eng::director().touchUp({150, 0});
    step(3);
    EXPECT_EQ(bar().opacity(), 0);
}

TEST_F(Widgets, TimerStepsAtOnceAndCallsBackASecondAfterItsLastValue) {
    int ends = 0;
    const auto count = [&](eng::Text&) { ++ends; };
    const auto down = MyTimer::create(3, &scene(), count);
    MyTimer::create(3, &scene(), count, nullptr, TimerType::Seconds, TimerCount::Up);
    MyTimer::create(0, &scene(), count, nullptr, TimerType::Minutes);
    // The first step is taken on creation: 3 counting down already shows 2, and counting up
    // already shows 1. A timer of 0 stays at zero.
    EXPECT_THAT(shown(scene()), ElementsAre("0:00:02", "1", "0:00"));
    step(2.5f);
    EXPECT_THAT(shown(scene()), ElementsAre("0:00:00", "3", "0:00"));
    // The last values came after two seconds, but the callback is due a full second later, at
    // three.
    EXPECT_EQ(ends, 0);
    step(3);
    // Just the two timers of 3 seconds have called back; the one created with 0 does not.
    EXPECT_EQ(ends, 2);

    down->setCountDown(3725);
    // 3725 is 1 hour, 2 minutes and 5 seconds. Setting a new time shows it whole, without the step
    // that creation takes. With a day more, 90125 gives the 1:01:02:05 below.
    EXPECT_THAT(shown(*down), ElementsAre("1:02:05"));
    step(1);
    EXPECT_EQ(down->getSecondTime(), 3724);
    EXPECT_EQ(MyTimer::format(90125, TimerType::Days), "1:01:02:05");
}

TEST_F(Widgets, KeeperClearsOnlyTheDotsItHasSet) {
    const auto kept = eng::Node::create();
    const auto other = eng::Node::create();
    const auto keeper = MyTipsNode::create(kept);
    keeper->pushBack(kept);
    MyTipsNode::addRedTag(other);
    MyTipsNode::addRedTag(other);
    // This node was never given to the keeper, so neither this call nor removeAllTips may take its
    // dot. It has one dot, not two, because a second addRedTag adds nothing.
    keeper->removeTips(other);
    keeper->removeAllTips();
    EXPECT_TRUE(kept->children().empty());
    EXPECT_EQ(other->children().size(), 1u);
}

TEST_F(Widgets, CroppedBarsShareOneDrawCall) {
    for (int i = 0; i < 60; ++i) {
        CustomLoadingBar* bar = scene().addChild(CustomLoadingBar::create("kit_bar_green.png"));
        bar->setPosition({100 + i % 2 * 200, 10 + i / 2 * 18});
        // Bars in the left column fill from the left and those in the right column from the right,
        // so cropping on both sides is covered.
        bar->setDirection(i % 2 == 1);
        bar->runAction(LoadingBarAction::create(0.1f, 50));
    }
    step(0.2f);
    // Compares with a spot at x = 900, where no bar stands.
    const auto filled = [](float x) { return pixel({x, 10}) != pixel({900, 10}); };
    // At 50 percent the fill ends at the bar's middle, x = 100 or 300. Probing 10 to either side
    // in the first row shows which half is filled.
    EXPECT_THAT((std::array{filled(90), filled(110), filled(290), filled(310)}), ElementsAre(true, false, false, true));
    EXPECT_EQ(eng::director().renderer().drawCalls(), 1);
}

TEST_F(Widgets, BarActionCarriesItsRiderAndHidesItAtTheEnd) {
    eng::LoadingBar* bar = scene().addChild(eng::make<eng::LoadingBar>());
    bar->setSize({200, 10});
    const eng::Node* rider = bar->addChild(eng::Node::create());
    bar->runAction(LoadingBarAction::create(1, 1));
    step(0.5f);
    EXPECT_EQ(bar->percent(), 50);
    // The action moves the bar's child along with the fill: 50 percent of a width of 200 is 100.
    // The child is not named to the action.
    EXPECT_EQ(rider->x(), 100);
    EXPECT_TRUE(rider->isVisible());
    step(0.6f);
    EXPECT_FALSE(rider->isVisible());
}

TEST_F(Widgets, MarqueeCopiesKeepFollowingEachOther) {
    scene().addChild(BroadcastMsg::create())->setdatas("Hi", 0, {100, 20}, {50, 50});
    const eng::Node& first = scene().get(1102);
    const eng::Node& second = scene().get(1103);
    step(1);
    // The first copy is now to the right of the second, by the second's width and a gap of 50.
    EXPECT_NEAR(first.x() - second.x(), second.width() + 50, 1.5);
}

struct Plate : CircleItemNode {
    explicit Plate(int key) { SetKey(key); }
    // Gives the ring a plate size without needing a picture.
    eng::Size getContentSize() const override { return {300, 200}; }
};

TEST_F(Widgets, CarouselGoesRoundBothWaysAndReportsOnlyFrontTaps) {
    constexpr eng::Vec2 OnFront{450, 150};
    for (const int count : {2, 4, 7}) {
        SCOPED_TRACE(count);
        // Takes the ring of the last count away, so that it cannot receive this round's touches.
        scene().removeAllChildren();
        CircleItems::Items plates;
        for (int key = 0; key < count; ++key) plates.emplace_back(eng::make<Plate>(key));
        std::vector<int> taps;
        const auto onTap = [&](CircleItemNode& item) { taps.push_back(item.GetKey()); };
        CircleItems* ring = scene().addChild(CircleItems::create({300, 100}, 200, 20, plates, onTap));
        // One turn more than there are plates, to pass the point where the ring closes. With 2
        // plates the front keys are 1, 0, 1.
        for (int turn = 1; turn <= count + 1; ++turn) {
            swipe(OnFront, OnFront - eng::Vec2(31, 0));
            // Comes while the swipe's turn has had no time to run. The two together must move the
            // ring by one plate, not two.
            ring->sliding(SlidingType::Right);
            step(1.6f);
            EXPECT_EQ(ring->frontItem()->GetKey(), turn % count);
        }
        // Lies beside the front plate and must not be reported. The ring stands at key 1 here, and
        // the swipe to the right brings back key 0, hence 1, 0.
        tap({110, 110});
        tap(OnFront);
        swipe(OnFront, OnFront + eng::Vec2(31, 0));
        step(1.6f);
        tap(OnFront);
        EXPECT_THAT(taps, ElementsAre(1, 0));
    }
}

TEST_F(Widgets, GuideFigureTellsATapFromADragAndRemembersHerPlace) {
    // Static, so that the callback can use it without capturing anything that ends with the test.
    // It is set to 0 below because it keeps its value if the test runs again in the same process.
    static int taps;
    taps = 0;
    SpiritBose::addClickCallback([](int click) { taps += click == SpiritBose::Tapped; });
    const eng::Node* figure = scene().addChild(SpiritBose::create())->getArmature();
    // Only one of the two counts as a tap, so the limit between tap and drag lies from 15 to 25.
    // The position is read anew each time because a drag moves the figure.
    for (const float distance : {15, 25}) swipe(figure->position(), figure->position() + eng::Vec2(distance, 0));
    EXPECT_EQ(taps, 1);
    swipe(figure->position(), {0, 576});
    scene().removeAllChildren();
    // The drag aimed at the corner (0, 576) but the figure is held inside it. The new figure
    // starts there although the old one is gone, so the place outlives the node.
    EXPECT_EQ(SpiritBose::create()->getArmature()->position(), eng::Vec2(10, 546));
}

}  // namespace
