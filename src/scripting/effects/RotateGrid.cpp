/*
 * Puts its target into a grid drawn with the vortex shader. Start() sets the shrinking and the
 * shader going, and update() then feeds the shader a growing angle and radius until the duration
 * is over.
 */
#include "scripting/effects/RotateGrid.h"

#include "engine/actions/Actions.h"
#include "engine/app/Director.h"

using namespace eng;

RotateGrid::RotateGrid(VortexSettings settings) : _settings(std::move(settings)), _grid(addChild(GridNode::create())) {}

void RotateGrid::onEnter() {
    if (_settings.started) Start();
}

void RotateGrid::Start() {
    _settings.started = true;
    if (_target) _target->runAction(act::scaleTo(_settings.duration, 0));
    changeShader();
    scheduleUpdate();
}

void RotateGrid::changeShader() {
    constexpr int Cells = 100;
    _grid->resetGrid(Cells, Cells);
    _grid->setProgram(Program::load("Vortex.vsh", "Vortex.fsh"));
    _grid->setBlend(Blend::Straight);
}

void RotateGrid::update(float) {
    // Checked before the time is added, so the frame that reaches the duration is still drawn and
    // the next one ends the effect.
    if (_elapsed >= _settings.duration) {
        unscheduleUpdate();
        _grid->setVisible(false);
        // The settings are read again after this call, so the callback must not destroy the layer.
        if (_settings.onOver) _settings.onOver();
        if (_settings.removesWhenDone) removeFromParent();
        return;
    }
    constexpr float FixedStep = 0.1f;
    const float dt = director().deltaTime();
    _elapsed += dt;
    // A fixed step depends on the frame rate: at 60 frames a second the angle grows by 6 a second,
    // against 1.5 by the default speed.
    _angle += _settings.fixedStep ? FixedStep : dt * _settings.angleSpeed;
    _radius += _settings.fixedStep ? FixedStep : dt * _settings.radiusSpeed;
    if (Program* program = _grid->program()) {
        program->setUniform("angle", _angle);
        program->setUniform("radius", _radius);
    }
}
