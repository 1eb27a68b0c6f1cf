#include <gmock/gmock.h>

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/base/Tasks.h"
#include "tests/support/Sounds.h"

namespace eng::audio {
namespace {

TEST(Audio, PlaysPausesAndStopsWithoutADevice) {
    const Sounds sounds;
    playMusic("a.mp3");
    pauseMusic();
    EXPECT_EQ(playingMusic(), "");
    playMusic("b.mp3");
    EXPECT_EQ(playingMusic(), "b.mp3");

    const EffectId first = playEffect("a.mp3");
    stopEffect(first);
    playEffect("a.mp3");
    stopEffect(first);  // its channel now plays the second
    EXPECT_EQ(playingEffects(), 1);
    pauseAllEffects();
    EXPECT_EQ(playingEffects(), 0);
    resumeAllEffects();
    EXPECT_EQ(playingEffects(), 1);
}

TEST(Audio, ReportsSoundsThatAreMissingOrBroken) {
    const Sounds sounds;
    sounds.folder.write("broken.mp3", "no sound at all, only some text");
    forgetMissing();
    EXPECT_EQ(playEffect("absent.mp3"), NoEffect);
    playMusic("broken.mp3");
    EXPECT_EQ(playingMusic(), "");
    EXPECT_THAT(missingNames(), testing::ElementsAre("absent.mp3", "broken.mp3"));
}

TEST(Audio, AnEffectReadInTheBackgroundPlaysOnceTheFileHasGone) {
    const Sounds sounds;
    forgetMissing();
    for (const char* file : {"a.mp3", "absent.mp3"}) preloadEffectInBackground(file);
    while (PendingWork::any()) runMainThreadTasks();
    std::filesystem::remove(sounds.folder.path() / "a.mp3");
    EXPECT_NE(playEffect("a.mp3"), NoEffect);
    EXPECT_EQ(playEffect("absent.mp3"), NoEffect);
    EXPECT_THAT(missingNames(), testing::ElementsAre("absent.mp3")) << "reported once";
}

}  // namespace
}  // namespace eng::audio
