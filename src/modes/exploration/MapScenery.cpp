/*
 * Draws an exploration grid as one node whose children are the tile map, walls, exit, occupants,
 * fog masks and the walking figure. The constructor places everything but the fog; redrawFog then
 * brings tints, masks and occupants in line with the cells' states, so it has to run once after
 * construction and again after a change of state. Occupants are kept with their node number, which
 * lets redrawFog look up their cells again. Positions come from the grid's centreOf, in the map's
 * coordinates.
 */
#include "modes/exploration/MapScenery.h"

#include "data/ConstantsLoader.h"
#include "data/sheets/StageRows.h"
#include "ui/cast/Cast.h"

using namespace eng;
using State = CamryThruNetData::State;
using Kind = CamryThruNetData::Kind;

namespace {

// A higher order lies over a lower one. The fog at 200 covers walls, occupants and figure, while
// the boss at 222 stands out above it.
enum Order { WallOrder = 5, OccupantOrder = 9, FigureOrder = 10, MaskOrder = 200, BossOrder = 222 };

constexpr int WalkerCard = 56;
constexpr float FigureScale = 0.5f;
constexpr Vec2 Feet{0, -24};  // from the middle of a tile
constexpr Color Unvisited{66, 66, 66};

// An id without a row gives an empty armature instead of null, so addOccupant can place it and
// redrawFog can show or hide it like the others.
Ref<Node> makeBoss(int id) {
    const dic_data_camry_map* row = ConstantsLoader::camryMapConf(id);
    const Ref<Armature> boss =
        row ? Armature::create("animated/ani_quorvel/" + row->armature + ".ExportJson", row->armature)
            : make<Armature>();
    if (row) boss->play("dai");
    boss->setScale({-FigureScale, FigureScale});
    Sprite* label = boss->addChild(Sprite::create("scenes/quorvel_camry/map/bosstext.png"));
    // The boss is mirrored and halved, and the label undoes both: -0.5 * -2 = 1 across and 0.5 * 2
    // = 1 upwards, so its text reads normally at full size.
    label->setScale({-2, 2});
    label->setPosition({0, -6});
    return boss;
}

}  // namespace

camryPlay::camryPlay() : _figure(addChild(cast::fighter(WalkerCard))) {
    _figure->setPosition(Feet);
    face(EMDIR::Left);
}

void camryPlay::face(EMDIR direction) {
    _figure->setScale({direction == EMDIR::Left ? FigureScale : -FigureScale, FigureScale});
}

void camryPlay::walkTo(Vec2 point) {
    // The old x is needed here, so the turn comes before the move. A step straight up or down
    // keeps the last direction.
    if (point.x != x()) face(point.x > x() ? EMDIR::Right : EMDIR::Left);
    setPosition(point);
}

void camryPlay::setWalking(bool walking) {
    const std::string movement = walking ? "run" : "dai";
    // Compared first so that a repeated call leaves the running movement alone.
    if (_figure->movementName() != movement) _figure->play(movement);
}

MapScenery::MapScenery(Ref<TileMap> tiles, const ExplorationGrid& grid)
    : _tiles(addChild(tiles)), _figure(addChild(make<camryPlay>(), FigureOrder)) {
    setSize(_tiles->size());
    _figure->setPosition(grid.centreOf(grid.start));
    Armature* door = addChild(Armature::create("scenes/quorvel_camry/cy_csm.ExportJson", "cy_csm"), OccupantOrder);
    door->play("Animation1");
    door->setPosition(grid.centreOf(grid.exit));
    addWalls(grid);
    for (int node = 0; node < grid.nodeCount(); ++node) addOccupant(grid, node);
}

void MapScenery::addWalls(const ExplorationGrid& grid) {
    using Side = ExplorationGrid::Side;
    // Half a tile leads from a cell's centre to its edge. Asking only for the right and lower
    // sides keeps a wall between two neighbours from being drawn twice.
    const Vec2 half = _tiles->tileSize().centre();
    for (int node = 0; node < grid.nodeCount(); ++node) {
        const auto add = [&](Side side, const char* picture, Vec2 offset) {
            if (grid.hasWall(node, side))
                addChild(Sprite::create(picture), WallOrder)->setPosition(grid.centreOf(node) + offset);
        };
        add(Side::Right, "explore_wall_upright.png", {half.x, 0});
        add(Side::Down, "explore_wall_across.png", {0, -half.y});
    }
}

void MapScenery::addOccupant(const ExplorationGrid& grid, int node) {
    const CamryThruNetData& cell = grid.cell(node);
    Node* picture = nullptr;
    switch (cell.kind) {
    case Kind::Boss: picture = addChild(makeBoss(cell.id), BossOrder); break;
    case Kind::Monster:
        picture = addChild(Sprite::create("scenes/quorvel_camry/map/cy_zhandou.png"), OccupantOrder);
        break;
    case Kind::Box:
        picture = addChild(Sprite::create("scenes/quorvel_camry/map/cy_baoxiang.png"), OccupantOrder);
        break;
    default: return;
    }
    // The boss is an armature and stands 24 below the centre, like the figure; the other pictures
    // are centred on the tile.
    picture->setPosition(grid.centreOf(node) + (cell.kind == Kind::Boss ? Feet : Vec2(0)));
    // The entry does not own the picture. It lives as a child of this node, so it may be hidden
    // but not removed while it is listed.
    _occupants.push_back({node, picture});
}

// Can be repeated at will: a mask is found again by its tag, 20007 for node 7, so a hidden cell
// never gets a second one.
void MapScenery::redrawFog(const ExplorationGrid& grid) {
    TileLayer* ground = _tiles->layer("map");
    for (int node = 0; node < grid.nodeCount(); ++node) {
        const State state = grid.cell(node).state;
        // A state outside this range leaves tile and mask as they are. The test relies on the
        // order of the enumerators.
        if (state < State::Hidden || state > State::Lost) continue;
        const auto [column, row] = grid.NodeNumToTileCoord(node);
        // A missing layer or tile costs only the tint; the mask is still updated.
        if (Sprite* tile = ground ? ground->tileAt(column, row) : nullptr) {
            tile->setColor(state == State::Hidden || state == State::Seen ? Unvisited : Color::White);
        }
        if (state != State::Hidden) {
            removeChildByTag(FirstMaskTag + node);
        } else if (!child(FirstMaskTag + node)) {
            addChild(Sprite::create("scenes/quorvel_camry/mask.png"), MaskOrder, FirstMaskTag + node)
                ->setPosition(grid.centreOf(node));
        }
    }
    // Monsters and boxes lie in wait, until one has beaten the player.
    for (const MonsterAndBox& occupant : _occupants) {
        const CamryThruNetData& cell = grid.cell(occupant.node);
        const bool unmet = cell.state == State::Hidden || cell.state == State::Seen;
        // The boss shows from the start, even on a hidden cell, and goes once its cell is neither
        // Hidden nor Seen, unless the player lost there.
        occupant.picture->setVisible(cell.state == State::Lost || (unmet && cell.kind == Kind::Boss));
    }
}
