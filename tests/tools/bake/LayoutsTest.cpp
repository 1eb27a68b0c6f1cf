/*
 * Bakes small layout files with planLayouts in a scratch folder. One test parses the baked JSON
 * again and checks values worked out from styles, variables, sums and repeats; the other bakes one
 * wrong widget at a time and checks the place and the gist of the error.
 */
#include <gmock/gmock.h>

#include "engine/base/Json.h"
#include "kinds/Kinds.h"
#include "tests/tools/bake/Workshop.h"

namespace bake {
namespace {

using eng::Vec2;

TEST(Layouts, StylesVariablesSumsAndRepeatsBecomeAPlainTree) {
    Workshop shop({planLayouts});
    shop.write("palette.csv", "name, colour\nnight, #102030\n");
    shop.write("ui/styles.json", R"({"cell": {"panel": [40, 20], "fill": "night:128", "children": [
        {"label": "$value no. $i", "tag": "$tag", "anchor": "left", "at": ["100%-2*5", "50%"]}]}})");
    // The comment and the comma after the last child are not strict JSON, and the bake has to
    // accept both.
    shop.write("a/layouts.json", R"({ // a comment
        "grid.ExportJson": {"panel": "", "children": [
            {"cell": "Gem", "tag": "10+$i", "$tag": "20+$i", "at": ["50%", 300], "repeat": 3, "columns": 2, "step": [50, -30]},
            {"button": 1, "text": "A", "each": [{}, {"button": 7, "text": "B"}]},
        ]}})");
    ASSERT_EQ(shop.errors(), "");

    const auto children = eng::Json::parse(shop.read("grid.ExportJson"))["children"].items();
    ASSERT_EQ(children.size(), 5u);
    // Children 0 to 2 come from "repeat", 3 and 4 from "each". 50% across is 480 here, so number 1
    // stands one step right at 480 + 50; with two columns, number 2 opens the next row at 300 -
    // 30.
    EXPECT_EQ(children[1]["at"].asVec2(), Vec2(530, 300));
    EXPECT_EQ(children[2]["at"].asVec2(), Vec2(480, 270));
    EXPECT_EQ(children[2]["name"].asString(), "Panel_12");
    EXPECT_EQ(children[2]["fill"].asString(), "#10203080");
    const eng::Json label = children[2]["children"].at(0);
    EXPECT_EQ(label["text"].asString(), "Gem no. 2");
    EXPECT_EQ(label["tag"].asInt(), 22);
    // Percentages in a cell are of its own panel, 40 by 20: 100%-2*5 gives 30 and 50% gives 10.
    EXPECT_EQ(label["at"].asVec2(), Vec2(30, 10));
    EXPECT_EQ(label["align"].asVec2(), Vec2(0, 0.5f));
    EXPECT_EQ(children[4]["name"].asString() + children[4]["text"].asString(), "Button_7B");
}

TEST(Layouts, AMistakeIsNamedWithItsLine) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"lable": "x"})", "there is no style \"lable\""},
        {R"({"label": "x", "colour": "#ffffff"})", "no property \"colour\""},
        {R"({"image": "absent.png"})", "nothing makes the picture \"absent.png\""},
        {R"({"label": "$who"})", "nothing sets $who"},
        {R"({"label": "x", "at": ["1+", 0]})", "not a number or a sum"},
        {R"({"label": "x" "tag": 1})", "Missing a comma"},
    };
    for (const auto& [widget, complaint] : cases) {
        Workshop shop({planLayouts});
        shop.write("layouts.json", "{\"a\": {\"panel\": \"\", \"children\": [\n\n" + widget + "\n]}}");
        EXPECT_THAT(shop.errors(),
                    testing::AllOf(testing::StartsWith("layouts.json:3: "), testing::HasSubstr(complaint)));
    }
}

}  // namespace
}  // namespace bake
