#pragma once

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Layer.h"

enum class FellType { Gems = 0, Coins = 1 };

// A shower of gems or coins that bounce on the bottom of the window. It takes no touches.
class ObjectFell : public eng::Layer {
public:
    explicit ObjectFell(FellType type) : _type(type) {}
    // The shower with its gravity and ground, for a screen to add over itself and remove later.
    static eng::Ref<eng::PhysicsWorld> createScene(FellType type);
    // The layer alone; things fall only when its parent is a physics world.
    static eng::Ref<ObjectFell> create(FellType type) { return eng::make<ObjectFell>(type); }

protected:
    void onEnter() override;

private:
    void drop(eng::PhysicsWorld& world, float x);

    FellType _type;
};
