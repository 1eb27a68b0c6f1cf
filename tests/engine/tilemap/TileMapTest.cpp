/*
 * Loads tile maps in the TMX format from text and checks the drawn pixels, the objects, the memory
 * used and the handling of broken input. The fixture writes two pictures of two coloured halves
 * next to the map, so a single pixel tells which tile was drawn and whether it was mirrored. The
 * file counts rows and objects from the top, whereas the engine's points count from the bottom;
 * much of what is expected follows from that.
 */
#include "engine/tilemap/TileMap.h"

#include "tests/engine/EngineTest.h"
#include "tests/support/Memory.h"

namespace eng {
namespace {

// The first set holds tiles 1 and 2, the halves of one picture; the second gives its tile 1 the
// number 10 + 1 = 11. The cell 2147483659 is 2^31 + 11: the top bit mirrors tile 11 from left to
// right. A 0 leaves the cell empty.
constexpr std::string_view Map = R"(
<map orientation="orthogonal" width="3" height="2" tilewidth="100" tileheight="80">
  <tileset firstgid="1" tilewidth="100" tileheight="80"><image source="grid.png" width="200" height="80"/></tileset>
  <tileset firstgid="10"><tile id="1"><image source="../both.png" width="100" height="80"/></tile></tileset>
  <layer name="map"><data encoding="csv">
1,2,0,
11,2147483659,2
  </data></layer>
  <objectgroup name="wall">
    <object x="110" y="10" width="20" height="30">
      <properties><property name="up" type="bool" value="true"/><property name="left" value="false"/></properties>
    </object>
  </objectgroup>
</map>)";
constexpr Color Red = Color::rgb(0xff0000), Blue = Color::rgb(0x0000ff);

class TileMaps : public EngineTest {
protected:
    TileMap* load(std::string_view text) {
        writeStripes("maps/grid.png", {Red, Color::White});
        // Lies one folder above the map, because the map's "../" is resolved from its own place.
        writeStripes("both.png", {Red, Blue});
        package.write("maps/a.tmx", text);
        return scene().addChild(TileMap::create("maps/a.tmx"));
    }
};

TEST_F(TileMaps, DrawsTilesFromTheTopDownAndTintsThem) {
    TileMap* map = load(Map);
    EXPECT_EQ(map->size(), (Size{300, 160}));
    TileLayer* layer = map->layer("map");
    // Cells are counted from the top left, so row 1 is the lower one.
    layer->tileAt(2, 1)->setColor(Color::rgb(0x808080));
    // With y pointing up, 120 is in the upper row, whose third cell is empty and shows black. In
    // the lower row tile 11 starts red, its mirrored copy starts blue, and white tinted with grey
    // gives that grey.
    const std::pair<Vec2, Color> expected[] = {
        {{99, 120}, Red}, {{100, 120}, Color::White}, {{250, 120}, Color::Black},
        {{20, 40}, Red},  {{120, 40}, Blue},          {{250, 40}, Color::rgb(0x808080)},
    };
    for (const auto& [point, colour] : expected) EXPECT_EQ(drawnAt(point), colour) << point.x << ", " << point.y;
    // An empty cell and a column outside the map both give null.
    EXPECT_EQ(layer->tileAt(2, 0), nullptr);
    EXPECT_EQ(layer->tileAt(3, 0), nullptr);
    EXPECT_TRUE(missingNames().empty());
}

TEST_F(TileMaps, GivesObjectsFromTheBottomLeft) {
    TileMap* map = load(Map);
    const MapObject& wall = map->objects("wall").at(0);
    // The map is 160 high, so an object 30 high whose top is 10 below the map's top starts at 160
    // - 10 - 30 = 120.
    EXPECT_EQ(wall.rect, (Rect{110, 120, 20, 30}));
    EXPECT_TRUE(wall.flag("up"));
    // A property set to false and one that is absent give the same answer.
    EXPECT_FALSE(wall.flag("left") || wall.flag("down"));
    EXPECT_TRUE(map->objects("exit").empty());
}

TEST_F(TileMaps, ATileSetCostsWhatItsCellsUseAndNotWhatItClaims) {
    // Each set claims a grid of 256 x 256 tiles over the same picture of two.
    std::string sets;
    // A claimed picture of 25600 x 20480 makes 256 x 256 = 65536 tiles of 100 x 80. Set n starts
    // at 1 + n * 65536, so the numbers never overlap.
    constexpr int Sets = 200, Claimed = 256 * 256;
    for (int set = 0; set < Sets; ++set) {
        sets += fmt::format(R"(<tileset firstgid="{}" tilewidth="100" tileheight="80">)"
                            R"(<image source="grid.png" width="25600" height="20480"/></tileset>)",
                            1 + set * Claimed);
    }
    // The first tile of the last set, 1 + 199 * 65536 = 13041665. Adding the claimed count once
    // more gives the first number that belongs to no set.
    const uint32_t last = 1 + (Sets - 1) * Claimed;
    const std::string text = fmt::format(R"(<map orientation="orthogonal" width="2" height="1" tilewidth="100"
        tileheight="80">{}<layer name="map"><data encoding="csv">{},{}</data></layer></map>)",
                                         sets, last, last + Claimed);
    // Comes after the map's text is built, so that the peak reflects the loading rather than what
    // went before.
    countPeakAgain();
    const size_t peakBefore = peakResidentBytes();
    TileMap* map = load(text);
    if (PeakIsOurs) {
        EXPECT_LT(peakResidentBytes(), peakBefore + (size_t{64} << 20)) << "13 million tiles are claimed";
    }
    ASSERT_EQ(map->columns(), 2);
    EXPECT_TRUE(map->layer("map")->tileAt(0, 0));
    EXPECT_FALSE(map->layer("map")->tileAt(1, 0)) << "past the last set's tiles";
    // The cell with the bad number is reported under the map's name, while the rest of the map
    // still loads.
    EXPECT_THAT(missingNames(), testing::ElementsAre("maps/a.tmx"));
}

TEST_F(TileMaps, ABrokenMapIsReportedAndEmpty) {
    // Each pair replaces the first match in a fresh copy, so one damage is tested at a time: a
    // missing end tag, a width far beyond the six cells given, a third row without data, and an
    // encoding that does not fit the content.
    const std::pair<std::string_view, std::string_view> damages[] = {
        {"</map>", ""}, {"width=\"3\"", "width=\"3000000\""}, {"height=\"2\"", "height=\"3\""}, {"csv", "base64"}};
    for (const auto& [from, to] : damages) {
        forgetMissing();
        TileMap* map = load(std::string(Map).replace(Map.find(from), from.size(), to));
        EXPECT_EQ(map->columns(), 0) << to;
        EXPECT_EQ(map->layer("map"), nullptr);
        EXPECT_THAT(missingNames(), testing::ElementsAre("maps/a.tmx"));
    }
}

}  // namespace
}  // namespace eng
