#include <gmock/gmock.h>

#include <filesystem>
#include <span>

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

TEST(Audio, ASoundThatTheMixerCannotConvertSoundlyIsBrokenForEffectsAndMusicAlike) {
    const Sounds sounds;
    std::string adpcm = Sounds::waveFile(22050, 1, 4096);
    adpcm[20] = 2;
    const std::pair<const char*, std::string> refused[] = {
        {"slow.wav", Sounds::waveFile(1, 1, 12 << 10)},     // its conversion's size overflowed in the mixer
        {"crowded.wav", Sounds::waveFile(44100, 3, 4096)},  // more channels than stereo
        {"shrill.wav", Sounds::waveFile(384000, 1, 4096)},  // above any rate that is recorded
        {"adpcm.wav", adpcm},                               // compressed samples, whose size the header cannot tell
        {"long.wav", Sounds::waveFile(8000, 1, 2 << 20)},   // an effect of some 100 MB once converted
    };
    for (const auto& [file, bytes] : refused) {
        sounds.folder.write(file, bytes);
        forgetMissing();
        EXPECT_EQ(playEffect(file), NoEffect) << file;
        EXPECT_THAT(missingNames(), testing::ElementsAre(file));
    }
    for (const auto& [file, bytes] : std::span(refused).first(4)) {
        playMusic(file);
        EXPECT_EQ(playingMusic(), "") << file;
    }
    // The long one streams as music; the first sounds still play.
    playMusic("long.wav");
    EXPECT_EQ(playingMusic(), "long.wav");
    EXPECT_NE(playEffect("a.mp3"), NoEffect);

    // Chunks that say two things, of which the check could see one and the mixer the other, which takes the first of
    // each kind: each file alone would pass.
    const auto riff = [](const std::string& chunks) {
        const auto size = static_cast<uint32_t>(4 + chunks.size());
        std::string header = "RIFF";
        for (int i = 0; i < 4; ++i) header += static_cast<char>(size >> 8 * i);
        return header + "WAVE" + chunks;
    };
    constexpr size_t HeaderBytes = 12, FormatBytes = 24;
    const auto chunksOf = [&](uint32_t rate, uint32_t bytes) {
        return Sounds::waveFile(rate, 1, bytes).substr(HeaderBytes);
    };
    const std::pair<const char*, std::string> ambiguous[] = {
        {"two formats.wav", riff(chunksOf(8000, 0).substr(0, FormatBytes) + chunksOf(44100, 2 << 20))},
        {"two data.wav", riff(chunksOf(8000, 2 << 20) + chunksOf(8000, 100).substr(FormatBytes))},
    };
    for (const auto& [file, bytes] : ambiguous) {
        sounds.folder.write(file, bytes);
        forgetMissing();
        EXPECT_EQ(playEffect(file), NoEffect) << file;
        EXPECT_THAT(missingNames(), testing::ElementsAre(file));
    }

    // So are two Ogg streams one after the other, each of which plays alone: the mixer goes on into the second, whose
    // rate and length the check never read.
    sounds.folder.write("one.ogg", sounds.oggFile(22050, 2205));
    EXPECT_NE(playEffect("one.ogg"), NoEffect);
    sounds.folder.write("two.ogg", sounds.oggFile(22050, 2205) + sounds.oggFile(8000, 800));
    forgetMissing();
    EXPECT_EQ(playEffect("two.ogg"), NoEffect);
    playMusic("two.ogg");
    EXPECT_EQ(playingMusic(), "");
    EXPECT_THAT(missingNames(), testing::ElementsAre("two.ogg"));

    // An effect's length is what its packets can give, not what a page claims: here one that the decoder passes over,
    // for its checksum, put after the stream's last page, where the length is read.
    constexpr std::string_view ClaimsOneFrame("OggS\0\0\x01\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 27);
    sounds.folder.write("understated.ogg", sounds.oggFile(8000, 2 << 20) + std::string(ClaimsOneFrame));
    forgetMissing();
    EXPECT_EQ(playEffect("understated.ogg"), NoEffect);
    EXPECT_THAT(missingNames(), testing::ElementsAre("understated.ogg"));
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
