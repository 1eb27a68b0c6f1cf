/*
 * Drives popups, toasts and message boxes through touches and stepped time, and checks who hears a
 * touch, when a window leaves and what it leaves behind. Counting the scene's children shows
 * whether the masks go along with their windows. Weak references tell whether a window was
 * destroyed, while a strong one keeps a closed window readable.
 */
#include "data/MajorInfo.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Text.h"
#include "tests/src/ui/KitTest.h"
#include "ui/popups/MessageBoxTest.h"
#include "ui/popups/PopupWindows.h"
#include "ui/popups/Toast.h"
#include "ui/popups/UserGradeEffect.h"

namespace {

using eng::TouchPhase;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using Popups = KitTest;

constexpr int OkTag = 26;
constexpr int CancelTag = 27;
constexpr eng::Vec2 Inside{480, 320};
constexpr eng::Vec2 Outside{20, 20};
// A little longer than the animation, so that stepping it lands past the end in spite of rounding
// to frames.
constexpr float Animation = PopupWindows::AnimationTime + 0.05f;

struct Sample : PopupWindows, PopupWindowsCreator<Sample> {
    void loadSource() override {
        loadPanel("quorvel_common_3.ExportJson", [this](eng::Widget&) { ++taps; });
    }
    int taps = 0;
};

TEST_F(Popups, IgnoreCallsAndTouchesWhileTheyComeAndGo) {
    // A strong reference, because taps is read and the popup outlives its place in the scene.
    const eng::Ref<Sample> popup = Sample::open(&scene());
    // Comes during the opening and must be ignored, or the tap below would find no popup.
    popup->quit();
    step(2 * Animation);
    tap(popup->get(OkTag));
    ASSERT_EQ(popup->taps, 1);

    popup->quit();
    step(0.1f);
    // The popup is already closing: neither this tap nor the call of show may reach it, so the
    // count stays at 1.
    tap(popup->get(OkTag));
    popup->show();
    EXPECT_EQ(popup->taps, 1);
    EXPECT_TRUE(popup->parent());
    step(Animation);
    EXPECT_TRUE(scene().children().empty());
}

TEST_F(Popups, CloseWhenATouchEndsOutsideThePanel) {
    const eng::Weak<Sample> popup = Sample::open(&scene());
    step(Animation);
    // Where the touch ends decides: this one begins outside and ends inside, so the popup stays,
    // and the next one does the opposite.
    swipe(Outside, Inside);
    step(Animation);
    ASSERT_TRUE(popup);
    swipe(Inside, Outside);
    step(Animation);
    EXPECT_FALSE(popup);
}

TEST_F(Popups, HideWithTheirOwnMaskAndComeBack) {
    Sample::open(&scene());
    const eng::Weak<eng::Node> firstMask = scene().child(PopupWindows::MaskTag);
    Sample* popup = Sample::popupCreate(&scene(), enum_layer_ani::FromRight, 0, true);
    // One window width to the right, so it starts just off the screen.
    EXPECT_EQ(popup->x(), 960);
    popup->show();
    step(Animation);
    popup->hide();
    step(Animation);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_TRUE(firstMask);
    // The first popup, its mask and the hidden second popup remain; the second mask has gone.
    // Removing the second popup later takes its new mask along and leaves 2.
    EXPECT_EQ(scene().children().size(), 3u);

    popup->show();
    step(Animation);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_NEAR(popup->x(), 0, 0.01);
    popup->removeFromParent();
    EXPECT_EQ(scene().children().size(), 2u);
}

TEST_F(Popups, ToastReplacesTheLastAndOutlivesItsScene) {
    Toast::getInstence()->showToast("First", 1);
    step(0.8f);
    Toast::getInstence()->showToast("Second", 1);
    eng::director().replaceScene(eng::Scene::create());
    // The second toast is now 0.8 seconds old and still on show; at 1.1 it is past its 1 second
    // and gone.
    step(0.8f);
    EXPECT_THAT(shown(scene()), testing::AllOf(Contains("Second"), Not(Contains("First"))));
    step(0.3f);
    EXPECT_FALSE(scene().child(Toast::Tag));
}

TEST_F(Popups, ConfirmBoxIsModalAndClosesOnlyOnATap) {
    bool reachedScreen = false;
    scene().addChild(eng::Panel::create(eng::windowSize()))->onTap([&](eng::Widget&) { reachedScreen = true; });
    std::vector<TouchPhase> heard;
    MessageBoxTest::ShowMessage("Sure?", &scene(), MessageBoxTestType::Question,
                                [&](eng::Widget&, TouchPhase phase) { heard.push_back(phase); });
    tap(Outside);
    swipe(scene().get(OkTag).worldBounds().centre(), Outside);
    tap(scene().get(CancelTag));
    // The tap outside adds nothing, and the swipe off the button adds these three. The tap on the
    // other button closes the box without being reported here.
    EXPECT_THAT(heard, ElementsAre(TouchPhase::Began, TouchPhase::Moved, TouchPhase::Cancelled));
    EXPECT_FALSE(reachedScreen);
    EXPECT_FALSE(scene().child(MessageBoxTest::Tag));

    int answers = 0;
    MessageBoxTest::tell(&scene(), "Done", [&] { ++answers; });
    tap(scene().get(36));
    EXPECT_EQ(answers, 1);
}

TEST_F(Popups, LevelUpShowsTheNewLimitsAndWaitsBeforeItCloses) {
    // Set before the popup is created, which shows the step from 24 to 25.
    MajorInfo::getInstance()->level = 25;
    const eng::Weak<UserGradeEffect> popup = scene().addChild(UserGradeEffect::create());
    step(1.9f);
    // At 1.9 seconds the tap comes too early and is ignored; the same tap at 2.1 closes the popup.
    tap(Inside);
    step(0.2f);
    ASSERT_TRUE(popup);
    EXPECT_THAT(shown(*popup), testing::IsSupersetOf({"24", "25", "3", "New formation position"}));
    tap(Inside);
    EXPECT_TRUE(scene().children().empty());
}

}  // namespace
