/*
 * Checks how the music and effect switches are stored, read back and applied to playing sounds. A
 * call of launch() imitates a program start: it destroys the singletons, loads the stored tables
 * and lets the audio manager take its switches from them. The settings outlive that call, so a
 * test can write a record first and then launch.
 */
#include "core/AudioMgr.h"

#include <gtest/gtest.h>

#include "engine/services/KeyValueStore.h"
#include "tests/support/Sounds.h"

namespace {

using eng::audio::playingEffects;
using eng::audio::playingMusic;

struct AudioMgrTest : testing::Test {
    ~AudioMgrTest() override {
        Singletons::destroyAll();
        eng::closeSettings();
    }

    static AudioMgr& launch() {
        Singletons::destroyAll();
        StoreMgr::getInstance()->loadDatabase();
        AudioMgr::getInstance()->initAudioConfig();
        return *AudioMgr::getInstance();
    }

    Sounds sounds;
};

TEST_F(AudioMgrTest, TheSwitchesAreStoredWhenTheyChange) {
    launch().setOpen(true, AudioType::Music);
    // Music is on by default, so switching it on changes nothing and writes nothing.
    EXPECT_EQ(eng::settings().getString("table.info.name"), "");
    launch().setOpen(false, AudioType::Music);
    EXPECT_EQ(eng::settings().getString("table.info.name"), "audioconfig?");
    EXPECT_EQ(eng::settings().getString("table.data.name"), "0;1;?");
}

TEST_F(AudioMgrTest, ReadsWhatIsThereOfAStoredRecord) {
    // A text holds music, then effects. A field that is missing from a record reads as off, while
    // a key without a text leaves both switches on. If a key occurs twice, its first text counts.
    const std::tuple<const char*, const char*, bool, bool> cases[] = {
        {"audioconfig?", "0;1;?", false, true},
        {"audioconfig?", "1;?", true, false},
        {"other?audioconfig?", "0;0;?", true, true},
        {"audioconfig?audioconfig?", "0;0;?1;1;?", false, false},
    };
    for (const auto& [keys, texts, music, effects] : cases) {
        eng::settings().setString("table.info.name", keys);
        eng::settings().setString("table.data.name", texts);
        const AudioMgr& audio = launch();
        EXPECT_EQ(audio.isOpen(AudioType::Music), music) << keys << texts;
        EXPECT_EQ(audio.isOpen(AudioType::Effect), effects) << keys << texts;
    }
}

TEST_F(AudioMgrTest, MusicFollowsItsSwitchAndTheLifeCycle) {
    AudioMgr& audio = launch();
    audio.play("a.mp3", AudioType::Music);
    // The name "1" does not replace a.mp3, which is the track that returns from the background.
    audio.play("1", AudioType::Music);
    audio.audioDidEnterBackground();
    EXPECT_EQ(playingMusic(), "");
    audio.audioWillEnterForeground();
    EXPECT_EQ(playingMusic(), "a.mp3");

    // Switching music off forgets the current track, so switching it on again stays silent. A
    // track asked for while the switch is off is remembered instead, and starts once it is on.
    audio.setOpen(false, AudioType::Music);
    audio.setOpen(true, AudioType::Music);
    EXPECT_EQ(playingMusic(), "");

    audio.setOpen(false, AudioType::Music);
    audio.play("b.mp3", AudioType::Music);
    audio.audioDidEnterBackground();
    audio.audioWillEnterForeground();
    EXPECT_EQ(playingMusic(), "");
    audio.setOpen(true, AudioType::Music);
    EXPECT_EQ(playingMusic(), "b.mp3");
}

TEST_F(AudioMgrTest, EffectsFollowTheirSwitch) {
    AudioMgr& audio = launch();
    audio.play("a.mp3", AudioType::Effect);
    audio.setOpen(false, AudioType::Effect);
    // An effect asked for while the switch is off is lost. The one started before counts again
    // afterwards, and stopping it by name leaves none.
    audio.play("b.mp3", AudioType::Effect);
    EXPECT_EQ(playingEffects(), 0);
    audio.setOpen(true, AudioType::Effect);
    EXPECT_EQ(playingEffects(), 1);
    audio.stop("a.mp3");
    EXPECT_EQ(playingEffects(), 0);
}

}  // namespace
