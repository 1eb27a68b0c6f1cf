/*
 * Draws either a stage's three scrolling bands or an era's still ground under a drifting sky, a
 * choice made once when the pictures are loaded. On each frame the bands move left by their speed
 * times _runs, and copies that have left the screen are then put back behind their partners. With
 * _runs at 0 the bands stand still, whereas the sky drifts regardless of it.
 */
#include "battle/replay/mapBackGround.h"

#include "data/ConstantsLoader.h"
#include "data/sheets/StageRows.h"
#include "engine/armature/Armature.h"

using namespace eng;

namespace {

enum Depth { BackZ, MiddleZ, FrontZ, NpcZ };

// In points a second.
constexpr float FrontSpeed = 488;
constexpr float MiddleSpeed = 425.75f;
constexpr float BackSpeed = 254.15f;
constexpr float SkyPeriod = 512;

}  // namespace

bool mapBackGround::init() {
    if (!BaseLayer::init()) return false;
    loadGameResource();
    scheduleUpdate();
    return true;
}

void mapBackGround::loadGameResource() {
    // _id is an era here and a stage below. A stage without a row leaves the backdrop empty, and
    // update() then has nothing to move.
    if (_exploration) return addEra();
    const dic_data_pass* stage = ConstantsLoader::passConf(_id);
    if (!stage) return;
    addBand(stage->frontBand, FrontZ, anchor::BottomLeft, 0, FrontSpeed);
    addBand(stage->middleBand, MiddleZ, anchor::BottomLeft, stage->middleBandY, MiddleSpeed);
    addBand(stage->backBand, BackZ, anchor::TopLeft, height(), BackSpeed);
}

void mapBackGround::addBand(const std::string& picture, int zOrder, Vec2 anchor, float y, float speed) {
    Band& band = _bands.emplace_back(Band{{}, speed});
    float x = 0;
    for (Sprite*& copy : band.copies) {
        copy = addChild(Sprite::create("pass/" + picture), zOrder);
        copy->setAnchor(anchor);
        // exchange() hands out 0 for the first copy and the screen width for the second, so
        // copies[0] starts as the left one.
        copy->setPosition({std::exchange(x, width()), y});
    }
}

void mapBackGround::addEra() {
    const std::string stem = "scenes/quorvel_camry/map/cy_dt" + std::to_string(_id);
    addChild(Sprite::create(stem + "1.png"), FrontZ)->setAnchor(anchor::BottomLeft);
    _sky = addChild(Sprite::create(stem + "2.png"), MiddleZ);
    _sky->setAnchor(anchor::TopLeft);
    _sky->setY(height());
    // The texture rectangle slides past the picture's edge, so the texture has to repeat.
    if (_sky->picture()) _sky->picture().texture->setRepeating(true);
    _sky->setTextureRect({0, 0, width(), _sky->height()});
}

void mapBackGround::putNpc() {
    Armature* npc = addChild(Armature::create("h001.ExportJson", "h001"), NpcZ);
    npc->setPosition({500, height() / 2});
    npc->setScaleX(-1);
}

bool mapBackGround::onTouchBegan(const Touch& touch) {
    BaseLayer::onTouchBegan(touch);
    // Each touch on a stage's backdrop adds a full pace: after two, the front band moves at 976
    // points a second.
    if (!_exploration) runner();
    return true;
}

void mapBackGround::update(float dt) {
    runnerUpdate(dt);
    mapHandle();
    if (!_sky) return;
    // Moves one unit per frame whatever dt is, and goes from 511 back to 0.
    _skyOffset = std::fmod(_skyOffset + 1, SkyPeriod);
    _sky->setTextureRect({_skyOffset, 0, width(), _sky->height()});
}

void mapBackGround::runnerUpdate(float dt) {
    for (const Band& band : _bands) {
        for (Sprite* copy : band.copies) copy->setX(copy->x() - band.speed * _runs * dt);
    }
}

void mapBackGround::mapHandle() {
    for (Band& band : _bands) {
        auto& [left, right] = band.copies;
        // On a 960-wide screen with 960-wide pictures, copies at -970 and -10 become -10 and 950.
        // Placing the copy from its partner's real position keeps the overshoot from opening a
        // gap, and the swap keeps copies[0] the left one, which this test relies on.
        if (left->x() > -width()) continue;
        left->setX(right->x() + right->width());
        std::swap(left, right);
    }
}
