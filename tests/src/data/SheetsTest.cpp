/*
 * Builds small game-data packages byte by byte in a temporary directory and checks what the
 * loaders make of them, broken input included. The sheet tests pass hex rows to load(), which
 * writes the files and a directory of them, runs DatabaseMgr, and leaves the results to be looked
 * up through ConstantsLoader. The last test writes a language file instead. Loaded data is shared
 * by the whole program, so the fixture clears it before and after each test.
 */
#include "data/DatabaseMgr.h"
#include "data/Text.h"
#include "data/sheets/AllRows.h"
#include "engine/base/Files.h"
#include "tests/src/data/Hex.h"
#include "tests/support/TempDir.h"

namespace {

class SheetsTest : public testing::Test {
protected:
    SheetsTest() {
        // Whatever an earlier test loaded is not this package's.
        Singletons::destroyAll();
        ReleaseString();
        eng::files::setSearchPaths({package.path()});
    }
    ~SheetsTest() override {
        Singletons::destroyAll();
        ReleaseString();
    }

    // Loads a package of these sheets, by id; an empty one is listed but has no file.
    void load(const std::vector<std::pair<char, std::string>>& sheets) {
        // The count takes two bytes, high byte first; the high one is always zero here, which is
        // enough for these short lists.
        std::string directory{0, static_cast<char>(sheets.size())};
        for (const auto& [id, rows] : sheets) {
            const std::string path{'s', static_cast<char>('A' + id)};
            // Three zero bytes and the id make a four-byte big-endian number. Each text follows
            // its length byte, so 02 announces the two-letter path: id 1 gives "sB".
            directory += hexBytes("000000") + id + hexBytes("01'n' 00 02") + path;
            if (!rows.empty()) package.write(path, hexBytes(rows));
        }
        package.write("configs/sheets.data", directory);
        DatabaseMgr::getInstance()->initialization();
    }

    // As a member it exists before the constructor's body asks for its path, and outlives the
    // destructor's body.
    TempDir package;
};

TEST_F(SheetsTest, UnknownMissingAndShortSheetsDoNotStopTheRest) {
    // Row counts may promise too much: sheet 19 announces three rows but ends inside a text whose
    // length byte says nine, with three letters left.
    load({{1, "0001 00000001"},
          {35, "0001 00000001"},
          {28, ""},
          {19, "0003 00000001 02'hp' 00000002 09'cut'"},
          {13, "0003 00000007 05'first' 00000007 05'later' 00000008 00"}});

    EXPECT_TRUE(DatabaseMgr::getInstance()->isComplete());
    EXPECT_TRUE(DatabaseMgr::Data_sound.empty());
    EXPECT_EQ(DatabaseMgr::Data_atts.size(), 1u);
    // Id 7 occurs twice in sheet 13, and the first row wins.
    EXPECT_EQ(ConstantsLoader::netConf(7)->text, "first");
    EXPECT_EQ(ConstantsLoader::netConf(8)->text, "");
    EXPECT_EQ(ConstantsLoader::netConf(9), nullptr);
    ConstantsLoader::clear();
    EXPECT_EQ(ConstantsLoader::netConf(7), nullptr);
}

TEST_F(SheetsTest, SomeSheetsHaveKeysOfTheirOwn) {
    load({{23,
           "0003 00000005 00000000 00 01'a' 00000001 00000000  00000006 00000000 00 01'b' 00000001 00000000"
           "     00000005 00000000 00 01'c' 00000001 00000001"},
          {18, "0001 00000002 00000001 00000002 00000003 00000004 00000005 00000006 00000007 00000008"}});

    // Rows that share the key 5 are all kept, in file order, with the row for 6 left out.
    const auto lines = ConstantsLoader::dialogueConf(5);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->text + lines[1]->text, "ac");
    EXPECT_TRUE(ConstantsLoader::dialogueConf(4).empty());

    // The row has no id of its own, so id stays -1 and its first number, 2, is the key. The
    // answers fit four pairs for levels 3 to 6: level 4 starts at the third number, level 6 ends
    // at the eighth, and level 7 is past the end.
    const auto* exp = ConstantsLoader::expConf(2);
    EXPECT_EQ(exp->id, -1);
    EXPECT_EQ(exp->toNextLevel(4), 3);
    EXPECT_EQ(exp->totalAtNextLevel(6), 8);
    EXPECT_EQ(exp->toNextLevel(7), 0);
}

TEST_F(SheetsTest, ACardIsReadInFileOrder) {
    // Nearly every value tells its own place in the row, counted from one: 'b' is second, 00000004
    // fourth, 'A' 27th and 0000002a 42nd. A field that is read out of turn therefore shows up as a
    // wrong letter or number.
    load({{11,
           "0001 00000001 01'b' 01'c' 00000004 00000005 00000006 00000007 01'h' 01'i' 00 00 01'l' 01'm' 0000000e"
           "0000000f 00000010 00000011 00000012 00000013 00000014 00000100 00000000 01'w' 01'x' 01'y' 01'z' 01'A' 01'B'"
           "01'C' 08'{1.5,-2}' 04'{3,4' 00000020 01'G' 01'H' 01'I' 01'J' 01'K' 01'L' 00000027 00000028 00000029"
           "0000002a"}});

    const auto& card = *ConstantsLoader::soldierConf(1);
    EXPECT_THAT((std::array{card.quality, card.type, card.timesGroup, card.profession, card.skillId, card.exSkillId[2],
                            card.soulId, card.chartId, card.avatarRank, card.faction, card.bonusType, card.bonusValue}),
                testing::ElementsAre(4, 5, 6, 7, 14, 17, 19, 20, 32, 39, 40, 41));
    EXPECT_EQ(card.battleFile + card.battleSheets + card.showcaseFile + card.headIcon + card.linkFile + card.hitFile +
                  card.hitSheets + card.battleArmature + card.showcaseArmature + card.hitArmature + card.linkArmature +
                  card.voice + card.attackSounds + card.hitSounds + card.attackVoices + card.chargeSounds +
                  card.hurtSounds,
              "hilmwxyzABCGHIJKL");
    // 0x100 has a zero low byte, so the flag must be taken from the whole number.
    EXPECT_TRUE(card.attacksInPlace);
    EXPECT_FALSE(card.linkFlies);
    EXPECT_EQ(card.sparePoint[0], eng::Vec2(1.5f, -2));
    EXPECT_EQ(card.sparePoint[1], eng::Vec2(0, 0)) << "a malformed point";
}

TEST_F(SheetsTest, TextsStayWithinTheLanguageFile) {
    EXPECT_EQ(LoadString(0), nullptr);
    EXPECT_EQ(lang::text(0), "");
    package.write("lang/res_lang0.txt", std::string(495, '\0'));
    EXPECT_EQ(LoadString(0), nullptr) << "shorter than its table";

    // The table is 248 two-byte offsets, low byte first, 496 bytes in all, and offsets count from
    // its end. "fifteen letters" and its zero fill 16 bytes, so text 1 starts at 0x10 and text
    // 247, eight bytes on, at 0x18.
    std::string file = hexBytes("0000 1000 ffff") + std::string(488, '\0') + hexBytes("1800");
    package.write("lang/res_lang0.txt", file + hexBytes("'fifteen letters' 00 '%d left' 00 'no end'"));
    EXPECT_STREQ(LoadString(0), "fifteen letters");
    EXPECT_EQ(lang::format(1, 3), "3 left");
    // An argument that does not suit %d leaves the pattern as it is.
    EXPECT_EQ(lang::format(1, "three"), "%d left");
    EXPECT_STREQ(LoadString(2), "") << "an offset beyond the file";
    EXPECT_STREQ(LoadString(247), "no end");
    EXPECT_EQ(LoadString(248), nullptr);
    EXPECT_EQ(LoadString(-1), nullptr);

    EXPECT_FALSE(SetCurrentLanguage(40));
    EXPECT_FALSE(SetCurrentLanguage(0));
    EXPECT_TRUE(SetCurrentLanguage(39));
    EXPECT_EQ(LoadString(0), nullptr);
    // The chosen language is shared state, so the first one is put back for whatever runs next.
    SetCurrentLanguage(0);
}

}  // namespace
