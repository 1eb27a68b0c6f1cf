#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/RenderTexture.h"

struct VortexSettings {
    float duration = 10;
    float angleSpeed = 1.5f;  // the growth of the shader's two uniforms, per second
    float radiusSpeed = 0.5f;
    std::function<void()> onOver;
    bool started = true;  // false: it waits for Start()
    bool removesWhenDone = true;
    bool fixedStep = false;  // both grow by 0.1 a frame, whatever the speeds
};

// The vortex: shows its target through a twisting shader while the target shrinks to nothing.
class RotateGrid : public eng::Layer {
public:
    explicit RotateGrid(VortexSettings settings = {});
    static eng::Ref<RotateGrid> create(VortexSettings settings = {}) {
        return eng::make<RotateGrid>(std::move(settings));
    }

    // Takes the node from its parent. Before the layer enters the scene.
    void setTarget(eng::Node* target) { _target = _grid->addChild(target); }
    void Start();

protected:
    void onEnter() override;
    void update(float dt) override;

private:
    void changeShader();

    VortexSettings _settings;
    eng::GridNode* _grid;
    eng::Weak<eng::Node> _target;
    float _elapsed = 0;
    float _angle = 0;
    float _radius = 0;
};
