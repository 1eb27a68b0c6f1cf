#pragma once

#include "base/Singleton.h"
#include "engine/scene/Node.h"

// Every switch of screens: each shows a new scene that holds the one layer.
class SceneMgr : public Singleton<SceneMgr> {
public:
    // The first scene.
    void run(eng::Node* layer);
    // Over the running scene, which stays on the stack.
    void push(eng::Node* layer);
    // A screen that could not be made (null) leaves the running one in place.
    void replace(eng::Node* layer);
};
