/*
 * Runs the visual effects and text nodes in a headless scene and checks them by position, by
 * pixel, by the names on show and by the names that could not be found. Time advances in frames of
 * a sixtieth of a second, so several limits are frame counts written as seconds. Tests that write
 * their own rules file redirect the search paths first, and the fixture sets these anew for the
 * next test.
 */
#include "engine/actions/Actions.h"
#include "tests/src/ui/KitTest.h"
#include "tests/support/TempDir.h"
#include "ui/effects/CircleAction.h"
#include "ui/effects/ObjectFell.h"
#include "ui/effects/ShaderSprite.h"
#include "ui/effects/effectsMgr.h"
#include "ui/effects/fightValueEffectLayer.h"
#include "ui/text/TypewriteNode.h"
#include "ui/text/XMLParse.h"
#include "engine/widgets/Text.h"

namespace {

using Effects = KitTest;

TEST_F(Effects, EveryPresetFindsItsAssets) {
    // These four share one signature and can be called through a pointer; the others take further
    // arguments or none but the parent and position they need.
    for (const auto preset :
         {effectsMgr::addEffect1, effectsMgr::addEffect2, effectsMgr::addEffect8, effectsMgr::addEffect9}) {
        preset(&scene(), {100, 100});
    }
    for (const int kind : {0, 1}) {
        effectsMgr::addEffect5(&scene(), {0, 370}, kind == 1);
        effectsMgr::addEffect6(&scene(), kind);
        effectsMgr::addEffect7(&scene(), kind);
    }
    effectsMgr::addEffect3(&scene(), {100, 100}, 45);
    effectsMgr::addEffect4(&scene(), {100, 100});
    effectsMgr::addEffectSky(&scene());
    // Gives the effects time to run, so that names they look up on the way are noted too.
    step(2);
    EXPECT_THAT(eng::missingNames(), testing::IsEmpty());
}

TEST_F(Effects, OrbitGoesOnFromLapToLap) {
    eng::Node* node = scene().addChild(eng::Node::create());
    node->setPosition({150, 100});
    node->runAction(eng::act::forever(CircleAction::create(1, {100, 100}, 0, 360)));
    step(1.25f);
    // After a lap and a quarter around (100, 100) at a radius of 50, the node is straight above
    // the centre. A frame covers about 5.2 points, so 6 leaves room for one. A lap that did not
    // carry on would leave it at (150, 100).
    EXPECT_LT(glm::distance(node->position(), {100, 150}), 6);
}

TEST_F(Effects, PowerChangeIsRefusedWhileItsKeyIsInUse) {
    const auto play = [](int key) { return scene().addChild(fightValueEffectLayer::CreateAndPlay(-12, key, {0, 0})); };
    ASSERT_TRUE(play(7));
    EXPECT_THAT(shown(scene()), testing::Contains("-./12"));
    EXPECT_FALSE(play(7));
    // The second refusal shows that a refused call does not free the key held by the first.
    EXPECT_FALSE(play(7));
    // Always is the key that does not exclude itself, so two effects may run at once.
    EXPECT_TRUE(play(fightValueEffectLayer::Always) && play(fightValueEffectLayer::Always));
    step(0.6f);
    EXPECT_TRUE(play(7));
}

TEST_F(Effects, ShowersLandOnTheGround) {
    for (const FellType type : {FellType::Gems, FellType::Coins}) {
        const eng::Node* world = scene().addChild(ObjectFell::createScene(type));
        step(1.3f);  // long enough for the highest to have fallen through a ground that does not hold
        // A piece counts as landed while it is between the bottom edge and the window's height of
        // 576.
        const auto landed = [](const auto& piece) { return piece->y() > 0 && piece->y() < 576; };
        // Some have bounced off the sides.
        EXPECT_GT(std::ranges::count_if(world->children().back()->children(), landed), 30);
    }
}

TEST_F(Effects, GreySpriteHasNoColour) {
    scene().addChild(GreyScaleSprite::create("kit_button_red.png"))->setPosition({100, 100});
    const eng::Color middle = pixel({100, 100});
    // Without this a black pixel would pass as grey, since its channels are equal too.
    EXPECT_GT(middle.r, 0);
    EXPECT_EQ(middle.r, middle.b);
}

TEST_F(Effects, TypewriterTakesALineAtATimeAndWaitsOutAPause) {
    TypewriteNode* writer = scene().addChild(TypewriteNode::create());
    writer->setContent("One\nTwo", 95, 60, 10, 20);
    writer->pausePlay(30);
    // The pause takes 30 frames and the text 20, so frame 49 is the last unfinished one and frame
    // 50 ends it.
    step(49.f / 60);
    EXPECT_FALSE(writer->isFinished());
    step(1.f / 60);
    EXPECT_TRUE(writer->isFinished());
}

TEST_F(Effects, RichTextSkipsBrokenEntriesAndStopsAtAGap) {
    const TempDir folder;
    // Number 5 is absent, so reading ends there and entry 6 adds nothing. Of the four before it,
    // two leave something to show.
    folder.write("scenes/quorvel_arena/roul.plist", R"(<plist><dict><key>line</key><dict>
        <key>1</key><dict><key>type</key><string>1</string></dict>
        <key>2</key><dict><key>context</key><string>untyped</string></dict>
        <key>3</key><dict><key>type</key><integer>2</integer></dict>
        <key>4</key><dict><key>type</key><integer>2</integer><key>picpath</key><string>kit_star.png</string></dict>
        <key>6</key><dict><key>type</key><integer>1</integer></dict>
    </dict></dict></plist>)");
    eng::files::setSearchPaths({folder.path(), "assets"});
    EXPECT_THAT(shown(*XMLParse::createRichText("line")), testing::ElementsAre("NULL", "kit_star.png"));
    // An unknown key gives an empty node, not null.
    EXPECT_TRUE(XMLParse::createRichText("absent")->children().empty());
}

TEST_F(Effects, RulesOfManyEntriesAreReadInOnePass) {
    // A reader that searched from the front for each number would pass about 450 million entries
    // here, 30,000 times 30,001 halved.
    constexpr int Entries = 30'000;
    std::string entries;
    for (int number = 1; number <= Entries; ++number) {
        entries += fmt::format("<key>{}</key><dict><key>type</key><integer>1</integer><key>context</key>"
                               "<string>{}</string></dict>",
                               number, number);
    }
    const TempDir folder;
    folder.write("scenes/quorvel_arena/roul.plist", "<plist><dict><key>long</key><dict>" + entries +
                                                        "</dict><key>huge</key><dict><key>1</key><dict><key>type</key>"
                                                        "<integer>1</integer><key>fontsize</key><real>1e9</real>"
                                                        "</dict></dict></dict></plist>");
    eng::files::setSearchPaths({folder.path(), "assets"});
    const std::vector<std::string> words = shown(*XMLParse::createRichText("long"));
    // An assertion, because back() below needs a word to exist.
    ASSERT_EQ(words.size(), Entries);
    EXPECT_EQ(words.back(), std::to_string(Entries));

    // A size far beyond any text's is the usual one, and the file is broken.
    const auto huge = XMLParse::createRichText("huge");
    ASSERT_EQ(huge->children().size(), 1);
    EXPECT_EQ(dynamic_cast<eng::Text&>(*huge->children()[0]).style().size, 20);
    EXPECT_THAT(eng::missingNames(), testing::ElementsAre("scenes/quorvel_arena/roul.plist"));
    // The fixture's TearDown fails on any name still noted, so the one expected here has to be
    // cleared.
    eng::forgetMissing();
}

}  // namespace
