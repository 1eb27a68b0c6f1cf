/*
 * Runs particle systems made from small property lists and checks them by their count, their
 * colour on the screen and their lifetime. Each test hands its settings to add, which writes them
 * to a file and puts the system at (100, 100), then lets time pass and looks at single points of
 * the drawn frame.
 */
#include "engine/particles/ParticleSystem.h"

#include "tests/engine/EngineTest.h"

namespace eng {
namespace {

class Particles : public EngineTest {
protected:
    ParticleSystem* add(const std::map<std::string, std::string>& settings) {
        writeStripes("dot.png", {Color::White});
        std::string text = "<plist><dict><key>picture</key><string>dot.png</string>";
        for (const auto& [key, value] : settings) text += fmt::format("<key>{}</key><string>{}</string>", key, value);
        // The number of nodes on the scene names the file, so a second system in the same test
        // gets a file of its own as long as the first stays on the scene.
        const auto file = fmt::format("{}.plist", scene().children().size());
        package.write(file, text + "</dict></plist>");
        auto* system = scene().addChild(ParticleSystem::create(file));
        system->setPosition({100, 100});
        return system;
    }
};

TEST_F(Particles, EmitsForItsDurationAndLeavesAfterItsLastParticle) {
    const Weak<ParticleSystem> system = add({{"burst", "5"}, {"rate", "21"}, {"duration", "0.5"}, {"life", "9"}});
    // This replaces the 9 seconds from the file, without which the particles would outlast the
    // test.
    system->setLife(1);
    system->setRemovesWhenFinished(true);
    step(0.9f);
    // The burst of 5 and 21 x 0.5 = 10.5, of which 10 are whole; none is a second old yet.
    EXPECT_EQ(system->particleCount(), 15);
    step(0.4f);
    ASSERT_TRUE(system);
    // At 1.3 seconds the burst and what was emitted before 0.3 are gone. The last particle, born
    // shortly before 0.5, is gone by 1.6, and the system with it.
    EXPECT_LT(system->particleCount(), 10);
    step(0.3f);
    EXPECT_FALSE(system);
}

TEST_F(Particles, FlyAtTheirAngleInTheirColour) {
    add({{"burst", "1"},
         {"life", "9"},
         {"angle", "90"},
         {"speed", "100 2"},
         {"startColour", "#ff0000"},
         {"endColour", "#ff0000"}});
    step(1);
    // One second at speed 100 and angle 90 leads straight up from (100, 100).
    EXPECT_EQ(drawnAt({100, 200}), Color::rgb(0xff0000));
    EXPECT_EQ(drawnAt({100, 100}), Color::Black);
}

TEST_F(Particles, AFastEmitterLeavesAnUnbrokenTrailUnlessAttached) {
    for (const bool attached : {false, true}) {
        auto* system = add({{"rate", "1200"}, {"life", "9"}, {"attached", attached ? "1" : "0"}});
        system->setScale(2);
        step(0.05f);
        system->setPosition({400, 100});
        step(0.05f);
        // The points in between are white if particles are born along the way and stay where they
        // were born. Attached ones move with the system, so even the starting point is empty.
        for (const float x : {100, 177, 250, 333})
            EXPECT_EQ(drawnAt({x, 100}), attached ? Color::Black : Color::White) << x;
        EXPECT_EQ(drawnAt({400, 100}), Color::White);
        // Hidden rather than removed: its trail would colour the points tested in the second
        // round, and its place on the scene keeps the next file name different.
        system->setVisible(false);
    }
}

TEST_F(Particles, AdditiveBlendingAddsLight) {
    scene().addChild(ColorLayer::create(Color::rgb(0x0000ff)));
    auto* system = add({{"burst", "1"}, {"life", "9"}, {"startColour", "#ff0000"}, {"endColour", "#ff0000"}});
    step(0.1f);
    EXPECT_EQ(drawnAt({100, 100}), Color::rgb(0xff0000));
    system->setBlend(Blend::Additive);
    // Red replaces the blue behind it in the usual blend; added to it, the two give magenta.
    EXPECT_EQ(drawnAt({100, 100}), Color::rgb(0xff00ff));
}

TEST_F(Particles, AMissingOrBrokenFileIsReportedAndNeverWaitedFor) {
    package.write("broken.plist", "<plist><dict><key>");
    for (const char* file : {"absent.plist", "broken.plist"}) {
        auto* system = scene().addChild(ParticleSystem::create(file));
        system->setRemovesWhenFinished(true);
        EXPECT_EQ(system->duration(), 0);
        step(0.05f);
        // With a duration of 0 and no particles the system is finished at once, so code that waits
        // for it to leave goes on.
        EXPECT_TRUE(scene().children().empty());
        EXPECT_THAT(missingNames(), testing::Contains(file));
    }
}

}  // namespace
}  // namespace eng
