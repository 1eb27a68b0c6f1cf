/*
 * Drops bodies onto a ground chain and compares where they are after set times with motion worked
 * out by hand. SetUp builds the world and the ground's body, which is the one left in the last
 * count. add() places a node before it gives it a body.
 */
#include "engine/physics/PhysicsWorld.h"

#include "tests/engine/EngineTest.h"

namespace eng {
namespace {

class Physics : public EngineTest {
protected:
    enum Category : uint16_t { Falling = 2, Ground = 8 };

    void SetUp() override {
        EngineTest::SetUp();
        world = scene().addChild(PhysicsWorld::create({0, -2000}));
        add({0, 0},
            {.shape = shape::Chain{{{0, 0}, {480, 0}, {960, 0}}, 10}, .category = Ground, .collidesWith = Falling});
    }

    Node* add(Vec2 position, const BodySpec& spec) {
        Node* node = world->addChild(Node::create());
        node->setPosition(position);
        world->addBody(*node, spec);
        return node;
    }

    PhysicsWorld* world = nullptr;
};

TEST_F(Physics, LivelyBodiesFallBounceLowerAndRestOnTheGroundWithoutMeetingEachOther) {
    BodySpec spec{
        .shape = shape::Circle{12}, .mass = 0, .restitution = 1.1f, .category = Falling, .collidesWith = Ground};
    Node* coin = add({300, 1022}, spec);
    spec.shape = shape::Polygon{{{-8, -8}, {8, -8}, {8, 8}, {-8, 8}}};
    spec.mass = 900;
    Node* gem = add({300, 1400}, spec);

    step(0.5f);
    EXPECT_NEAR(coin->y(), 1022 - 250, 8);
    // A fall of 1000 at 2000 takes 1 second; 0.55 later a bounce begun at 1100 is at its top,
    // 302.5 above the 22 of chain radius 10 plus coin radius 12.
    step(1.05f);
    EXPECT_NEAR(coin->y(), 22 + 1000 * 0.55 * 0.55, 25) << "the top of its first bounce";
    step(6);
    EXPECT_NEAR(coin->y(), 22, 1.5);
    EXPECT_NEAR(gem->y(), 18, 1.5);
    EXPECT_NEAR(coin->x(), 300, 1);
}

TEST_F(Physics, AForcePushesByMassAndARemovedNodeLosesItsBody) {
    // Pushed at 800 / 4 = 200, it moves 100 sideways in a second and, from 5000 up, is still far
    // above the ground.
    Node* body = add({100, 5000}, {.shape = shape::Circle{5}, .mass = 4, .force = {800, 0}});
    step(1);
    EXPECT_NEAR(body->x(), 200, 3);
    body->removeFromParent();
    step(0.1f);
    EXPECT_EQ(world->bodyCount(), 1);
}

}  // namespace
}  // namespace eng
