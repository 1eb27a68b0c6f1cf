/*
 * Bakes picture tables with planPictures and checks the index, the sheets and single pixels of
 * what is drawn. The fixture writes a palette and a template that the tests share; a test adds its
 * tables, bakes through errors(), and then reads the package.
 */
#include "Workshop.h"
#include "kinds/Kinds.h"

namespace bake {
namespace {

using testing::HasSubstr;

class BakerPictures : public testing::Test {
protected:
    BakerPictures() {
        shop.write("palette.csv", "name,colour\nsea,#0000ff");
        shop.write("templates/box.svgt",
                   "% default { w = 10, h = 8, colour = palette.sea, inset = 0 }\n"
                   "<rect x='${inset}' width='${w - inset}' height='${h}' fill='${colour}'/>");
    }

    void table(const std::string& folder, const std::string& rows) {
        shop.write(folder + "/pictures.csv", "name,template,sheet,size,colour,options,icon\n" + rows);
    }

    Workshop shop{{planPictures}};
};

TEST_F(BakerPictures, RowsOfSeveralTablesShareASheetAndTheIndex) {
    table("a", "a{1..2}.png,box,ui/kit\nown.png,box,,20x6,#ff0000,inset=5 slice=4\nplain.jpg,box");
    table("b", "b.png,=own.png,ui/kit,,sea");
    ASSERT_EQ(shop.errors(), "");

    EXPECT_EQ(shop.read("pictures.index"),
              "a1.png\tui/kit\t0 0\na2.png\tui/kit\t0 0\nb.png\tui/kit\t4 2\nown.png\t\t4 2\n");
    // b.png copies own.png, whose size 20x6 is drawn at two pixels to the unit, hence 40 by 12.
    EXPECT_THAT(shop.read("ui/kit.plist"), testing::ContainsRegex("<key>b.png</key><string>[0-9]+ [0-9]+ 40 12<"));
    // The inset of 5 units leaves the first ten pixels clear, so the fill begins at x = 10.
    EXPECT_EQ(shop.image("own.png").at(9, 0).a, 0);
    EXPECT_EQ(shop.image("own.png").at(10, 0), (Pixel{255, 0, 0, 255}));
    // JPEG loses a little colour, so the blue is only required to be near 255.
    EXPECT_GT(shop.image("plain.jpg").at(5, 5).b, 240);

    // own.png names its colour as #ff0000 and does not depend on "sea", so it is not baked again.
    shop.write("palette.csv", "name,colour\nsea,#00ff00");
    EXPECT_EQ(shop.bake().baked, 2u) << "the sheet and plain.jpg";
}

TEST_F(BakerPictures, AnSvgFileKeepsItsSizeOrTakesTheRows) {
    shop.write("a/art.svg",
               "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='2'><path d='M2 0H4V2H2Z'/></svg>");
    table("a", "small.png,art.svg");
    table("b", "large.png,=small.png,,8x8");
    ASSERT_EQ(shop.errors(), "");
    EXPECT_EQ(shop.image("small.png").width(), 8);
    // The path fills the right half of the art, x 2 to 4 of 4. At 8x8 units the picture is 16
    // pixels each way, so the half begins at 8 and is stretched to the full height of 16.
    EXPECT_EQ(shop.image("large.png").visibleBounds().x, 8);
    EXPECT_EQ(shop.image("large.png").visibleBounds().height, 16);
}

TEST_F(BakerPictures, MistakesNameTheirRow) {
    shop.write("broken.svgt", "<g/>\n<rect width='${nothing}'/>");
    shop.write("mark.svgt", "${iconPaths(icon)}");
    const std::pair<const char*, const char*> cases[] = {
        {"x.png,bocks", "no template \"bocks\""},
        {"x.png,box,,wide", "a size is written"},
        {"x.png,box,,,mauve", "\"mauve\" is neither"},
        {"x.png,box,,,,insett=1", "no option \"insett\""},
        {"x.png,mark,,8,,,no-such-icon", "has no \"no-such-icon\""},
        {"x.png,broken", "broken.svgt:2:"},
        {"x.png,gone.svg", "there is no file"},
        {"x.png,=x.png", "in a circle"},
        {"x.gif,box", "must end in"},
        {"{x|x}.png,box,kit", "already made"},
    };
    // Each pass replaces the table in "a", so a bake meets one mistake at a time. In the last case
    // both choices of {x|x} give the name x.png.
    for (const auto& [row, message] : cases) {
        table("a", row);
        EXPECT_THAT(shop.errors(), testing::AllOf(testing::StartsWith("a/pictures.csv:2: "), HasSubstr(message)));
    }
}

}  // namespace
}  // namespace bake
