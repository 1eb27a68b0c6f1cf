/*
 * Runs bodies in a Box2D world and moves their nodes to match. addBody() turns points and degrees
 * into metres and radians of the opposite sign, and visits the shape to make its fixtures;
 * update() drops bodies whose nodes have gone, steps the world, then converts back. After
 * addBody() the body leads: a position or rotation set on the node is overwritten at the next
 * update.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include "engine/base/Log.h"

namespace eng {
namespace {

constexpr float PointsPerMetre = 50;
constexpr float StepSeconds = 1.f / 120;
// At most some 12 steps a frame; after a longer one the simulation falls behind instead of
// stalling the next frames.
constexpr float LongestCatchUp = 0.1f;
constexpr int VelocityIterations = 6, PositionIterations = 2;
constexpr float SmallestMass = 0.01f;
constexpr float RollingDamping = 1.5f;  // without it a round body never comes to rest

b2Vec2 toMetres(Vec2 points) { return {points.x / PointsPerMetre, points.y / PointsPerMetre}; }
Vec2 toPoints(b2Vec2 metres) { return Vec2(metres.x, metres.y) * PointsPerMetre; }

// Box2D would take the livelier body's restitution, and one above 1 would then bounce ever higher.
class RestitutionProduct : public b2ContactListener {
    // Values of 0.5 and 0.8 keep 0.4 of the speed, where Box2D would keep 0.8.
    void BeginContact(b2Contact* contact) override {
        contact->SetRestitution(contact->GetFixtureA()->GetRestitution() * contact->GetFixtureB()->GetRestitution());
    }
};

// Gives a body the fixtures of one shape.
struct FixtureMaker {
    b2Body& body;
    const BodySpec& spec;

    void add(const b2Shape& outline) const {
        b2MassData atUnitDensity;
        outline.ComputeMass(&atUnitDensity, 1);
        b2FixtureDef fixture;
        fixture.shape = &outline;
        // At density 1 the mass equals the area, so dividing by it gives the body the mass asked
        // for, whatever its size. An edge has no area and gets 0.
        fixture.density = atUnitDensity.mass > 0 ? std::max(spec.mass, SmallestMass) / atUnitDensity.mass : 0;
        fixture.restitution = spec.restitution;
        fixture.friction = spec.friction;
        fixture.filter.categoryBits = spec.category;
        fixture.filter.maskBits = spec.collidesWith;
        body.CreateFixture(&fixture);
    }

    void operator()(const shape::Circle& circle) const {
        b2CircleShape outline;
        outline.m_radius = std::max(circle.radius, 1.f) / PointsPerMetre;
        add(outline);
    }

    void operator()(const shape::Polygon& polygon) const {
        // A refused polygon leaves its body without a fixture, so it touches nothing.
        if (polygon.corners.size() < 3 || polygon.corners.size() > b2_maxPolygonVertices) {
            return log("a body cannot have %zu corners", polygon.corners.size());
        }
        std::vector<b2Vec2> corners;
        std::ranges::transform(polygon.corners, std::back_inserter(corners), toMetres);
        b2PolygonShape outline;
        outline.Set(corners.data(), static_cast<int>(corners.size()));
        add(outline);
    }

    void operator()(const shape::Chain& chain) const {
        // Overrides the dynamic type from addBody(), so neither gravity nor the spec's force moves
        // a chain.
        body.SetType(b2_staticBody);
        for (size_t next = 1; next < chain.points.size(); ++next) {
            b2EdgeShape edge;
            edge.SetTwoSided(toMetres(chain.points[next - 1]), toMetres(chain.points[next]));
            edge.m_radius += chain.border / PointsPerMetre;
            add(edge);
        }
    }
};

}  // namespace

PhysicsWorld::PhysicsWorld(Vec2 gravity) : _world(std::make_unique<b2World>(toMetres(gravity))) {
    // Box2D keeps only the pointer, so this must outlive the call; having no state, it can serve
    // every world.
    static RestitutionProduct restitution;
    _world->SetContactListener(&restitution);
    scheduleUpdate();
}

// Defined here because the header only declares b2World, which unique_ptr must see whole to
// delete.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::addBody(Node& node, const BodySpec& spec) {
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position = toMetres(toLocal(node.worldPosition()));
    definition.angle = -glm::radians(node.rotation());
    definition.angularDamping = RollingDamping;
    b2Body* body = _world->CreateBody(&definition);
    std::visit(FixtureMaker{*body, spec}, spec.shape);
    _bodies.push_back({&node, body, spec.force});
}

void PhysicsWorld::update(float dt) {
    // Must come before the loop below, which uses each node's parent, and outside Step(), during
    // which Box2D forbids destroying bodies.
    std::erase_if(_bodies, [this](const Body& entry) {
        const bool gone = !entry.node || !entry.node->parent();
        if (gone) _world->DestroyBody(entry.body);
        return gone;
    });

    _unspentTime += std::min(dt, LongestCatchUp);
    // Fixed steps, with the rest carried over: frames of 0.016 s take one step, then two.
    for (; _unspentTime >= StepSeconds; _unspentTime -= StepSeconds) {
        // Applied before every step, as Box2D clears forces after each; `false` lets a resting
        // body stay asleep.
        for (const Body& entry : _bodies) entry.body->ApplyForceToCenter(toMetres(entry.force), false);
        _world->Step(StepSeconds, VelocityIterations, PositionIterations);
    }

    const Transform toScene = worldTransform();
    for (const Body& entry : _bodies) {
        // By way of the scene, since the node's parent may be a deeper descendant with a transform
        // of its own.
        entry.node->setPosition(entry.node->parent()->toLocal(toScene * toPoints(entry.body->GetPosition())));
        entry.node->setRotation(-glm::degrees(entry.body->GetAngle()));
    }
}

}  // namespace eng
