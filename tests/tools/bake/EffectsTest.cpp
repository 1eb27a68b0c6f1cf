/*
 * Checks baked sounds by decoding them and measuring pitch, silence, loudness and length, and
 * checks how particle rows combine with their presets. The sound tests pass table rows to bake(),
 * which gives the error text, and then decode a file by its name in the package. The particle test
 * does the same with a table and a helper of its own.
 */
#include <sndfile.h>

#include "Workshop.h"
#include "kinds/Kinds.h"
#include "sound/Synth.h"

namespace bake {
namespace {

using testing::HasSubstr;

class BakerSounds : public testing::Test {
protected:
    // A plain tone rises through zero once in a period, which hertzAround relies on.
    BakerSounds() { shop.write("instruments.csv", "name,partials,sustain,release\nsine,1,1,0.01"); }

    std::string bake(const std::string& rows) {
        shop.write("sounds.csv", "name,instrument,step,notes,loop\n" + rows);
        return shop.errors();
    }

    std::vector<float> decode(const std::string& name) {
        SF_INFO format{};
        SNDFILE* file = sf_open((shop.options.package / name).c_str(), SFM_READ, &format);
        // Room for one float a frame, which is right for a file with one channel.
        std::vector<float> samples(format.frames);
        sf_read_float(file, samples.data(), format.frames);
        sf_close(file);
        return samples;
    }

    // Counts the upward zero crossings in a fifth of a second around the given time and multiplies
    // by 5. The result moves in steps of 5, so 88 crossings give 440 and the tests allow 6 either
    // way. The whole window must lie within the sound, otherwise at() throws.
    static double hertzAround(const std::vector<float>& samples, double seconds) {
        constexpr int Window = SampleRate / 5;
        const int first = int(seconds * SampleRate) - Window / 2;
        int rises = 0;
        for (int at = first; at < first + Window; ++at) rises += samples.at(at) < 0 && samples.at(at + 1) >= 0;
        return rises * 5;
    }

    Workshop shop{{planSounds}};
};

TEST_F(BakerSounds, NotesSoundAtTheirPitchAndTimeUnderEveryName) {
    // With steps of 0.25 seconds, A4 lasts until 0.5, the rest until 1.0 and C#5 until 1.5; the
    // bar line takes no time. The second row gives the same sound two more names, and one of those
    // is decoded below.
    ASSERT_EQ(bake("a.ogg,sine,0.25,A4:2 | -:2 C#5:2\nb{1..2}.ogg,=a.ogg"), "");
    const auto samples = decode("b2.ogg");
    EXPECT_NEAR(hertzAround(samples, 0.3), 440, 6);
    EXPECT_NEAR(samples.at(int(0.85 * SampleRate)), 0, 0.002);
    EXPECT_NEAR(hertzAround(samples, 1.3), 554, 6);
    EXPECT_NEAR(std::ranges::max(samples), 0.35, 0.05);
}

TEST_F(BakerSounds, ALoopIsExactlyAsLongAsItsLongestVoiceAndRepeatsTheOthers) {
    // The first voice is a rest of 2 seconds and sets the length. The row without a name adds a
    // second voice that lasts 1 second, so its A3 sounds again from 1.0 to 1.5, where it is
    // measured.
    ASSERT_EQ(bake("a.ogg,sine,1,-:2,yes\n,sine,0.5,A3 -"), "");
    const auto samples = decode("a.ogg");
    EXPECT_EQ(samples.size(), 2u * SampleRate);
    EXPECT_NEAR(hertzAround(samples, 1.3), 220, 6);
}

TEST_F(BakerSounds, MistakesNameTheirRow) {
    // These cover a note, an octave, a length and a step that are not valid, an unknown
    // instrument, a voice with no sound before it and a copy of a sound that does not exist.
    for (const char* row : {"a.ogg,sine,1,H4", "a.ogg,sine,1,A", "a.ogg,sine,1,A4:x", "a.ogg,sine,0,A4",
                            "a.ogg,tuba,1,A4", ",sine,1,A4", "a.ogg,=b.ogg"}) {
        EXPECT_THAT(bake(row), testing::StartsWith("sounds.csv:2: ")) << row;
    }
}

TEST(BakerParticles, ARowOverridesItsPresetAndIsChecked) {
    // Pictures are planned as well, because a particle row must name a picture that exists.
    Workshop shop({planPictures, planParticles});
    shop.write("dot.svgt", "<circle r='2'/>");
    shop.write("pictures.csv", "name,size,template\ndot.png,4,dot");
    shop.write("particle-presets.csv", "name,picture,settings\npuff,dot.png,rate=5 life=1 additive");
    const auto bake = [&](const std::string& row) {
        shop.write("particles.csv", "name,preset,settings,picture\n" + row);
        return shop.errors();
    };

    // The row's life replaces the preset's, with the spread after ~ written as a second number.
    // Rate and additive come from the preset, and a setting without a value counts as 1.
    ASSERT_EQ(bake("a.plist,puff,life=2~0.5"), "");
    EXPECT_THAT(shop.read("a.plist"),
                testing::AllOf(HasSubstr("<key>life</key><string>2 0.5<"), HasSubstr("<key>rate</key><string>5<"),
                               HasSubstr("<key>additive</key><string>1<")));
    // An unknown preset, an unknown setting, a value that is not a number and a picture that
    // nobody makes.
    for (const char* row : {"a.plist,cloud", "a.plist,puff,live=1", "a.plist,puff,life=long", "a.plist,puff,,no.png"}) {
        EXPECT_THAT(bake(row), testing::StartsWith("particles.csv:2: ")) << row;
    }
}

}  // namespace
}  // namespace bake
