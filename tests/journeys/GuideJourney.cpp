/*
 * Shows guide steps over a screen that counts touches, to tell which touches a step lets through
 * and how the chain of steps goes on, is resumed and ends. addRow() fills the shared guide table,
 * showStep() points the player at a row and shows it, and reachesScreen() taps and looks whether
 * the counter moved. SetUp enters the hub before it clears the table, so the tests on this fixture
 * work with rows of their own. The last two tests use the plain fixture for a new player's
 * tutorial.
 */
#include "data/DatabaseMgr.h"
#include "engine/services/KeyValueStore.h"
#include "guide/NewbieGuide.h"
#include "tests/journeys/support/Journey.h"
#include "ui/SkipButton.h"

namespace {

namespace tag {
enum { BubbleBox = 5 };
}

constexpr eng::Vec2 Target{300, 200}, Elsewhere{700, 400};

// A screen that counts the touches which reach it.
struct Counter : BaseLayer {
    bool onTouchBegan(const eng::Touch&) override { return ++touches; }
    int touches = 0;
};

// Walks through rows of its own, over a plain screen.
struct GuideJourney : Journey {
    void SetUp() override {
        enterAsVeteran();
        hub = waitFor("MainLayer");
        screen = hub->parent()->addChild(eng::make<Counter>(), 1);
        DatabaseMgr::Data_guide.clear();
    }

    static dic_data_guide& addRow(int id, TipsType type = TipsType::Above, const std::string& tips = "Tap here.") {
        // Takes up an existing row with the same id and resets just the fields set here; a rect
        // from an earlier call stays until the test changes it.
        dic_data_guide& row = DatabaseMgr::Data_guide[id];
        row.tips = tips;
        row.tipsType = static_cast<int>(type);
        row.point = "300,200";
        row.radius = 40;
        row.backStep = id - 1;
        return row;
    }

    void showStep(int id) {
        player().guideStep = id;
        player().showGuide(screen);
    }

    bool reachesScreen(eng::Vec2 point) {
        const int before = screen->touches;
        tapAt(point);
        return screen->touches > before;
    }

    // Reads the step saved for resuming, kept under a key per role; -1 means that nothing was
    // saved.
    int backStep() const { return eng::settings().getInt("GUIDE_BACKSTEP_ID_" + player().roleId, -1); }

    eng::Node* hub = nullptr;
    Counter* screen = nullptr;
};

TEST_F(GuideJourney, OnlyTheStepsSpotCanBeTouched) {
    addRow(2).rect = "0,0,5,5";
    showStep(2);
    EXPECT_FALSE(reachesScreen(Target)) << "the hole is not open yet";
    step(0.6f);
    EXPECT_TRUE(sees("Tap here."));
    EXPECT_TRUE(reachesScreen(Target));
    EXPECT_FALSE(reachesScreen(Elsewhere));
    EXPECT_TRUE(all(SkipButtonTag).empty());
    step(1);
    shot("guide");

    struct Case {
        const char* rect;
        int radius;
        bool targetPasses;
    };
    // The first rect spans 650 to 750 by 350 to 450, which holds Elsewhere but not Target. A rect
    // of three numbers, or -1 for both rect and radius, leaves both points open.
    for (const Case& test : {Case{"650,350,100,100", 40, false}, {"1,2,3", 40, true}, {"-1", -1, true}}) {
        dic_data_guide& row = addRow(2);
        row.rect = test.rect;
        row.radius = test.radius;
        showStep(2);
        step(0.6f);
        EXPECT_TRUE(reachesScreen(Elsewhere)) << test.rect;
        EXPECT_EQ(reachesScreen(Target), test.targetPasses) << test.rect;
    }

    int presses = 0;
    addRow(10, TipsType::Right).point = "1,1";
    player().guideStep = 10;
    // The point given here takes the place of the row's 1,1, and the press runs instead of the
    // touch going on to the screen.
    player().showGuide({.screen = screen, .point = {800, 20}, .press = [&] { ++presses; }});
    step(0.6f);
    EXPECT_FALSE(reachesScreen({800, 20}));
    EXPECT_EQ(presses, 1);
    const eng::Rect box = node(tag::BubbleBox, "NewbieGuide").worldBounds();
    EXPECT_EQ(eng::Vec2(box.right(), box.y), eng::Vec2(960, 0));

    addRow(12).layer = "FightLayer";
    showStep(12);
    // A row bound to the fight layer stays out of the way until fightingGuide(true); after that
    // the tip is still missing at 2.8 seconds and in force at 3.6.
    step(5);
    EXPECT_TRUE(reachesScreen(Elsewhere));
    NewbieGuide::getInstance()->fightingGuide(true);
    step(2.8f);
    EXPECT_FALSE(sees("Tap here."));
    step(0.8f);
    EXPECT_FALSE(reachesScreen(Elsewhere));
    EXPECT_TRUE(reachesScreen(Target));
}

TEST_F(GuideJourney, TheChainIsReportedResumedAndEnded) {
    addRow(3);
    addRow(4, TipsType::MessageBox, "Welcome, Commander.");
    addRow(5, TipsType::Drama, "publish/index_2.json").radius = -1;
    addRow(6, TipsType::Picture, "help");
    showStep(3);
    EXPECT_EQ(backStep(), 2);
    settle();

    player().showGuide(screen);
    EXPECT_EQ(backStep(), 2) << "step 4 waits for the server";
    settle();
    EXPECT_EQ(backStep(), 3);

    // The saved step 3 is taken up again, and guideStep ends one past it, at 4.
    player().showGuide({.screen = screen, .resume = true});
    EXPECT_EQ(player().guideStep, 4);
    player().showGuide(screen);
    tapText("OK", "MessageBoxTest");
    waitFor("TriggerMsgLayer")->removeFromParent();
    waitFor("TipPic");
    shot("help-picture");
    tapAt(Elsewhere);

    EXPECT_EQ(NewbieGuide::existingInstance(), nullptr);
    EXPECT_EQ(player().guideStep, 7);
    EXPECT_TRUE(reachesScreen(Elsewhere));
    settle();
    EXPECT_EQ(requestCount(Command::GuideStep), 7);
}

TEST_F(GuideJourney, AFeaturesGuideCanBeSkippedAndIsShownOnce) {
    screen->removeFromParent();
    for (const int id : {200, 201, 202}) addRow(id);
    player().guideStep = 200;
    ASSERT_TRUE(player().showGuide(hub));
    tap(SkipButtonTag);
    EXPECT_FALSE(shows("NewbieGuide"));
    EXPECT_EQ(player().guideStep, 203);

    // Setting the step back does not bring the guide up again, since a skipped guide counts as
    // shown.
    player().guideStep = 200;
    EXPECT_FALSE(player().showGuide(hub));
}

using NewPlayerJourney = Journey;

TEST_F(NewPlayerJourney, AFinishedTutorialStaysFinished) {
    enterAsNewPlayer(Tutorial::Finished);
    restart();
    enterAgain();
    EXPECT_EQ(player().level, 1);
    EXPECT_EQ(requestCount(Command::GuideStep), 0);
    EXPECT_FALSE(shows("NewbieGuide"));
}

TEST_F(NewPlayerJourney, ATutorialWithoutRowsEndsQuietly) {
    launch();
    // The rows must be gone before she enters, as entering is what would start the tutorial.
    DatabaseMgr::Data_guide.clear();
    enterAsNewPlayer();
    EXPECT_FALSE(player().guideShown);
    EXPECT_FALSE(shows("NewbieGuide") || shows("Toast"));
}

}  // namespace
