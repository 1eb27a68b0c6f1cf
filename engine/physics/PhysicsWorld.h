#pragma once

#include <memory>
#include <variant>

#include "engine/scene/Node.h"

class b2Body;
class b2World;

namespace eng {

// Shapes are in points around the node's position, whatever its scale.
namespace shape {
struct Circle {
    float radius;
};
// Convex, of three to eight corners.
struct Polygon {
    std::vector<Vec2> corners;
};
// A line that never moves, solid to `border` points on both sides.
struct Chain {
    std::vector<Vec2> points;
    float border = 0;
};
}  // namespace shape

struct BodySpec {
    std::variant<shape::Circle, shape::Polygon, shape::Chain> shape;
    float mass = 1;
    float restitution = 0.5f;  // a bounce keeps the product of the two bodies' values
    float friction = 0.5f;
    Vec2 force{0, 0};  // acts all the time
    // Two bodies meet when the category of each is among those that the other collides with.
    uint16_t category = 1;
    uint16_t collidesWith = 0xffff;
};

// A node under which other nodes fall, bounce and turn.
class PhysicsWorld : public Node {
public:
    // In points a second, each second.
    explicit PhysicsWorld(Vec2 gravity);
    ~PhysicsWorld() override;
    static Ref<PhysicsWorld> create(Vec2 gravity) { return make<PhysicsWorld>(gravity); }

    // Moves the node, a descendant, from where it is now until it is removed.
    void addBody(Node& node, const BodySpec& spec);
    int bodyCount() const { return static_cast<int>(_bodies.size()); }

protected:
    void update(float dt) override;

private:
    struct Body {
        Weak<Node> node;
        b2Body* body;
        Vec2 force;
    };

    std::unique_ptr<b2World> _world;
    std::vector<Body> _bodies;
    float _unspentTime = 0;
};

}  // namespace eng
