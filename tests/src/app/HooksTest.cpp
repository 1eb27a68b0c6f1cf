/*
 * Taps the screen with particle files that are broken or never finish, and checks that no sparkle
 * stays in the scene.
 */
#include "app/Hooks.h"

#include "tests/src/ui/KitTest.h"
#include "tests/support/TempDir.h"

namespace {

using Taps = KitTest;

TEST_F(Taps, ASparkleIsGoneWithinTwoSecondsHoweverItsFileReads) {
    const struct {
        const char* settings;
        bool broken;
    } sparkles[] = {
        {"<key>burst</key><string>12</string><key>duration</key><string>0.1</string>"
         "<key>life</key><string>1e30</string>",
         true},
        // Within every range, and still without end: it emits for ever, and its particles live a minute.
        {"<key>rate</key><string>5000</string><key>life</key><string>60</string>", false},
    };
    for (const auto& [settings, broken] : sparkles) {
        const TempDir folder;
        folder.write("particle/dianjitexiao1.plist",
                     fmt::format("<plist><dict><key>picture</key><string>particle_spark.png</string>{}</dict></plist>",
                                 settings));
        // The temporary folder comes before the assets, so that its particle file is the one
        // found.
        eng::files::setSearchPaths({folder.path(), "assets"});
        // One tap per frame for 100 frames takes about 1.7 seconds, so sparkles overlap before the
        // final wait of two seconds.
        for (int tap = 0; tap < 100; ++tap) {
            screenCallback({.location = {float(tap), 100}});
            step(1.f / 60);
        }
        step(2);
        EXPECT_TRUE(scene().children().empty()) << settings;
        // A broken file is reported once, not once for each of the 100 taps.
        EXPECT_EQ(eng::missingNames().size(), broken ? 1 : 0) << settings;
        // Otherwise the first case's report would be counted in the second.
        eng::forgetMissing();
    }
}

}  // namespace
