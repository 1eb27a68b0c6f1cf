/*
 * Checks the exploration grid: its paths, walls, fog and mapping of points to cells, then the
 * bytes of its network form, and last the real map files. Cells are numbered row by row from the
 * top left, but travel over the network column by column. A path lists the cells to step on and
 * ends with the target.
 */
#include "modes/exploration/ExplorationGrid.h"

#include <filesystem>

#include "tests/engine/EngineTest.h"

namespace {

using testing::ElementsAre;
using State = CamryThruNetData::State;
using Side = ExplorationGrid::Side;
using ExplorationMaps = eng::EngineTest;

NetMap foggedMap(int columns, int rows) { return {1, columns, rows, std::vector<CamryThruNetData>(columns * rows)}; }

// 0 1 2
// 3 4 5
TEST(ExplorationGrid, WallsCutBothWaysAndHideWhatLiesBehindThem) {
    ExplorationGrid grid(foggedMap(3, 2), {10, 10});
    EXPECT_THAT(grid.CreatePathBFS(4, 0), ElementsAre(1, 0)) << "up is tried before left";
    EXPECT_THAT(grid.CreatePathBFS(4, 4), ElementsAre(4));

    // One call closes the passage from both sides: the path from 1 to 0 now goes round by 4 and 3.
    // The third argument puts the starting cell into the path.
    grid.addWall(0, Side::Right);
    grid.addWall(2, Side::Right);  // on the edge: it must not part 2 from 3, its successor
    grid.addWall(0, Side::Up);
    EXPECT_THAT(grid.CreatePathBFS(1, 0, true), ElementsAre(1, 4, 3, 0));
    grid.MonsterSee(1);
    grid.visit(1);
    // This changes nothing: the wall kept 0 from being seen from 1. By number the states end as 0,
    // 1, 3, 0, 3, 0, with only the open neighbours 2 and 4 seen.
    grid.visit(0);

    WriteBuffer body(0, IO_Endian::Big);
    writeCellStates(body, grid.map());
    EXPECT_THAT(std::span(body.GetData(), body.GetPos()), ElementsAre(3, 2, 0, 0, 1, 3, 3, 0)) << "column by column";

    // This closes the last way into 0, and an unreachable target gives an empty path.
    grid.addWall(3, Side::Up);
    EXPECT_THAT(grid.CreatePathBFS(1, 0), ElementsAre());
    // Cells are 10 wide and y grows upwards: x 25 is the third column and y 1 the bottom row. At x
    // -1 a division that rounds towards zero would wrongly give column 0.
    EXPECT_EQ(grid.nodeAt({25, 1}), 5);
    EXPECT_EQ(grid.nodeAt({-1, 5}), std::nullopt);
}

TEST(ExplorationProtocol, OnlyAnOccupiedCellCarriesAnId) {
    // The cell with state 3 ends after a zero, while the next has a 1 there and so four more bytes
    // of id, 0x3ec or 1004. Reading an id for both would shift all that follows.
    const uint8_t bytes[] = {0, 0, 0, 2, 1, 2, 3, 0, 2, 1, 0, 0, 3, 0xec, 0, 0, 0, 50, 0, 0, 0, 0, 0, 0, 0, 1};
    ReadBuffer body(bytes, IO_Endian::Big);
    const NetMap map = readNetMap(body);
    ASSERT_FALSE(body.failed());
    EXPECT_EQ(map.cells[0].state, State::Seen);
    EXPECT_EQ(map.cells[1].id, 1004);
    EXPECT_FALSE(map.cells[1].hasLivingOccupant());
    EXPECT_EQ(std::pair(map.premiumSpent, map.freeFogClears), std::pair(50, 1));
}

TEST_F(ExplorationMaps, EveryTileOfEveryMapCanBeReachedAndTheExitTakesADetour) {
    eng::files::setSearchPaths({std::filesystem::canonical("/proc/self/exe").parent_path() / "assets"});
    for (const int number : {1, 2, 3}) {
        const auto tiles = eng::TileMap::create(fmt::format("scenes/quorvel_camry/map/map{}.tmx", number));
        const auto grid = ExplorationGrid::fromTileMap(*tiles, foggedMap(10, 6));
        ASSERT_TRUE(grid) << number;
        for (int node = 0; node < grid->nodeCount(); ++node)
            EXPECT_FALSE(grid->CreatePathBFS(grid->start, node).empty());
        // The start is not in the path, so its size is the number of steps; 9 + 5 is the longest
        // straight distance on 10 by 6 cells.
        EXPECT_GT(grid->CreatePathBFS(grid->start, grid->exit).size(), 9u + 5u) << number;
        // Also 60 cells, so both dimensions must be compared, not just the number of cells.
        EXPECT_FALSE(ExplorationGrid::fromTileMap(*tiles, foggedMap(6, 10)));
    }
    package.write("bare.tmx", R"(<map orientation="orthogonal" width="1" height="1" tilewidth="9" tileheight="9"/>)");
    eng::files::setSearchPaths({package.path()});
    EXPECT_FALSE(ExplorationGrid::fromTileMap(*eng::TileMap::create("bare.tmx"), foggedMap(1, 1)));
}

}  // namespace
