/*
 * Draws small scenes and compares single pixels, draw calls and texture bytes with values worked
 * out by hand, then feeds the picture decoders, the text layout and the UTF-8 reader good and
 * damaged input. The first helpers assemble PNG and JPEG files byte by byte, so that a test can
 * spoil one exact place. Drawing tests write pictures into the package, add nodes to the scene and
 * call render(), after which the pixels can be read. The texture cache, the record of missing
 * files, the largest texture side and the upload mode are shared by the whole process, so tests
 * that change the last two put them back.
 */
#include <zlib.h>

#include <sys/resource.h>

#include <fstream>
#include <random>

#include "engine/base/Tasks.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Utf8.h"
#include "engine/widgets/Text.h"
#include "tests/engine/EngineTest.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/Memory.h"

namespace eng {
namespace {

using testing::ElementsAre;

// PNG stores its lengths, sides and checks with the highest byte first, whatever the machine's own
// order: 300 becomes 00 00 01 2C.
std::string bigEndian(uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string deflated(const std::string& bytes) {
    // compressBound gives the room for the worst case. compress then overwrites size with the
    // length it really used, and the resize below cuts the string to that; without it the stream
    // would trail zeros.
    uLongf size = compressBound(bytes.size());
    std::string compressed(size, '\0');
    compress(reinterpret_cast<Bytef*>(compressed.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
             bytes.size());
    compressed.resize(size);
    return compressed;
}

std::string chunk(const std::string& type, const std::string& data) {
    const std::string checked = type + data;
    // The check covers the type and the data, while the length written in front counts the data
    // alone. An empty chunk such as IEND therefore has length 0 but still a check over its four
    // letters.
    const auto check = crc32(0, reinterpret_cast<const Bytef*>(checked.data()), checked.size());
    return bigEndian(data.size()) + checked + bigEndian(check);
}

// A PNG as the baker writes it: RGBA, every row with the same filter, the data spread over several chunks.
std::string bakedPng(int width, int height, const std::function<Color(int, int)>& paint, char filter = 0) {
    std::string rows;
    for (int y = 0; y < height; ++y) {
        // The filter byte only labels the row, as the bytes that follow are written just as paint
        // gives them. With a filter other than 0, paint has to return values that are already
        // filtered.
        rows += filter;
        for (int x = 0; x < width; ++x) {
            const Color c = paint(x, y);
            rows += {static_cast<char>(c.r), static_cast<char>(c.g), static_cast<char>(c.b), static_cast<char>(c.a)};
        }
    }
    const std::string compressed = deflated(rows);

    using namespace std::string_literals;
    std::string png =
        "\x89PNG\r\n\x1a\n"s + chunk("IHDR", bigEndian(width) + bigEndian(height) + "\x08\x06\x00\x00\x00"s);
    // Pieces this small make even a tiny picture span several IDAT chunks, so a reader has to join
    // them into one stream. The damage done in the decoder tests counts on the first piece being a
    // full 16 bytes.
    constexpr size_t ChunkBytes = 16;
    for (size_t at = 0; at < compressed.size(); at += ChunkBytes)
        png += chunk("IDAT", compressed.substr(at, ChunkBytes));
    return png + chunk("IEND", "");
}

// Adds the shorthands that the scene tests share. The sprites stay owned by the scene and are
// handed out as plain pointers, while rectangle() returns a counted reference, so a shape can
// serve as a child or as a clipping node's stencil. litPixels reads the frame left by the last
// render().
class Drawing : public EngineTest {
protected:
    static Sprite* addSprite(Node& parent, const std::string& picture, Vec2 position) {
        Sprite* sprite = parent.addChild(Sprite::create(picture));
        sprite->setPosition(position);
        return sprite;
    }
    static Ref<DrawNode> rectangle(const Rect& rect, Color color = Color::White) {
        const Ref<DrawNode> shape = DrawNode::create();
        shape->addRect(rect, color);
        return shape;
    }
    int litPixels(int threshold) const {
        return static_cast<int>(std::ranges::count_if(frame.pixels, [&](Color c) { return c.g > threshold; }));
    }
};

TEST_F(Drawing, TheDesignAreaIsShownWholeWithBorders) {
    scene().addChild(ColorLayer::create(Red));
    // The design area of 960 x 576 fits the height of 288 at a scale of one half, so it is 480
    // wide and leaves (600 - 480) / 2 = 60 pixels on either side. The picture runs from 60 to 540.
    render({600, 288});
    EXPECT_THAT(pixel(58, 100), Looks(Color::Black));
    EXPECT_THAT(pixel(61, 100), Looks(Red));
    EXPECT_THAT(pixel(541, 100), Looks(Color::Black));
    // Window points count down from the top and design points up from the bottom, so the top left
    // corner of the shown area is at the full design height.
    EXPECT_THAT(director().toDesignPoint({60, 0}), IsAt(0, 576));
}

TEST_F(Drawing, OpacityBlendModesAndBuiltInPrograms) {
    writePicture("red.png", 40, Red);
    writePicture("half.png", 40, {128, 0, 0});
    scene().addChild(ColorLayer::create(Blue));
    Node* faded = scene().addChild(Node::create());
    // The opacity is set on the parent and has to reach the child sprite: red at 128 of 255 over
    // blue leaves 128 red and 127 blue.
    faded->setOpacity(128);
    addSprite(*faded, "red.png", {50, 50});
    addSprite(scene(), "red.png", {100, 50})->setBlend(Blend::Additive);
    addSprite(scene(), "red.png", {150, 50})->setProgram(programs::get(programs::Grey));
    // The mask itself is opaque with 128 in its red channel. The result expected below equals that
    // of opacity 128, so that channel is what counts as the cover.
    addSprite(scene(), "red.png", {200, 50})->setAlphaTexture(textures::get("half.png"));
    render();
    EXPECT_THAT(pixel(50, 50), Looks(Color{128, 0, 127}));
    EXPECT_THAT(pixel(100, 50), Looks(Color{255, 0, 255}));
    // Grey weighs red at about 0.299, and 0.299 * 255 is 76.
    EXPECT_THAT(pixel(150, 50), Looks(Color{76, 76, 76}));
    EXPECT_THAT(pixel(200, 50), Looks(Color{128, 0, 127}));
}

TEST_F(Drawing, FramesAreFoundThroughTheIndexAndSlicesKeepTheirCorners) {
    // The frame is the sheet's right half: green, with a red band along its top.
    writePicture("kit.png", 80, 40, [](int x, int y) { return x < 40 ? Blue : y < 10 ? Red : Green; });
    package.write("kit.plist",
                  "<plist><dict><key>frames</key><dict><key>box.png</key><string>40 0 40 40</string>"
                  "</dict></dict></plist>");
    package.write("pictures.index", "box.png\tkit\t6 6\n");
    // The frame is 40 pixels or 20 points a side and is shown ten times as large, from 100 to 300.
    // Its corners are not stretched, so the red band keeps its 10 pixels, 5 points, from 295 to
    // 300. Stretched as a whole it would be 50 points tall, and 292 would be red too.
    addSprite(scene(), "box.png", {200, 200})->setSize({200, 200});
    render();
    EXPECT_THAT(pixel(200, 297), Looks(Red));
    EXPECT_THAT(pixel(200, 292), Looks(Green));
    // Near the bottom left corner, blue would mean that the picture was taken from the left half
    // of the sheet and not from the frame.
    EXPECT_THAT(pixel(103, 103), Looks(Green));
}

TEST_F(Drawing, ARepeatingTextureWrapsAround) {
    writePicture("stripes.png", 32, 32, [](int x, int) { return x < 16 ? Red : Green; });
    Sprite* strip = addSprite(scene(), "stripes.png", {0, 0});
    strip->setAnchor(anchor::BottomLeft);
    strip->picture().texture->setRepeating(true);
    // The rectangle is in points, where the texture is 16 wide: red from 0 to 8, green from 8 to
    // 16. It starts at 8, so x = 132 reads 140, which wraps to 12 and is green, and x = 140 reads
    // 148, which wraps to 4 and is red.
    strip->setTextureRect({8, 0, 160, 16});
    render();
    EXPECT_THAT(pixel(132, 8), Looks(Green));
    EXPECT_THAT(pixel(140, 8), Looks(Red));
}

TEST_F(Drawing, QuadsShareDrawCallsButNeverChangeTheirOrder) {
    writePicture("red.png", 40, Red);
    writePicture("green.png", 20, Green);
    // Red parents and green children alternate in the scene, yet all the reds can go in one call
    // and all the greens in a second, since no red lies over an earlier green.
    for (int i = 0; i < 20; ++i) addSprite(*addSprite(scene(), "red.png", {20 + 40 * i, 50}), "green.png", {10, 10});
    // Wholly outside the view, it adds no call, though its own program would otherwise need one.
    addSprite(scene(), "red.png", {-500, 50})->setProgram(programs::get(programs::Grey));
    render();
    EXPECT_EQ(director().renderer().drawCalls(), 2);
    EXPECT_THAT(pixel(420, 50), Looks(Green));

    // This red lies over the green child at 20 + 40 * 10 = 420. Joining the first call of reds
    // would put it beneath that green, so it has to take a third call.
    addSprite(scene(), "red.png", {420, 50});
    render();
    EXPECT_EQ(director().renderer().drawCalls(), 3);
    EXPECT_THAT(pixel(420, 50), Looks(Red));
}

// What an opaque backdrop over the whole scene hides is not drawn; anything that lets it show through still is.
TEST_F(Drawing, OnlyAnOpaqueBackdropOverTheWholeSceneHidesWhatCameBefore) {
    writePicture("red.png", 40, Red);
    writePicture("green.png", 40, Green);
    addSprite(scene(), "red.png", {100, 100});
    addSprite(scene(), "green.png", {300, 100});
    ColorLayer* backdrop = scene().addChild(ColorLayer::create(Blue));
    addSprite(scene(), "red.png", {500, 100});

    // The changes add up, as each case starts from the backdrop that the one before it left. That
    // is why the third sets the opacity back to 255 before it shortens the layer.
    const struct {
        const char* what;
        std::function<void()> change;
        int drawCalls;
        Color under;
    } cases[] = {
        {"opaque", [] {}, 2, Blue},
        {"translucent", [&] { backdrop->setOpacity(128); }, 4, Color{127, 0, 128}},
        {"short of the top",
         [&] {
             // 570 of 576 leaves a strip of 6 at the top uncovered. The two sprites below are
             // hidden all the same, but they are drawn: red, green, backdrop and the last red make
             // 4 calls.
             backdrop->setOpacity(255), backdrop->setSize({960, 570});
         },
         4, Blue},
        {"turned",
         [&] {
             // Turned by 10 degrees, a layer of this size still covers the scene. The expected 4
             // calls show that a rotated backdrop hides nothing from the renderer, while the
             // pixels come out as before.
             backdrop->setPosition({-1000, -1000}), backdrop->setSize({3000, 3000}), backdrop->setRotation(10);
         },
         4, Blue},
    };
    for (const auto& one : cases) {
        one.change();
        render();
        EXPECT_EQ(director().renderer().drawCalls(), one.drawCalls) << one.what;
        EXPECT_THAT(pixel(100, 100), Looks(one.under)) << one.what;
        EXPECT_THAT(pixel(500, 100), Looks(Red)) << one.what;
    }
}

TEST_F(Drawing, ClippingNestsInvertsAndFollowsTheStencilsAlpha) {
    writePicture("left.png", 200, 200, [](int x, int) { return x < 100 ? Color::White : Color::Clear; });
    const Ref<Sprite> hole = Sprite::create("left.png");
    // The picture is 100 points wide around x = 200, so its white half covers 150 to 200 and its
    // clear half 200 to 250.
    hole->setPosition({200, 200});
    ClippingNode* outer = scene().addChild(ClippingNode::create(rectangle({100, 100, 200, 200})));
    ClippingNode* inner = outer->addChild(ClippingNode::create(hole));
    inner->setInverted(true);
    // The threshold makes the stencil follow the picture's alpha and not its rectangle. Without it
    // the inverted clip would cut out the clear half too, and x = 220 would be black.
    inner->setAlphaThreshold(0.05f);
    inner->addChild(ColorLayer::create(Red));
    // Added after the inner clip and lying across its hole, the bar shows whether the outer
    // stencil is back in force: visible at y = 200, but cut at y = 50, below the outer rectangle.
    outer->addChild(rectangle({160, 0, 10, 576}, Green));
    scene().addChild(rectangle({400, 400, 10, 10}, Blue));
    render();
    EXPECT_THAT(pixel(50, 200), Looks(Color::Black)) << "outside the outer stencil";
    EXPECT_THAT(pixel(180, 200), Looks(Color::Black)) << "in the hole";
    EXPECT_THAT(pixel(220, 200), Looks(Red)) << "where the hole's picture is clear";
    EXPECT_THAT(pixel(165, 200), Looks(Green)) << "after the inner clip has ended";
    EXPECT_THAT(pixel(165, 50), Looks(Color::Black));
    EXPECT_THAT(pixel(405, 405), Looks(Blue));
}

TEST_F(Drawing, AGridActionMovesWhatWasRenderedToATexture) {
    struct Shift : GridAction {
        Shift() : GridAction(0.1f, 2, 2) {}
        // Moves one corner of the 2 x 2 grid and leaves the other points alone. At the end of the
        // action the corner has gone from x = 0 to 200, so the lower left cell is squeezed to the
        // right.
        void distort(GridNode& grid, float progress) override { grid.point(0, 0).x = 200 * progress; }
    };
    GridNode* grid = scene().addChild(GridNode::create());
    grid->addChild(rectangle({0, 0, 100, 100}, Red));
    RenderTexture* plain = scene().addChild(RenderTexture::create({100, 100}));
    plain->setPosition({500, 400});
    // Wider than the texture on purpose: of its 300 points just the first 100 fit, so x = 550 is
    // green while x = 620, past the texture's right edge at 600, stays black.
    plain->addChild(rectangle({0, 0, 300, 50}, Green));
    render();
    EXPECT_THAT(pixel(20, 5), Looks(Red));
    EXPECT_THAT(pixel(550, 420), Looks(Green));
    EXPECT_THAT(pixel(550, 480), Looks(Color::Black));
    EXPECT_THAT(pixel(620, 420), Looks(Color::Black));

    grid->runAction(make<Shift>());
    // Longer than the action's 0.1 seconds, so the progress has reached 1. Along the bottom the
    // cell now spans 200 to 480 in place of 0 to 480, and the red square's 100 points shrink to
    // about 58, from 200 to 258.
    step(0.2f);
    render();
    EXPECT_THAT(pixel(20, 5), Looks(Color::Black));
    EXPECT_THAT(pixel(220, 5), Looks(Red));
}

TEST_F(Drawing, ACustomShaderGetsItsUniformsAndBrokenAssetsOnlyGetReported) {
    writePicture("red.png", 40, Red);
    package.write("level.fsh",
                  "precision mediump float; uniform float level; void main() { gl_FragColor = vec4(0, level, 0, 1); }");
    package.write("broken.fsh", "void main( {");
    package.write("broken.png", "no picture");
    const Ref<Program> program = Program::load("", "level.fsh");
    program->setUniform("level", 0.5f);
    addSprite(scene(), "red.png", {50, 50})->setProgram(program);
    // A program that does not compile leaves the sprite drawn as usual, which is why plain red is
    // expected at x = 100. The broken and the absent picture share one place, since neither is
    // looked at there.
    addSprite(scene(), "red.png", {100, 50})->setProgram(Program::load("", "broken.fsh"));
    addSprite(scene(), "broken.png", {150, 50});
    addSprite(scene(), "absent.png", {150, 50});
    render();
    EXPECT_THAT(pixel(50, 50), Looks(Color{0, 128, 0}));
    EXPECT_THAT(pixel(100, 50), Looks(Red));
    // The names come in alphabetical order, not in the order of use: the shader was asked for
    // first, the absent picture last.
    EXPECT_THAT(missingNames(), ElementsAre("absent.png", "broken.fsh", "broken.png"));
}

TEST_F(Drawing, BackgroundLoadsAlwaysCompleteAndUnusedTexturesAreDropped) {
    writePicture("used.png", 10, Red);
    writePicture("unused.png", 100, Red);
    std::map<std::string, bool> loaded;
    for (const char* file : {"used.png", "unused.png", "absent.png"}) {
        // The callback runs for a failed load as well, with a null texture that turns into false
        // in the map. The file name is captured by value because the loop variable is gone by the
        // time the callback runs.
        textures::loadInBackground(file, [&, file](Texture* texture) { loaded[file] = texture; });
    }
    while (PendingWork::any()) step();
    EXPECT_EQ(loaded, (std::map<std::string, bool>{{"used.png", true}, {"unused.png", true}, {"absent.png", false}}));

    addSprite(scene(), "used.png", {0, 0});
    textures::dropUnused();
    // The sprite holds used.png, 10 x 10 pixels of 4 bytes, so 400 bytes remain. The 40,000 of
    // unused.png are dropped, as nothing holds it once its callback has returned.
    EXPECT_EQ(Texture::totalBytes(), 10u * 10 * 4);

    writePicture("kept.png", 20, Red);
    textures::keep("kept.png");
    while (PendingWork::any()) step();
    textures::dropUnused();
    // Even a budget of nothing spares two kinds of texture: the one that a sprite shows, 400
    // bytes, and the one marked by keep(), 1600 bytes, though no node uses it.
    textures::keepWithin(0);
    EXPECT_EQ(Texture::totalBytes(), 10u * 10 * 4 + 20 * 20 * 4) << "what is kept stays, and what is shown";
}

TEST_F(Drawing, ACacheOverItsBudgetForgetsTheTexturesAskedForLongestAgoThatNoNodeHolds) {
    // Sizes tell the textures apart: 10, 20, 30 and 40 pixels square.
    const auto bytes = [](int side) { return static_cast<size_t>(side) * side * 4; };
    for (const auto& [file, side] : {std::pair("a.png", 10), {"b.png", 20}, {"c.png", 30}, {"shown.png", 40}})
        writePicture(file, side, Red);
    for (const char* file : {"a.png", "b.png", "c.png"}) textures::get(file);
    addSprite(scene(), "shown.png", {0, 0});
    // Asking again makes a.png the most recent of the three that no node holds, so the order in
    // which they are given up is b, c, a.
    textures::get("a.png");
    awaitPictures();

    textures::keepWithin(Texture::totalBytes());
    EXPECT_EQ(Texture::totalBytes(), bytes(10) + bytes(20) + bytes(30) + bytes(40)) << "within its budget";
    // The four take 400 + 1600 + 3600 + 6400 = 12,000 bytes. With room for 10,401, dropping b
    // alone is enough and leaves 10,400; the extra byte shows that the cache stops as soon as it
    // fits.
    textures::keepWithin(bytes(10) + bytes(30) + bytes(40) + 1);
    EXPECT_EQ(Texture::totalBytes(), bytes(10) + bytes(30) + bytes(40)) << "b was asked for longest ago";
    textures::keepWithin(bytes(40) + bytes(10));
    EXPECT_EQ(Texture::totalBytes(), bytes(10) + bytes(40)) << "c before a, which was asked for again";
    textures::keepWithin(0);
    EXPECT_EQ(Texture::totalBytes(), bytes(40)) << "the shown one stays";
}

TEST_F(Drawing, APrefetchCachesWhatIsNotCachedYetAndLeavesTheRest) {
    const auto bytes = [](int side) { return static_cast<size_t>(side) * side * 4; };
    writePicture("kept.png", 10, Red);
    const Ref<Texture> kept = textures::get("kept.png");
    writePicture("kept.png", 50, Red);  // a second decode would show as the larger size
    writePicture("p.png", 20, Red);
    writePicture("q.png", 30, Red);

    // p.png is named twice but counted once, and absent.png adds nothing: 400 + 1600 + 3600 bytes.
    // Had kept.png been decoded again, its 50 x 50 pixels would have brought 10,000 bytes.
    textures::prefetch({"kept.png", "p.png", "q.png", "p.png", "absent.png"});
    EXPECT_EQ(Texture::totalBytes(), bytes(10) + bytes(20) + bytes(30));
    EXPECT_EQ(textures::get("kept.png"), kept);
    EXPECT_EQ(textures::get("q.png")->width(), 30);
    EXPECT_FALSE(textures::get("absent.png"));
}

// A script can name new pictures without end: the cache remembers that a file is missing for a bounded number of
// files, past which it forgets them, and one still asked for is tried again.
// Bounded in number, and in the bytes of their names, which a script can make as long as its memory.
TEST_F(Drawing, TheCacheRemembersABoundedNumberOfMissingPictures) {
    // The first round passes the bound by number, with 10,000 short names. The second passes it by
    // bytes, with three names of half a megabyte each. The padding is also part of the late file's
    // name, so the second round does not find the first one's picture.
    for (const auto& [absent, padding] : {std::pair{10'000, 0}, {3, 512 << 10}}) {
        const std::string late = "late" + std::to_string(padding) + ".png";
        EXPECT_FALSE(textures::get(late));
        writePicture(late, 10, Red);
        // The file exists by now, but the cache answers from its record of missing names without
        // looking again.
        EXPECT_FALSE(textures::get(late)) << "a missing file is not tried again every frame";
        for (int i = 0; i < absent; ++i) textures::get(std::string(padding, 'x') + std::to_string(i) + ".png");
        ASSERT_TRUE(textures::get(late)) << "past the bound it was forgotten: " << absent << " names";
        awaitPictures();
        EXPECT_EQ(textures::get(late)->width(), 10);
        forgetMissing();
    }
}

TEST_F(Drawing, APictureHasItsSizeAtOnceAndIsDrawnOnceDecoded) {
    writePicture("wide.png", 40, 20, [](int, int) { return Red; });
    Sprite* sprite = addSprite(scene(), "wide.png", {100, 100});
    const Ref<Texture> texture = textures::get("wide.png");
    EXPECT_EQ(sprite->size(), (Size{20, 10})) << "from the header, in points";
    EXPECT_FALSE(texture->isReady()) << "the decoded pixels arrive with the frame's tasks";
    EXPECT_TRUE(textures::isAwaited());
    // Drawing alone runs no tasks, so the pixels have not arrived and the sprite is left out: no
    // call at all. render() below lets them arrive first.
    director().draw();
    EXPECT_EQ(director().renderer().drawCalls(), 0);

    render();
    EXPECT_TRUE(texture->isReady());
    EXPECT_FALSE(textures::isAwaited());
    EXPECT_THAT(pixel(100, 100), Looks(Red));

    textures::loadInBackground("ahead.png", [](Texture*) {});
    EXPECT_FALSE(textures::isAwaited()) << "what is only loaded ahead keeps no frame waiting";
}

// 32 x 8 pixels: red on the left half, blue on the right.
const std::string TwoColourJpeg = []() {
    using namespace std::string_literals;
    // The s suffix takes the length from the literal. Built from a plain character pointer, the
    // string would end at the first of the many zero bytes.
    return
        "\xFF\xD8\xFF\xE0\x00\x10\x4A\x46\x49\x46\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00\xFF\xDB\x00\x43"
        "\x00\x02\x01\x01\x01\x01\x01\x02\x01\x01\x01\x02\x02\x02\x02\x02\x04\x03\x02\x02\x02\x02\x05\x04"
        "\x04\x03\x04\x06\x05\x06\x06\x06\x05\x06\x06\x06\x07\x09\x08\x06\x07\x09\x07\x06\x06\x08\x0B\x08"
        "\x09\x0A\x0A\x0A\x0A\x0A\x06\x08\x0B\x0C\x0B\x0A\x0C\x09\x0A\x0A\x0A\xFF\xDB\x00\x43\x01\x02\x02"
        "\x02\x02\x02\x02\x05\x03\x03\x05\x0A\x07\x06\x07\x0A\x0A\x0A\x0A\x0A\x0A\x0A\x0A\x0A\x0A\x0A\x0A"
        "\x0A\x0A\x0A\x0A\x0A\x0A\x0A\x0A\x0A\x0A\x0A\x0A\x0A\x0A\x0A\x0A\x0A\x0A\x0A\x0A\x0A\x0A\x0A\x0A"
        "\x0A\x0A\x0A\x0A\x0A\x0A\x0A\x0A\x0A\x0A\x0A\x0A\x0A\x0A\xFF\xC0\x00\x11\x08\x00\x08\x00\x20\x03"
        "\x01\x11\x00\x02\x11\x01\x03\x11\x01\xFF\xC4\x00\x15\x00\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00"
        "\x00\x00\x00\x00\x00\x00\x00\x08\xFF\xC4\x00\x14\x10\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
        "\x00\x00\x00\x00\x00\x00\xFF\xC4\x00\x17\x01\x01\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00"
        "\x00\x00\x00\x00\x0A\x08\x09\xFF\xC4\x00\x14\x11\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
        "\x00\x00\x00\x00\x00\xFF\xDA\x00\x0C\x03\x01\x00\x02\x11\x03\x11\x00\x3F\x00\x8B\xD9\x4D\xDF\xC0"
        "\x12\x1A\xAA\x13\x5E\x03\xFF\xD9"s;
}();

// A PNG of the largest side that a texture may have, of that colour kind, whose image data is `data`.
std::string largestPng(uint8_t kind, std::string_view data) {
    const auto chunk = [](std::string_view type, std::string_view content) {
        const auto length = static_cast<uint32_t>(content.size());
        // The four zeros stand in the place of the chunk's check and are not computed. The length
        // is written in the same order as by bigEndian.
        return std::string{char(length >> 24), char(length >> 16), char(length >> 8), char(length)} +
               std::string(type) + std::string(content) + std::string(4, '\0');
    };
    using namespace std::string_literals;
    // Each side is 0x4000 = 16,384 pixels, so at 4 bytes a pixel the header claims a full
    // gigabyte.
    const std::string header = "\0\0\x40\0\0\0\x40\0\x08"s + char(kind) + "\0\0\0"s;
    return "\x89PNG\r\n\x1a\n"s + chunk("IHDR", header) + chunk("IDAT", data) + chunk("IEND", "");
}

// As long as a gigabyte of pixels could be packed into, after a zlib header.
std::string junkAsLongAsAGigabyteOfPixels() {
    std::string junk = "\x78\x9c";
    // The fixed seed gives the same bytes on every run. Deflate packs at most about 1032 to 1, so
    // a gigabyte needs some 1,040,000 bytes; with 1,100,000 the length alone cannot show that the
    // picture is broken.
    std::minstd_rand random(7);
    while (junk.size() < 1'100'000) junk += static_cast<char>(random());
    return junk;
}

// A grey progressive JPEG of the largest side, of a few hundred bytes: it has no scan of the blocks' mean values, which
// the decoder lets pass, and one scan of the rest whose every code says that the next 32,767 blocks hold nothing.
std::string largestProgressiveJpeg() {
    using namespace std::string_literals;
    const std::string quantities = "\xFF\xDB\x00\x43\x00"s + std::string(64, '\x01');
    const std::string frame = "\xFF\xC2\x00\x0B\x08\x40\x00\x40\x00\x01\x01\x11\x00"s;
    // One code, of one bit: a run of 2^14 empty blocks and as many more as the next 14 bits say.
    const std::string table = "\xFF\xC4\x00\x14\x10\x01"s + std::string(15, '\0') + "\xE0"s;
    const std::string scan = "\xFF\xDA\x00\x08\x01\x01\x00\x01\x3F\x00"s;
    // A block is 8 x 8 pixels, so a side of 16,384 has 2^11 blocks and the picture 4,194,304. A
    // run covers 2^14 + (2^14 - 1) = 32,767 of them and takes 1 bit of code and 14 bits of count.
    constexpr int BlocksPerRun = 32767, Blocks = (1 << 11) * (1 << 11), CodeBits = 15;
    std::vector<bool> bits;
    for (int runs = 0; runs * BlocksPerRun < Blocks; ++runs) {
        // The code is a single 0 and the 14 ones after it are the largest count. 128 runs reach
        // 4,194,176 blocks, just short of the whole, so the loop writes 129: 1,935 bits.
        bits.push_back(false);
        bits.insert(bits.end(), CodeBits - 1, true);
    }
    // Fills up the last byte with ones, as JPEG asks: 1,935 bits become 1,936, which is 242 bytes.
    bits.resize((bits.size() + 7) / 8 * 8, true);
    std::string data;
    for (size_t at = 0; at < bits.size(); at += 8) {
        char byte = 0;
        for (size_t bit = 0; bit < 8; ++bit) byte = static_cast<char>(byte << 1 | bits[at + bit]);
        data += byte;
        if (byte == '\xFF') data += '\0';  // a marker's byte within the data is followed by a zero
    }
    return "\xFF\xD8"s + quantities + frame + table + scan + data + "\xFF\xD9"s;
}

// As on a GL that holds the largest side that any is taken at, for as long as it lives; then the game's own side again.
struct GlOfTheLargestSide {
    GlOfTheLargestSide() { setLargestTexture(1 << 14); }
    ~GlOfTheLargestSide() { setLargestTexture(LargestPictureSide); }
};

// The headers claim the largest side that a texture may have; the bodies hold a few bytes, or are cut short, or are
// junk as long as a gigabyte of pixels could be packed into.
TEST_F(Drawing, APictureThatCannotBeDecodedIsAMissingOneAndTakesNoMemoryForItsSize) {
    const auto png = [](uint8_t kind, std::string_view data = "\x78\x9c spoilt deflate") {
        return largestPng(kind, data);
    };
    const std::string junk = junkAsLongAsAGigabyteOfPixels();
    std::string hugeJpeg = TwoColourJpeg;
    const std::string frame("\xFF\xC0\x00\x11\x08", 5);
    // The four bytes after the frame's length and sample depth are height and width. They change
    // from 8 x 32 to 16,384 x 16,384, while the data still holds only the small picture.
    hugeJpeg.replace(hugeJpeg.find(frame) + frame.size(), 4, std::string("\x40\x00\x40\x00", 4));
    const std::pair<std::string, std::string> broken[] = {
        {"rgba.png", png(6)},
        {"palette.png", png(3)},  // only the general decoder reads these
        {"junk.png", png(6, junk)},
        {"huge.jpg", hugeJpeg},
        {"progressive.jpg", largestProgressiveJpeg()},
        {"cut.jpg", TwoColourJpeg.substr(0, TwoColourJpeg.size() - 8)},  // within the data of the rows
    };
    textures::uploadOnArrival(true);
    render();
    const GlOfTheLargestSide gl;  // once the view is open
    const size_t before = Texture::totalBytes();
    const LogRecorder log;
    // Starts the peak afresh, so that what earlier tests or the building of the junk took does not
    // hide a large allocation made by the decoders.
    countPeakAgain();
    const size_t peakBefore = peakResidentBytes();
    std::vector<Ref<Texture>> held;
    for (const auto& [file, bytes] : broken) {
        package.write(file, bytes);
        addSprite(scene(), file, {100, 100});
        // At this point the header has been read and the texture exists at its claimed size. The
        // references keep the textures alive, so that their state can be checked after decoding
        // has failed.
        held.push_back(textures::get(file));
        ASSERT_TRUE(held.back()) << file << ": the header gives a size";
    }
    render();
    for (const Ref<Texture>& texture : held) {
        EXPECT_TRUE(texture->isBroken());
        EXPECT_FALSE(texture->isReady());
        EXPECT_FALSE(texture->isUploaded());
    }
    EXPECT_EQ(Texture::totalBytes(), before);
    if (PeakIsOurs) {
        // One picture decoded at full size would take 1024 megabytes, so 64 leaves room for
        // ordinary buffers and still catches a decoder that reserves the whole before it has read
        // the data.
        EXPECT_LT(peakResidentBytes(), peakBefore + (size_t{64} << 20)) << "a gigabyte is claimed";
    }
    EXPECT_EQ(log.count("junk.png: a broken picture"), 1) << "not left to the general decoder";
    EXPECT_EQ(director().renderer().drawCalls(), 0);
    EXPECT_FALSE(textures::isAwaited());
    EXPECT_THAT(missingNames(),
                testing::UnorderedElementsAre("rgba.png", "palette.png", "junk.png", "huge.jpg", "progressive.jpg",
                                              "cut.jpg"));
    EXPECT_FALSE(textures::get("huge.jpg")) << "not tried again";
    textures::uploadOnArrival(false);
}

TEST_F(Drawing, APictureLargerThanTheGlsLargestTextureIsBrokenBeforeItIsDecoded) {
    // The view's GL holds far more than the game's own side, which is taken.
    render();
    // Exactly the limit is accepted and one pixel more is not. The other side is 1, which keeps
    // both files small.
    writePicture("longest.png", LargestPictureSide, 1, [](int, int) { return Red; });
    writePicture("longer.png", 1, LargestPictureSide + 1, [](int, int) { return Red; });
    EXPECT_TRUE(textures::get("longest.png"));
    EXPECT_FALSE(Bitmap::load("longer.png"));

    writePicture("wide.png", 64, 16, [](int, int) { return Red; });
    writePicture("tall.png", 16, 64, [](int, int) { return Red; });
    writePicture("fits.png", 32, Red);
    // Either side alone is enough to refuse a picture, hence one that is too wide and one that is
    // too tall. The 32 x 32 picture sits exactly on the limit and passes.
    setLargestTexture(32);
    EXPECT_FALSE(textures::get("wide.png"));
    EXPECT_FALSE(textures::get("tall.png"));
    EXPECT_FALSE(Bitmap::load("wide.png"));
    EXPECT_TRUE(textures::get("fits.png"));
    setLargestTexture(LargestPictureSide);
    EXPECT_THAT(missingNames(), testing::ElementsAre("longer.png", "tall.png", "wide.png"));
}

// Where the system gives no memory for a picture that could be read, it is a broken one; on a loader thread too.
TEST(Pictures, APictureForWhichNoMemoryCanBeHadIsBroken) {
    if (!PeakIsOurs) GTEST_SKIP() << "the address sanitizer reserves more room than the limit leaves";
    // In this style the child process runs the test again from its start and does not go on from a
    // fork, which matters in a program with loader threads. The limit set below ends with that
    // child.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const GlOfTheLargestSide gl;
    const std::string rgba = largestPng(6, junkAsLongAsAGigabyteOfPixels());
    const auto decodeInLittleRoom = [&] {
        // The exit code depends on the record holding this one name, so whatever was noted before
        // is cleared.
        forgetMissing();
        // Room for a quarter of the picture's gigabyte, beyond what the process has taken.
        std::ifstream status("/proc/self/status");
        std::string line;
        while (std::getline(status, line) && !line.starts_with("VmSize:")) {}
        // The system gives VmSize in kilobytes and the limit counts bytes, hence the shift by 10.
        // The limit is on address space, so a large allocation fails at once and not when its
        // pages are first touched.
        const rlim_t taken = std::stoul(line.substr(line.find_first_of("0123456789"))) << 10;
        const rlimit limit{taken + (rlim_t{256} << 20), RLIM_INFINITY};
        setrlimit(RLIMIT_AS, &limit);
        std::optional<Bitmap> decoded;
        std::atomic<bool> done = false;
        // The decoding runs on a loader thread and the second function on this one, by way of the
        // main thread's tasks. An exception that escaped the loader would end the process with
        // another code than 0.
        runInBackground([&] { decoded = Bitmap::decode(rgba, "rgba.png"); }, [&] { done = true; });
        while (!done) runMainThreadTasks();
        std::exit(!decoded && missingNames() == std::vector<std::string>{"rgba.png"} ? 0 : 1);
    };
    EXPECT_EXIT(decodeInLittleRoom(), testing::ExitedWithCode(0), "");
}

// Through the general decoder, converted a band of rows at a time: bands of red, and of the palette's entry that the
// file makes clear, across the bands' edges.
TEST(Pictures, APalettesPictureHasItsColoursAndItsClearEntryInEveryRow) {
    using namespace std::string_literals;
    constexpr int Width = 3, Height = 150, Stripe = 70;
    std::string rows;
    // Each row is a filter byte of 0 and three palette indices. Rows 0 to 69 use entry 0, rows 70
    // to 139 entry 1, and rows 140 to 149 entry 0 again.
    for (int y = 0; y < Height; ++y) rows += '\0' + std::string(Width, static_cast<char>(y / Stripe % 2));
    const std::string png = "\x89PNG\r\n\x1a\n"s +
                            chunk("IHDR", bigEndian(Width) + bigEndian(Height) + "\x08\x03\x00\x00\x00"s) +
                            chunk("PLTE", "\xFF\x00\x00\x00\x00\xFF"s) + chunk("tRNS", "\xFF\x00"s) +
                            chunk("IDAT", deflated(rows)) + chunk("IEND", "");
    const auto decoded = Bitmap::decode(png, "palette.png");
    ASSERT_TRUE(decoded);
    // The rows on both sides of 64 and 128 lie at the edges of bands, and those around 70 and 140
    // at the change of colour, so a row that is skipped or repeated between bands would show.
    for (const int y : {0, 63, 64, 69, 70, 127, 128, 139, 140, 149}) {
        EXPECT_EQ(decoded->at(Width - 1, y), y / Stripe % 2 ? Color::Clear : Color(255, 0, 0)) << y;
    }
}

TEST(BakedPictures, DecodeAsAnyPngDoesAndDamagedOnesFailCleanly) {
    const auto paint = [](int x, int y) {
        return Color{static_cast<uint8_t>(x * 50), static_cast<uint8_t>(y * 80), 200,
                     static_cast<uint8_t>(255 - x * 60)};
    };
    constexpr int Width = 5, Height = 3;
    const std::string baked = bakedPng(Width, Height, paint);
    const auto decoded = Bitmap::decode(baked, "baked.png");
    ASSERT_TRUE(decoded);

    // The same pixels through the general decoder, from a PNG whose rows are filtered.
    TempDir folder;
    Bitmap painted{Width, Height};
    for (int i = 0; i < Width * Height; ++i) painted.pixels.push_back(paint(i % Width, i / Width));
    ASSERT_TRUE(painted.savePng(folder.path() / "general.png"));
    std::ifstream in(folder.path() / "general.png", std::ios::binary);
    const auto general = Bitmap::decode(std::string(std::istreambuf_iterator<char>(in), {}), "general.png");
    ASSERT_TRUE(general);
    EXPECT_EQ(decoded->pixels, general->pixels);
    EXPECT_EQ(decoded->at(0, 2), paint(0, 2)) << "opaque, so as painted";
    // The painted colour is (200, 80, 200) with alpha 255 - 4 * 60 = 15. 200 * 15 / 255 is 11.8
    // and 80 * 15 / 255 is 4.7, rounded to 12 and 5.
    EXPECT_EQ(decoded->at(4, 1), (Color{12, 5, 12, 15})) << "premultiplied";

    // Each row's first pixel, then nothing to add to it: as a row filtered by differences from the left, the first
    // pixel throughout, which only the general decoder reads.
    const std::string filtered = bakedPng(
        Width, Height,
        [](int x, int) {
            return x == 0 ? Color{10, 20, 30} : Color{0, 0, 0, 0};
        },
        1);
    const auto differences = Bitmap::decode(filtered, "filtered.png");
    ASSERT_TRUE(differences);
    EXPECT_EQ(differences->at(4, 2), (Color{10, 20, 30}));

    // Only the general decoder looks at the chunks' checks: it is not the one that reads the baker's pictures.
    std::string unchecked = baked;
    // Past the four letters of the type and the 16 bytes of data comes the first byte of that
    // chunk's check, so the picture's data stays intact.
    unchecked[baked.find("IDAT") + 4 + 16] ^= 0x55;
    EXPECT_TRUE(Bitmap::decode(unchecked, "unchecked.png"));

    // Cut short, spoilt data, and a second header that would change the size.
    std::string spoilt = baked;
    // Four letters and four more bytes on, this is inside the compressed data, behind its two-byte
    // zlib header.
    spoilt[baked.find("IDAT") + 8] ^= 0x55;
    // The signature takes 8 bytes and the header chunk 4 + 4 + 13 + 4 = 25. The copy therefore
    // goes in at 33, directly behind the first header.
    const std::string header = baked.substr(8, 25);
    std::string twoHeaders = baked;
    twoHeaders.insert(33, header);
    for (const std::string& damaged : {baked.substr(0, baked.size() / 2), spoilt, twoHeaders}) {
        EXPECT_FALSE(Bitmap::decode(damaged, "damaged.png")) << damaged.size();
    }
}

TEST(BakedPictures, AJpegIsReadAndADamagedOneFailsCleanly) {
    const std::string& jpeg = TwoColourJpeg;
    const auto decoded = Bitmap::decode(jpeg, "two.jpg");
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 32);
    EXPECT_EQ(decoded->height, 8);
    // Both points keep well away from x = 16, where the colours meet and lossy compression may mix
    // them.
    EXPECT_THAT(decoded->at(2, 4), Looks(Color{255, 0, 0}));
    EXPECT_THAT(decoded->at(29, 4), Looks(Color{0, 0, 255}));
    EXPECT_EQ(decoded->at(29, 4).a, 255);
    for (const size_t length : {size_t{2}, size_t{40}, jpeg.size() / 2}) {
        EXPECT_FALSE(Bitmap::decode(jpeg.substr(0, length), "damaged.jpg")) << length;
    }
    // Takes off just the two bytes of the end marker. A JPEG that lacks only these is accepted,
    // with the same pixels, whereas the cuts above lose the header or rows.
    const auto withoutItsEnd = Bitmap::decode(jpeg.substr(0, jpeg.size() - 2), "unended.jpg");
    ASSERT_TRUE(withoutItsEnd) << "all its rows are there";
    EXPECT_EQ(withoutItsEnd->pixels, decoded->pixels);
}

TEST_F(Drawing, PicturesLoadedAheadAreUploadedAFewMegabytesAFrame) {
    render();
    textures::uploadOnArrival(true);
    const std::vector<std::string> files = {"a.png", "b.png", "c.png"};
    constexpr int Side = 800;  // over a frame's share
    int arrived = 0;
    for (const std::string& file : files) {
        writePicture(file, Side, Red);
        textures::loadAhead(file, [&](Texture*) { ++arrived; });
    }
    // Only tasks run here and no frame passes, so all three pictures are decoded and waiting
    // before the first upload is counted.
    while (arrived < 3) {
        std::this_thread::yield();
        runMainThreadTasks();
    }
    const auto uploaded = [&] {
        return std::ranges::count_if(files, [](const std::string& file) { return textures::get(file)->isUploaded(); });
    };
    for (int frame = 1; frame <= 3; ++frame) {
        // A picture takes 800 * 800 * 4 = 2,560,000 bytes, more than one frame's share. It is
        // still uploaded, since otherwise it would wait for ever, but no second one follows in the
        // same frame.
        step();
        EXPECT_EQ(uploaded(), frame);
    }
}

TEST(PictureHeaders, GiveTheSizeOfAPngOrAJpegAndNothingForOtherBytes) {
    TempDir folder;
    ASSERT_TRUE((Bitmap{300, 7, Bitmap::Pixels(300 * 7, Color::White)}.savePng(folder.path() / "a.png")));
    std::ifstream in(folder.path() / "a.png", std::ios::binary);
    const std::string png(std::istreambuf_iterator<char>(in), {});
    // The start of a JPEG: a JFIF segment, a fill byte, then the frame: 7 rows of 300.
    using namespace std::string_literals;
    const std::string jpeg =
        "\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00"
        "\xFF\xFF\xC0\x00\x11\x08\x00\x07\x01\x2C\x03\x01\x22\x00"s;

    for (const std::string& bytes : {png, jpeg}) {
        const auto size = Bitmap::sizeOf(bytes);
        ASSERT_TRUE(size);
        EXPECT_EQ(size->width, 300);
        EXPECT_EQ(size->height, 7);
    }
    // A segment longer than any side comes before the frame.
    const std::string longSegment =
        jpeg.substr(0, 2) + "\xFF\xE1\x4E\x20"s + std::string(20000 - 2, 'x') + jpeg.substr(2);
    ASSERT_TRUE(Bitmap::sizeOf(longSegment));
    EXPECT_EQ(Bitmap::sizeOf(longSegment)->width, 300);

    // A texture of the size is made at once, so a size past any texture's is no picture.
    std::string vast = png;
    // The width begins at byte 16, after the signature's 8, the chunk's length of 4 and its type
    // of 4.
    vast.replace(16, 4, "\xFF\xFF\xFF\xF0");
    // The cuts fall inside the sizes: 20 bytes of the PNG end before its height, and 29 of the
    // JPEG between the two bytes of its width.
    for (const std::string& bytes : {png.substr(0, 20), jpeg.substr(0, 29), "GIF89a"s, ""s, vast}) {
        EXPECT_FALSE(Bitmap::sizeOf(bytes)) << bytes.size() << " bytes";
    }
}

TEST_F(Drawing, TextIsDrawnForTheWindowsOwnPixelsChineseIncluded) {
    scene().addChild(Text::create("HI 女神", 40))->setPosition({480, 288});
    // Twice the design size in each direction, so glyphs made for 40 points have to be rasterised
    // at 80 pixels to stay sharp. At least 65 in 100 of the touched pixels must be almost fully
    // lit.
    render({1920, 1152});
    // Magnified glyphs would be mostly soft edge.
    EXPECT_GT(litPixels(240), 2500);
    EXPECT_GT(litPixels(240), litPixels(15) * 0.65);
}

TEST(Utf8, BrokenBytesBecomeReplacementMarks) {
    EXPECT_EQ(utf8::encode(utf8::decode("aé女😀")), "aé女😀");
    // A character of three bytes that is cut after two gives two marks: one for each byte, not one
    // for the sequence.
    EXPECT_EQ(utf8::decode("a\xE5\xA5"), U"a\uFFFD\uFFFD");
    // The literal is split because the b would otherwise be read as another hexadecimal digit of
    // the escape before it.
    EXPECT_EQ(utf8::decode("\xC0\xAF\xFF"
                           "b"),
              U"\uFFFD\uFFFD\uFFFDb");
    EXPECT_EQ(utf8::decode("\xED\xA0\x80").size(), 3u) << "a surrogate is no character";
}

TEST(TextBlock, WrapsThenShrinksThenCutsToStayInItsArea) {
    TextBlock block;
    block.setText("The quick brown fox\n跳过懒狗跳过懒狗");
    // A height of 0 sets no limit, so the text wraps to the width alone and keeps its size: four
    // lines of 24.
    block.setArea({110, 0});
    EXPECT_FLOAT_EQ(block.extent().height, 4 * 24);

    block.setArea({130, 40});
    EXPECT_LE(block.extent().height, 40);
    // Shrinking must stop once the text fits. The lower bound shows that it did not go straight to
    // the smallest size.
    EXPECT_GT(block.extent().height, 2 * TextBlock::SmallestSize);

    // So many letters do not fit even at the smallest size, so the text has to be cut to stay
    // within both sides.
    block.setText(std::string(2000, 'W'));
    EXPECT_LE(block.extent().width, 130);
    EXPECT_LE(block.extent().height, 40);
}

}  // namespace
}  // namespace eng
