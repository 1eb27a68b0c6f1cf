/*
 * Runs the exploration of one map: a tap becomes a way, each frame moves the figure along it, and
 * each tile reached lifts fog and may start a fight. A fight is asked of the server first, and its
 * reply already tells who won; the battle is then shown, and the cell changes only when that is
 * over. Taps and walking are held back by _awaitingFight until the reply and by _battleShown
 * during the battle. The map has to be handed over before onEnter, which builds the grid from it.
 */
#include "modes/exploration/CamryGameMap.h"

#include <fmt/format.h>

#include "battle/BattleEntry.h"
#include "core/SceneMgr.h"
#include "data/Text.h"
#include "data/serviceMajor.h"
#include "engine/base/Events.h"
#include "engine/widgets/Text.h"
#include "modes/exploration/layerCamry.h"
#include "ui/Layout.h"
#include "ui/popups/MessageBoxTest.h"

using namespace eng;
using State = CamryThruNetData::State;
using Kind = CamryThruNetData::Kind;

namespace text_id {
enum { MapUnreadable = 53, LeaveByTheGate = 134, AllBossesBeaten = 135, FogTooThick = 136, PayToClearFog = 137 };
}

namespace {

namespace tag {
enum {
    Monsters = 102,
    Boxes = 103,
    Bosses = 110,
    Leave = 112,
    Reset = 113,
    ClearFog = 114,
    BuyStamina = 164,
    Stamina = 165,
    BuyCoins = 168,
    Coins = 169,
};
}

constexpr Vec2 MapOrigin{40, 40};
constexpr int FogPrice = 50;
constexpr float Stride = 5;  // points a frame

struct CloudStrip {
    const char* file;
    Rect place;
    float drift;  // points a frame
};
constexpr CloudStrip Clouds[] = {{"scenes/quorvel_camry/bottomcloud.png", {0, 0, 960, 64}, 1},
                                 {"scenes/quorvel_camry/midcloud.png", {0, 180, 960, 512}, 0.2f}};
constexpr float CloudWidth = 512;

}  // namespace

void CamryGameMap::FillNetMapData(int eraId, NetMap map) {
    _eraId = eraId;
    _received = std::move(map);
}

void CamryGameMap::onEnter() {
    ExplorationLayer::onEnter();
    _fightResults = notifications().listen(battle::ExplorationOver, [this](const Event&) { fightOver(); });
    _root = &ui::addLayout(*this, "scenes/quorvel_camry/quorvel_camry_map.ExportJson",
                           [this](Widget& button) { buttonEventSelector(button); });
    for (const CloudStrip& strip : Clouds) {
        Sprite* cloud = _root->addChild(Sprite::create(strip.file), 1);
        // A strip is wider than the 512 points after which it repeats, and update slides its
        // texture rectangle further still, so the texture has to wrap.
        if (cloud->picture()) cloud->picture().texture->setRepeating(true);
        cloud->setAnchor(anchor::BottomLeft);
        cloud->setPosition(strip.place.origin());
        // Kept in the order of Clouds, because update pairs the two by index.
        _clouds.emplace_back(cloud, 0);
    }
    showPlayer();
    loadMap(std::move(_received));
    scheduleUpdate();
}

void CamryGameMap::onExit() {
    ExplorationLayer::onExit();
    _fightResults.reset();
}

// Serves both the first entry and a reset. The new grid is built before the old one is replaced,
// so a map that does not fit its tile file leaves the current grid as it was.
void CamryGameMap::loadMap(NetMap map) {
    const auto tiles = TileMap::create(fmt::format("scenes/quorvel_camry/map/map{}.tmx", map.mapNumber));
    auto grid = ExplorationGrid::fromTileMap(*tiles, std::move(map));
    if (!grid) {
        // The era screen would lead straight back here.
        routes::showToast(lang::text(text_id::MapUnreadable), 2);
        return routes::showHub();
    }
    _grid = std::move(grid);
    // The node numbers of a way belong to the grid they were found on, so none may outlive it.
    _way.clear();
    _queued.reset();
    if (_scenery) _scenery->removeFromParent();
    _scenery = _root->addChild(make<MapScenery>(tiles, *_grid), 1);
    _scenery->setPosition(MapOrigin);
    _scenery->addTouchListener({.began = [this](const Touch& touch) {
        tapAt(_scenery->toLocal(touch.location));
        return true;
    }});
    // The start is never walked onto, so its fog is lifted here. The order counts: visit only
    // turns Seen into Visited and would pass over a cell that is still Hidden.
    _grid->MonsterSee(_grid->start);
    _grid->visit(_grid->start);
    redraw();
}

void CamryGameMap::showPlayer() {
    showStamina(tag::Stamina);
    _root->get<Text>(tag::Coins).setNumber(MajorInfo::getInstance()->coins);
}

void CamryGameMap::redraw() {
    // Comes before the fog is drawn and checked, so the exit never counts as hidden.
    _grid->setState(_grid->exit, State::Visited);
    _scenery->redrawFog(*_grid);
    _root->get(tag::ClearFog).setVisible(_grid->hasFog());
    for (const auto& [textTag, kind] :
         {std::pair(tag::Bosses, Kind::Boss), {tag::Boxes, Kind::Box}, {tag::Monsters, Kind::Monster}}) {
        const ExplorationGrid::Tally tally = _grid->tally(kind);
        _root->get<Text>(textTag).setText(fmt::format("{}/{}", tally.alive, tally.total));
    }
}

void CamryGameMap::buttonEventSelector(Widget& button) {
    // There is no grid when the first map failed to load, and the cases below read from it.
    if (!_grid) return;
    switch (button.tag()) {
    case tag::Leave: leave(EMExit::Save); break;
    case tag::Reset: request(Command::ExploreEnter, EMThruType::Reset, _eraId); break;
    case tag::BuyStamina: routes::openBuyDialog(this, BuyKind::Stamina); break;
    case tag::BuyCoins: routes::openBuyDialog(this, BuyKind::Coins); break;
    case tag::ClearFog:
        // A free clear goes out without a question. The price appears only in the question: the
        // request does not carry it, and the new balance comes with the reply.
        if (_grid->map().freeFogClears > 0) return request(Command::ExploreClearFog);
        MessageBoxTest::ask(this, lang::format(text_id::PayToClearFog, FogPrice),
                            [this] { request(Command::ExploreClearFog); });
        break;
    }
}

void CamryGameMap::askToFinish(int textId) {
    MessageBoxTest::ask(this, lang::text(textId), [this] { leave(EMExit::Finished); });
}

// She stops, or she might walk into a fight on her way out.
void CamryGameMap::leave(EMExit how) {
    _way.clear();
    // Remembered for the reply, which picks the next screen by it. Only a saving exit sends the
    // cell states along.
    _leavingToHub = how == EMExit::Save;
    request(Command::ExploreLeave, how, [&](WriteBuffer& body) {
        if (_leavingToHub) writeCellStates(body, _grid->map());
    });
}

void CamryGameMap::socketEventHandler(RecvPackage* reply) {
    switch (accept(reply)) {
    case replyTo(Command::ExploreFight): return startFight(reply);
    case replyTo(Command::ExploreLeave):
        _leavingToHub ? routes::showHub() : SceneMgr::getInstance()->replace(layerCamry::create());
        break;
    case replyTo(Command::ExploreClearFog):
        if (const auto premium = parse(reply, &ReadBuffer::GetInt)) {
            MajorInfo::getInstance()->premium = *premium;
            serviceMajor::getInstance()->setMajor();
            _grid->clearFog();
            redraw();
        }
        break;
    case replyTo(Command::ExploreEnter):
        if (auto map = parse(reply, readNetMap)) {
            // The number chooses the tile file, so the reset map is loaded onto the same one as
            // before.
            map->mapNumber = _grid->map().mapNumber;
            loadMap(std::move(*map));
        }
        break;
    default:
        // A fight reply that was not accepted ends up here. Without turning back, _awaitingFight
        // would stay set and block every later tap and step.
        if (reply->GetCommand() == replyTo(Command::ExploreFight)) turnBack();
    }
}

// Falls back to the start when the figure stands outside the map.
int CamryGameMap::figureNode() const { return _grid->nodeAt(_scenery->figure().position()).value_or(_grid->start); }

// The exit is checked first, so tapping it asks about leaving and sets no way. While she walks, a
// tap is only queued: the latest one replaces the earlier and is taken up at the next tile, so a
// new way begins at a tile's centre.
void CamryGameMap::tapAt(Vec2 point) {
    const auto node = _grid->nodeAt(point);
    if (!node || _awaitingFight || _battleShown) return;
    if (*node == _grid->exit) return askToFinish(text_id::LeaveByTheGate);
    if (_grid->cell(*node).state == State::Hidden) return routes::showToast(lang::text(text_id::FogTooThick));
    if (_way.empty()) return setOutFor(*node);
    _queued = node;
}

void CamryGameMap::setOutFor(int node) {
    // The place that turnBack returns her to: where this way began, not the last tile she crossed.
    _savedPosition = _scenery->figure().position();
    // Comes back empty when walls cut the tile off, and she then stays where she is.
    const std::vector<int> path = _grid->CreatePathBFS(figureNode(), node);
    _way.assign(path.begin(), path.end());
}

void CamryGameMap::update(float) {
    if (_battleShown || !_grid) return;
    for (size_t i = 0; auto& [cloud, drifted] : _clouds) {
        const CloudStrip& strip = Clouds[i++];
        // Wraps without a visible jump, since the picture repeats: at a drift of 1, 511 is
        // followed by 0.
        drifted = std::fmod(drifted + strip.drift, CloudWidth);
        cloud->setTextureRect(Rect::at({drifted, 0}, strip.place.size()));
    }
    if (!_awaitingFight && !_way.empty()) walk();
    // Asked again after walk, which may have used up the way or started a fight in this very
    // frame.
    _scenery->figure().setWalking(!_awaitingFight && !_way.empty());
}

void CamryGameMap::walk() {
    camryPlay& figure = _scenery->figure();
    const Vec2 gap = glm::abs(_grid->centreOf(_way.front()) - figure.position());
    // Closer than one stride on both axes counts as arrived, as a full step could overshoot. A gap
    // of 4 snaps to the centre; a gap of 5 takes one more step. Snapping also lines her up
    // exactly, so on the way to a tile beside her the vertical sign is 0.
    if (gap.x < Stride && gap.y < Stride) {
        figure.walkTo(_grid->centreOf(_way.front()));
        arriveAt(_way.front());
    }
    // Arriving may have ended the way or begun a fight; otherwise she goes on towards the next
    // tile in the same frame.
    if (_way.empty() || _awaitingFight) return;
    const Vec2 heading = glm::sign(_grid->centreOf(_way.front()) - figure.position());
    // One axis at a time, the vertical first: a heading of (1, -1) moves her by (0, -5).
    figure.walkTo(figure.position() + Stride * (heading.y != 0 ? Vec2(0, heading.y) : heading));
}

void CamryGameMap::arriveAt(int node) {
    _way.pop_front();
    _grid->MonsterSee(node);
    _grid->visit(node);
    redraw();
    // Taken out in either case, so a fight also discards the queued tap.
    const std::optional<int> queued = std::exchange(_queued, std::nullopt);
    // Boxes count as occupants too and go through the same fight request.
    if (!_grid->cell(node).hasLivingOccupant()) {
        if (queued) setOutFor(*queued);
        return;
    }
    // A queued way is dropped: it would start from here, and so let a beaten figure stay on her enemy's tile.
    _way.clear();
    _awaitingFight = true;
    _fightNode = node;
    // With 10 columns, node 23 is column 3, row 2.
    const auto [column, row] = _grid->NodeNumToTileCoord(node);
    request(Command::ExploreFight, static_cast<char>(column), static_cast<char>(row),
            [this](WriteBuffer& body) { writeCellStates(body, _grid->map()); });
}

void CamryGameMap::startFight(RecvPackage* reply) {
    const auto outcome = parse(reply, [](ReadBuffer& body) {
        // Braces evaluate from left to right, so the first flag read is whether there is a fight,
        // the second whether it is won.
        return std::pair<bool, bool>{body.GetBool(), body.GetBool()};
    });
    if (!outcome) return turnBack();
    const auto [hasFight, won] = *outcome;
    _won = won;
    _awaitingFight = false;
    // Without a battle she stays on the tile, its state unchanged, and may walk on.
    if (!hasFight) return;
    _battleShown = battle::open(FightTypeFrom::Exploration, reply->GetBuffer(), {.host = this, .extra = _eraId});
    if (!_battleShown) turnBack();
}

void CamryGameMap::turnBack() {
    _awaitingFight = false;
    _scenery->figure().walkTo(_savedPosition);
}

void CamryGameMap::fightOver() {
    // Ignores the event unless this map has a battle open, and a second event for the same battle.
    if (!std::exchange(_battleShown, false)) return;
    const int bossesBefore = _grid->tally(Kind::Boss).alive;
    _grid->setState(_fightNode, _won ? State::Beaten : State::Lost);
    redraw();
    if (!_won) turnBack();
    // Asks only when this fight beat the last boss. Going from 1 to 0 asks; a map whose count was
    // 0 before does not.
    if (bossesBefore > 0 && _grid->tally(Kind::Boss).alive == 0) askToFinish(text_id::AllBossesBeaten);
}
