/*
 * Drops a hundred sprites with physics bodies onto an uneven ground line. createScene() builds the
 * world and its ground and then adds the layer, whose onEnter() finds the world through parent()
 * and gives it a body for each piece. The sprites belong to the layer, the simulation to the
 * world.
 */
#include "ui/effects/ObjectFell.h"

#include "engine/scene/Sprite.h"
#include "ui/effects/Chance.h"
#include "ui/effects/effectsMgr.h"

namespace {

constexpr int Pieces = 100;
// Pieces and ground name only each other as partners, so the pieces fall through one another.
constexpr uint16_t PieceCategory = 2;
constexpr uint16_t GroundCategory = 8;
constexpr eng::Vec2 Gravity{0, -2000};
constexpr float PieceScale = 0.5f;

// Slightly rough, so that the pieces scatter.
eng::shape::Chain ground() {
    constexpr int Points = 100;
    eng::shape::Chain chain{.border = 10};
    // Heights run between 0 and 2 points, since the sine is lifted by 1.
    for (int j = 0; j < Points; ++j) chain.points.emplace_back(j * eng::windowSize().width / Points, std::sin(j) + 1);
    return chain;
}

eng::shape::Polygon gemOutline() {
    eng::shape::Polygon gem{{{0, 36}, {0, 51}, {17, 64}, {60, 64}, {79, 50}, {79, 38}, {38, 1}}};
    // Moves the outline's middle to the origin and shrinks it like the sprite: (79, 50) becomes
    // (20, 8).
    for (eng::Vec2& corner : gem.corners) corner = (corner - eng::Vec2(39, 34)) * PieceScale;
    return gem;
}

}  // namespace

eng::Ref<eng::PhysicsWorld> ObjectFell::createScene(FellType type) {
    const auto world = eng::PhysicsWorld::create(Gravity);
    world->addBody(*world->addChild(eng::Node::create()),
                   {.shape = ground(), .category = GroundCategory, .collidesWith = PieceCategory});
    world->addChild(create(type));
    return world;
}

void ObjectFell::onEnter() {
    auto* world = dynamic_cast<eng::PhysicsWorld*>(parent());
    // A layer that enters again still has its pieces, and must not drop a second hundred.
    if (!world || !children().empty()) return;
    for (int i = 0; i < Pieces; ++i) drop(*world, i * width() / Pieces);
    if (_type == FellType::Gems) {
        after(1.5f, [this] { effectsMgr::addParticle(this, "particle/zstx1.plist", {480, 20})->setZOrder(2); });
    }
}

void ObjectFell::drop(eng::PhysicsWorld& world, float x) {
    constexpr float LowestStart = 640;
    constexpr float StartSpread = 800;
    const bool coin = _type == FellType::Coins;
    eng::Sprite* piece = addChild(eng::Sprite::create(coin ? "felljianbi.png" : "ui_rw17.png"));
    piece->setScale(PieceScale);
    piece->setRotation(randomBetween(0, 360));
    // Starts between 640 and 1440, so the pieces land one after another.
    piece->setPosition({x, LowestStart + randomBetween(0, StartSpread)});

    const float mass = randomBetween(1, 960);
    // A force equal to the mass gives heavy and light pieces the same push. A restitution above 1
    // makes them bounce back faster than they land.
    eng::BodySpec body{.shape = gemOutline(),
                       .mass = mass,
                       .restitution = 1.1f,
                       .force = {mass, mass},
                       .category = PieceCategory,
                       .collidesWith = GroundCategory};
    if (coin) body.shape = eng::shape::Circle{piece->width() / 4};
    world.addBody(*piece, body);
}
