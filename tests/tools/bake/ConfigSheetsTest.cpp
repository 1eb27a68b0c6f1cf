/*
 * Checks the exact bytes that sheets and texts are baked into, and the messages for faulty tables.
 * The tests write csv files into a Workshop, bake through shop.errors() and compare the package's
 * files. Expected strings need the s suffix, because a plain literal would end at its first zero
 * byte.
 */
#include "kinds/Kinds.h"
#include "tests/tools/bake/Workshop.h"

namespace bake {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

TEST(ConfigSheets, RowsFromSeveralFoldersAreBakedInColumnOrderWithDefaults) {
    Workshop shop({planConfigSheets});
    shop.write("a/guide.sheet.csv", "radius,id,tips\n300,1,Hi\\nyou\n");
    shop.write("b/guide.sheet.csv", "id,layer\n2," + std::string(200, 'x') + "\n");
    shop.write("a/matrix.sheet.csv", "id,firstStand\n0,1.5 -2\n");
    ASSERT_EQ(shop.errors(), "");

    // Rows from both folders share one file that starts with their count, 2. The id comes first
    // although one table puts radius before it. Numbers have their high byte first, so 300 is 1
    // and 0x2c, and a short text follows its length, as 6 does for Hi, line break, you.
    EXPECT_EQ(shop.read("configs/guide.data"),
              "\0\2"
              "\0\0\0\1\2-1\6Hi\nyou\0\0\0\0\2-1\0\0\1\x2c\0\0\0\0\0"
              "\0\0\0\2\2-1\4-1.0\0\0\0\0\2-1\xff\xff\xff\xff\xff\0\xc8"s +
                  std::string(200, 'x') + "\0\0\0\0"s);
    // Two numbers become a text in braces, 8 characters long here. The next pair was not given and
    // falls back to {0,0}.
    EXPECT_THAT(shop.read("configs/matrix.data"), HasSubstr("\x08{1.5,-2}\5{0,0}"));
    // No table was written for this sheet, yet it is baked with a count of zero rows.
    EXPECT_EQ(shop.read("configs/task.data"), "\0\0"s);
    EXPECT_TRUE(shop.read("configs/sheets.data").starts_with("\0\x21\0\0\0\0\6matrix"s));
}

TEST(ConfigSheets, TextsAreFoundThroughLittleEndianOffsets) {
    Workshop shop({planLanguage});
    shop.write("a/texts.csv", "id,text\n1,b\n");
    shop.write("b/texts.csv", "id,text\n0," + std::string(299, 'a') + "\n");
    ASSERT_EQ(shop.errors(), "");

    const std::string file = shop.read("lang/res_lang0.txt");
    // Offsets have their low byte first. Text 0 is 299 letters and a closing zero, so text 1
    // starts at 300, and text 2 at 302 after b and its zero.
    EXPECT_TRUE(file.starts_with("\0\0\x2c\1\x2e\1"s));
    // The offsets of 248 texts at two bytes each take 496 bytes, and the texts follow. The last
    // zero here is the empty text 2.
    EXPECT_EQ(file.substr(496 + 299, 4), "\0b\0\0"s);
}

TEST(ConfigSheets, MistakesAreNamedByFileAndLine) {
    const std::array<const char*, 3> cases[] = {
        {"net.sheet.csv", "id,text\n1,a\n1,b\n", "net.sheet.csv:3: row 1 is already at net.sheet.csv:2"},
        {"net.sheet.csv", "id,txet\n", "net.sheet.csv:1"},
        {"nets.sheet.csv", "id\n", "nets.sheet.csv: the game has no sheet"},
        {"matrix.sheet.csv", "id,firstBar\n0,12\n", "matrix.sheet.csv:2: 'firstBar' must be two numbers"},
        {"texts.csv", "id,text\n248,a\n", "texts.csv:2: text ids run from 0 to 247"},
        {"texts.csv", "id,text\n4,a\n4,b\n", "texts.csv:3: text 4 is already"},
    };
    for (const auto& [file, content, mistake] : cases) {
        // A new workshop for every case keeps one faulty table from adding its message to the
        // next.
        Workshop shop({planConfigSheets, planLanguage});
        shop.write(file, content);
        EXPECT_THAT(shop.errors(), HasSubstr(mistake));
    }
}

}  // namespace
}  // namespace bake
