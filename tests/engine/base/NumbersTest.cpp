// Numbers far outside what they mean: each reader takes them for a broken asset, by name, and nothing waits on them.
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/stage/Stage.h"
#include "engine/widgets/Layouts.h"
#include "engine/widgets/Text.h"
#include "tests/engine/EngineTest.h"

namespace eng {
namespace {

using AssetNumbers = EngineTest;

// Two words in a label too small for them, at that font size: it shrinks them until they fit.
std::string labelOf(std::string_view fontSize) {
    return fmt::format(R"({{"type": "Panel", "children": [
        {{"type": "Label", "tag": 7, "text": "two words", "size": [60, 20], "font": {}}}]}})",
                       fontSize);
}

// A looping movement of four frames.
std::string armatureOf(std::string_view rate) {
    return fmt::format(R"({{"name": "{}", "texture": "dot.png", "bones": [{{}}], "movements": [{{"name": "spin", "frames": 4, "rate": {},
        "loop": true, "tracks": [{{"bone": 0, "channel": "turn", "keys": [[0, 0], [4, 90]]}}]}}]}})",
                       rate, rate);
}

TEST_F(AssetNumbers, ANumberOutsideItsRangeIsABrokenAssetAndTheRestPlays) {
    writeStripes("dot.png", {Color::White});
    // Laid out as for drawing.
    const auto labelSize = [](const std::string& file) {
        const Ref<Widget> root = layouts::load(file);
        const Text& label = root->get<Text>(7);
        EXPECT_LE(label.textExtent().height, 20);
        return label.style().size;
    };
    const struct {
        std::string file;
        std::string text;
        std::function<float(const std::string&)> read;
        float expected;
    } cases[] = {
        {"huge.ExportJson", labelOf("1e9"), labelSize, 20},
        {"endless.ExportJson", labelOf("1e300"), labelSize, 20},
        {"negative.ExportJson", labelOf("-5"), labelSize, 20},
        {"scaled.ExportJson", R"({"type": "Panel", "scale": [1e30, 2]})",
         [](const std::string& file) { return layouts::load(file)->scaleY(); }, 2},
        {"words.json", R"({"children": [{"tag": 3, "text": "far", "fontSize": 1e9}]})",
         [](const std::string& file) {
             const Ref<StageNode> stage = stage::load(file);
             return dynamic_cast<Text&>(*stage::nodeByTag(3)->children().at(0)).style().size;
         },
         20},
        // An armature whose movement runs at such a rate is no armature, as one at a rate of 0.
        {"1e30.json", armatureOf("1e30"), [](const std::string& file) { return float(armatures::load(file)); }, 0},
    };
    for (const auto& [file, text, read, expected] : cases) {
        forgetMissing();
        package.write(file, text);
        EXPECT_EQ(read(file), expected) << file;
        EXPECT_THAT(missingNames(), testing::ElementsAre(file));
        step();
    }

    // Particles whose file gives them no end of life keep the usual one, and leave with it.
    for (const char* life : {"1e30", "nan", "-1", "0.4 1e30"}) {
        forgetMissing();
        const std::string file = fmt::format("life {}.plist", life);
        package.write(file, fmt::format("<plist><dict><key>picture</key><string>dot.png</string><key>burst</key>"
                                        "<string>3</string><key>duration</key><string>0.1</string><key>life</key>"
                                        "<string>{}</string></dict></plist>",
                                        life));
        const Weak<ParticleSystem> system = scene().addChild(ParticleSystem::create(file));
        system->setRemovesWhenFinished(true);
        step();
        EXPECT_EQ(system->particleCount(), 3) << life;
        step(1.1f);
        EXPECT_FALSE(system) << life;
        EXPECT_THAT(missingNames(), testing::ElementsAre(file));
    }
}

TEST_F(AssetNumbers, WhatCodeAsksForAtAnySizeOrSpeedEndsInAFrame) {
    // A text that has to shrink into its area steps down from no more than the largest size.
    Text* text = scene().addChild(Text::create("two words"));
    text->setSize({60, 20});
    for (const float size : {1e9f, std::numeric_limits<float>::infinity(), NAN, 0.f, -1.f}) {
        text->setFontSize(size);
        EXPECT_LE(text->textExtent().height, 20) << size;
        EXPECT_GE(text->style().size, 0) << size;
    }
    EXPECT_EQ(text->style().size, 0);
    text->setFontSize(1e9f);
    EXPECT_EQ(text->style().size, TextBlock::LargestSize);

    // A looping animation whose keys lie too close together for a frame's time to tell them apart.
    package.write("blink.ExportJson", R"({"type": "Panel", "children": [{"type": "Panel", "tag": 1}], "animations":
        {"Blink": {"loop": true, "tracks": [{"tag": 1, "keys": [{"t": 0, "scale": 1}, {"t": 1e-30, "scale": 2}]}]}}})");
    scene().addChild(layouts::load("blink.ExportJson"));
    layouts::playAnimation("blink.ExportJson", "Blink");
    step();

    // However fast it is played, a looping movement goes round a few times a frame.
    writeStripes("dot.png", {Color::White});
    package.write("doll.json", armatureOf("24"));
    Armature* doll = scene().addChild(Armature::create("doll.json", "24"));
    int rounds = 0;
    doll->setMovementCallback(
        [&](MovementEvent event, const std::string&) { rounds += event == MovementEvent::LoopComplete; });
    doll->play("spin");
    doll->setSpeed(1e30f);
    step();
    EXPECT_GT(rounds, 0);
    EXPECT_LT(doll->currentFrame(), 4);
    EXPECT_TRUE(missingNames().empty());
}

}  // namespace
}  // namespace eng
