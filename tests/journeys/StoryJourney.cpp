/*
 * Follows the story scenes from their first picture to what comes after them: a dialogue to its
 * callback, the comic to role creation and the video to the login. Each scene is put in place
 * directly, over or instead of the hub that the veteran enters.
 */
#include "bridge/GameJniHelper.h"
#include "core/SceneMgr.h"
#include "data/ConstantsLoader.h"
#include "scripting/CgTextLayer.h"
#include "scripting/DialogueLayer.h"
#include "scripting/ImageScrollView.h"
#include "scripting/layerCartoon.h"
#include "tests/journeys/support/Journey.h"

namespace {

using Story = Journey;

TEST_F(Story, ADialogueShowsALineForEachTapAndThenCallsBack) {
    constexpr int ForestGate = 101, Line = 8;
    // Both arrays are indexed by a line's side, so side 0 uses name 6 with portrait 9999, and side
    // 1 name 7 with portrait 6666.
    constexpr std::array Names{6, 7}, Portraits{9999, 6666};
    enterAsVeteran();
    int over = 0;
    const auto play = [&](int id) {
        const auto dialogue = DialogueLayer::create(id);
        dialogue->setOverFun([&] { ++over; });
        waitFor("MainLayer")->addChild(dialogue, 1000);
    };

    play(ForestGate);
    for (const dic_data_dialogue* line : ConstantsLoader::dialogueConf(ForestGate)) {
        EXPECT_EQ(over, 0);
        shot("dialogue-" + std::to_string(line->side));
        EXPECT_EQ(textOf(Line, "DialogueLayer"), line->text);
        EXPECT_EQ(textOf(Names[line->side], "DialogueLayer"), line->speaker == "99" ? player().name : line->speaker);
        EXPECT_EQ(all(Portraits[line->side]).size(), 1u);
        tapAt({480, 300});
    }
    EXPECT_EQ(over, 1);

    // An id without lines must still call back, at once and with no tap, or whoever waits for the
    // end would hang.
    play(-1);
    EXPECT_EQ(over, 2);
    EXPECT_FALSE(shows("DialogueLayer"));
}

TEST_F(Story, TheComicLeadsThroughBothFightsToRoleCreation) {
    enterAsVeteran();
    SceneMgr::getInstance()->replace(layerCartoon::create());
    for (const char* lastRound : {"3", "2"}) {
        tap(ImageScrollView::EndButtonTag, "ImageScrollView");
        waitText(lastRound, 15);
        // The comma taps on every poll and yields only whether the next strip is showing.
        waitUntil([&] { return tapAt({480, 300}), shows("ImageScrollView"); }, "the next strip");
    }
    shot("comic");
    tap(ImageScrollView::EndButtonTag, "ImageScrollView");
    waitFor("layerNickName");
}

TEST_F(Story, TheIntroVideoIsFollowedByTheLogin) {
    enterAsVeteran();
    SceneMgr::getInstance()->replace(CgTextLayer::create());
    waitFor("layerAccount1");
    EXPECT_TRUE(GameJniHelper::gPlayVideoEnd);
}

}  // namespace
