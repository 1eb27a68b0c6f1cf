/*
 * Tests the baker's core: which outputs are made again, how mistakes are reported, how tables are
 * read and how images are drawn and packed. The Baker tests run real bakes in a Workshop, where
 * shop.errors() bakes too, so a bake() straight after it finds nothing to do. planNotes is a tiny
 * planner for them that turns a table row into one output file. The table and image tests call the
 * parsing and drawing functions directly.
 */
#include "Workshop.h"
#include "core/Table.h"
#include "image/Sheet.h"
#include "image/Svg.h"
#include "kinds/Kinds.h"

namespace bake {
namespace {

void planNotes(Plan& plan) {
    for (const auto& file : plan.sources().named("notes.csv")) {
        for (const Row& row : Table::read(file)) {
            // The row's hash tells whether the output is out of date. The number is read inside
            // the job, so a bad value fails that one job and not the whole plan. The job holds its
            // own copy of the row.
            plan.add(row.where(), row.text("name"), row.hash(), [row] { return std::to_string(row.integer("value")); });
        }
    }
}

TEST(Baker, BakesOnlyWhatChangedAndRemovesWhatIsNoLongerMade) {
    Workshop shop({planNotes});
    shop.write("notes.csv", "name,value\na,1\nsub/b,2\nc,3");
    ASSERT_EQ(shop.errors(), "");
    EXPECT_EQ(shop.bake().baked, 0u);

    writeFile(shop.options.package / "foreign", "not ours");
    shop.write("notes.csv", "name,value\na,1\nsub/b,5");
    // Only sub/b has a new value. The row for c is gone, so its file is removed, while a file that
    // the baker did not make stays.
    EXPECT_EQ(shop.bake().baked, 1u);
    EXPECT_EQ(shop.read("sub/b"), "5");
    EXPECT_FALSE(shop.has("c"));
    EXPECT_TRUE(shop.has("foreign"));

    // A missing output is made again even though its row is unchanged.
    fs::remove(shop.options.package / "a");
    EXPECT_EQ(shop.bake().baked, 1u);
    // Another baker version makes every earlier output out of date.
    shop.options.bakerVersion = Hash("newer");
    EXPECT_EQ(shop.bake().unchanged, 0u);
}

TEST(Baker, AFailedJobIsReportedEveryTimeAndDoesNotStopTheOthers) {
    Workshop shop({planNotes});
    shop.write("notes.csv", "name,value\na,one\nb,2");
    // The second pass shows that a failed job is not remembered as done: the same message comes
    // again with the sources untouched.
    for (int bake = 0; bake < 2; ++bake) {
        EXPECT_EQ(shop.errors(), "notes.csv:2: \"value\" must be a whole number, not \"one\"");
    }
    EXPECT_EQ(shop.read("b"), "2");
}

TEST(Baker, ABadPlanLeavesThePackageAlone) {
    Workshop shop({planNotes});
    shop.write("x/notes.csv", "name,value\na,1\nb,2");
    ASSERT_EQ(shop.errors(), "");
    shop.write("notes.csv", "name,value\n\na,1");
    EXPECT_EQ(shop.errors(), "x/notes.csv:2: \"a\" is already made by notes.csv:3");
    shop.write("notes.csv", "name,value\n../a,1");
    EXPECT_EQ(shop.errors(), "notes.csv:2: \"../a\" is not a path inside the package");
    // Made by the good bake at the start, and still there after two refused plans.
    EXPECT_TRUE(shop.has("b"));
}

TEST(Baker, CopiesFilesFoldersAndTheFont) {
    Workshop shop({planCopies});
    shop.write("heroines/catalogue/files/lua/a.lua", "return 1");
    shop.write("heroines/other.lua", "return 2");
    EXPECT_EQ(shop.bake().baked, 3u);
    // A path in the package starts below the files folder, so heroines/catalogue is dropped.
    EXPECT_EQ(shop.read("lua/a.lua"), "return 1");
    EXPECT_TRUE(shop.has("fonts/msyh.ttf"));
}

TEST(BakerTable, ReadsQuotesCommentsAndShortRows) {
    const auto table =
        Table::parse("# note\r\nid, text ,more\r\n1, \"a, \"\"b\"\"\nc\" ,#fff\n\n  # note\n2,", "t.csv");
    ASSERT_EQ(table.rows().size(), 2u);
    EXPECT_EQ(table.rows()[0].cells(), (std::vector<std::string>{"1", "a, \"b\"\nc", "#fff"}));
    EXPECT_EQ(table.rows()[1].where().text(), "t.csv:7");
    // The last row has no third cell, so the fallback is used. Its second cell is empty, and
    // asking for that as a text throws.
    EXPECT_EQ(table.rows()[1].integer("more", 9), 9);
    EXPECT_THROW(table.rows()[1].text("text"), Error);
    EXPECT_THROW(table.allowOnly({"id", "text"}), Error);
    // In order: no header, a column named twice, more cells than columns, a quote left open and
    // text after a closing quote.
    for (const char* bad : {"", "a,a", "a\n1,2", "a\n\"open", "a\n\"x\"y"}) {
        EXPECT_THROW(Table::parse(bad, "t.csv"), Error) << bad;
    }
}

TEST(BakerTable, ListsExpandInStep) {
    const auto table = Table::parse("name,words\nn{09..10|x}.png,{a|b|c} {}\nm{1..2},{a|b|c}", "t.csv");
    std::vector<std::string> seen;
    for (const auto& row : table.rows()[0].expand("name")) seen.push_back(row["name"] + "=" + row["words"]);
    // The range keeps its leading zero, and 09, 10, x are paired with a, b, c one by one. The
    // empty braces repeat the name's current item. In the second row two names meet three words,
    // which is an error.
    EXPECT_EQ(seen, (std::vector<std::string>{"n09.png=a 09", "n10.png=b 10", "nx.png=c x"}));
    EXPECT_THROW(table.rows()[1].expand("name"), Error);
}

TEST(BakerImage, SvgIsDrawnAtTwoPixelsAPointWithStraightAlpha) {
    const auto image = renderSvg(svgDocument(4, 2, R"(<rect width="2" height="2" fill="red" opacity=".5"/>)"), {});
    EXPECT_EQ(image.width(), 8);
    // Half opacity gives an alpha of 128 while red stays at 255, not multiplied by it. Two points
    // make four pixels, so x = 3 is the last one covered.
    EXPECT_EQ(image.at(3, 3), (Pixel{255, 0, 0, 128}));
    // The first clear pixel still carries the neighbour's red, which keeps a dark rim from
    // appearing when the picture is smoothed.
    EXPECT_EQ(image.at(4, 3), (Pixel{255, 0, 0, 0}));
    EXPECT_EQ(image.visibleBounds().width, 4);
    EXPECT_THROW(renderSvg("<svg", {}), Error);
}

TEST(BakerImage, PackedFramesKeepTheirPixelsAndAnEdgeOfTheirOwn) {
    std::vector<Frame> frames;
    for (std::uint8_t index = 1; index < 40; ++index) {
        // Gives 39 frames of mixed sizes, up to 23 by 17; frame 1 is 8 by 6. The red value equals
        // the frame's name, so a pixel tells whose it is.
        Image image(index * 7 % 23 + 1, index * 5 % 17 + 1);
        std::fill_n(&image.at(0, 0), image.width() * image.height(), Pixel{index, 0, 0, 255});
        frames.push_back({std::to_string(index), image});
    }
    const auto sheet = Sheet::pack(frames);
    for (const auto& [name, rect] : sheet.places) {
        // Goes one pixel beyond the frame on all sides: the border must repeat the frame's own
        // colour, not show a neighbour's.
        for (int y = rect.y - 1; y <= rect.y + rect.height; ++y) {
            for (int x = rect.x - 1; x <= rect.x + rect.width; ++x) ASSERT_EQ(sheet.image.at(x, y).r, std::stoi(name));
        }
    }
}

}  // namespace
}  // namespace bake
