/*
 * Bakes small armatures in a temporary workshop and checks the resulting files, what is baked
 * again and how mistakes are worded. The fixture writes the drawing and the rigs once; skins()
 * then writes the table whose rows ask for armatures. Calling shop.errors() runs the bake and
 * gives its messages, so it comes before any output is read.
 */
#include <gmock/gmock.h>

#include "engine/base/Json.h"
#include "kinds/Kinds.h"
#include "tests/tools/bake/Workshop.h"

namespace bake {
namespace {

using eng::Json;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

std::vector<float> numbers(const Json& list) {
    std::vector<float> numbers;
    for (const auto& item : list.items()) numbers.push_back(item.asFloat());
    return numbers;
}

class ArmatureBaking : public testing::Test {
protected:
    // The doll takes its body bone, origin and box from the included frame, along with the default
    // that turns arm.${arms} into arm.plain. Both arms use the same drawing; the far one is
    // mirrored and lies behind.
    ArmatureBaking() {
        shop.write("doll.parts.svg", R"(<svg xmlns="http://www.w3.org/2000/svg">
            <rect id="block" class="cloth" x="60" y="20" width="20" height="40"/>
            <g id="arm.plain"><use href="#block"/></g></svg>)");
        shop.write("frame.rig.json", R"({"defaults": {"arms": "plain"}, "origin": "50 100", "box": "30 0 40 100",
            "bones": [{"name": "body", "at": "50 80"}]})");
        shop.write("doll.rig.json", R"({"include": ["frame"], "bones": [
              {"name": "arm", "parent": "body", "at": "60 20", "parts": "arm.${arms}", "rest": {"turn": 10}},
              {"name": "far", "parent": "body", "at": "60 20", "parts": "arm.${arms}", "mirror": true, "z": -1}],
            "movements": [{"name": "rest"},
              {"name": "wave", "frames": 8, "events": "4:hello", "tracks": {"arm": {"turn": "0:0 8:30>"}}}]})");
    }

    void skins(const std::string& rows) { shop.write("armatures.csv", "file,rig,cloth,size,movements,arms\n" + rows); }

    Workshop shop{{planArmatures}};
};

TEST_F(ArmatureBaking, ARowMakesAnArmatureInItsOwnColourAndSize) {
    skins("cast/red.ExportJson,doll,#ff0000,0.5,hi:wave\n");
    ASSERT_EQ(shop.errors(), "");
    const Json file = Json::parse(shop.read("cast/red.ExportJson"));
    EXPECT_EQ(file["name"].asString(), "red");
    EXPECT_EQ(file["texture"].asString(), "cast/red0.png");
    EXPECT_TRUE(shop.has("cast/red0.plist"));
    // Measured from the origin (50, 100) with y upwards, and halved by the size 0.5: the left edge
    // is (30 - 50) / 2 = -10, the foot is 0, and 40 by 100 becomes 20 by 50.
    EXPECT_THAT(numbers(file["box"]), ElementsAre(-10, 0, 20, 50));

    // Bones are ordered by depth: the far arm with z -1 comes first, then the body, then the near
    // arm. The parent index 1 is therefore the body.
    const Json far = file["bones"].at(0), arm = file["bones"].at(2);
    EXPECT_EQ(arm["parent"].asInt(), 1);
    // Relative to the body, the arm is 10 to the right and 60 up, which is 5 and 30 at half size.
    // The mirrored arm gets -5 and a scaleX of -1.
    EXPECT_EQ(arm["rest"]["x"].asFloat(), 5);
    EXPECT_EQ(arm["rest"]["y"].asFloat(), 30);
    EXPECT_EQ(far["rest"]["x"].asFloat(), -5);
    EXPECT_EQ(far["rest"]["scaleX"].asFloat(), -1);

    // The block hangs from the pivot, with a pixel of air around it.
    const Json picture = arm["pictures"].at(0);
    // The 20 by 40 block is 10 by 20 at half size and hangs below its pivot. A pixel is half a
    // unit here, so the air adds 0.5 on every side, and the width of 11 takes 22 pixels.
    EXPECT_THAT(numbers(picture["box"]), Pointwise(FloatNear(0.01f), {-0.5f, -20.5f, 11.f, 21.f}));
    const auto pixels = numbers(picture["pixels"]);
    EXPECT_EQ(pixels.at(2), 22);
    EXPECT_EQ(shop.image("cast/red0.png").at(int(pixels[0]) + 5, int(pixels[1]) + 5), (Pixel{255, 0, 0, 255}));

    // The rig has two movements, but the row asks for wave alone and names it hi.
    ASSERT_EQ(file["movements"].items().size(), 1u);
    const Json movement = file["movements"].at(0), key = movement["tracks"].at(0)["keys"].at(1);
    EXPECT_EQ(movement["name"].asString(), "hi");
    EXPECT_EQ(movement["events"].at(0).at(1).asString(), "hello");
    // The key's turn of 30 is added to the bone's rest turn of 10. The > after it becomes the
    // easing name out.
    EXPECT_EQ(key.at(1).asFloat(), 40);
    EXPECT_EQ(key.at(2).asString(), "out");
}

TEST_F(ArmatureBaking, OnlyAChangedSkinIsBakedAgain) {
    skins("a.ExportJson,doll,#ff0000\nb.ExportJson,doll,#00ff00,,,none\n");
    ASSERT_EQ(shop.errors(), "");
    // With arms set to none the bone remains but has no pictures.
    EXPECT_TRUE(Json::parse(shop.read("b.ExportJson"))["bones"].at(2)["pictures"].items().empty());
    skins("a.ExportJson,doll,#0000ff\nb.ExportJson,doll,#00ff00,,,none\n");
    // Only the colour of the first skin differs, so the second is left as it was.
    EXPECT_EQ(shop.bake().baked, 1u);
}

TEST_F(ArmatureBaking, AMistakeNamesItsRow) {
    shop.write("loop.rig.json", R"({"include": ["loop"]})");
    // The cells follow the file name: rig, cloth, size, movements, arms. Empty cells keep a case
    // down to one mistake, as in the row that only asks for iron arms.
    const std::pair<const char*, const char*> cases[] = {
        {"puppet,#ff0000", "there is no rig \"puppet\""},
        {"loop,#ff0000", "the rig \"loop\" includes itself"},
        {"doll,#ff0000,,,iron", "there is no part \"arm.iron\""},
        {"doll,#ff0000,,hi:bow", "the rig has no movement \"bow\""},
        {"doll,#f0", "\"#f0\" is not a colour like #f2c462"},
    };
    for (const auto& [cells, message] : cases) {
        skins(std::string("a.ExportJson,") + cells + "\n");
        EXPECT_EQ(shop.errors(), std::string("armatures.csv:2: ") + message);
    }
}

}  // namespace
}  // namespace bake
