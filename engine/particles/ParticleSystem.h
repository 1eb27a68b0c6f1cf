#pragma once

#include <random>

#include "engine/particles/ParticleSpec.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace eng {

// An emitter and its particles. Unless its file says "attached", they stay behind when it moves within its parent.
class ParticleSystem : public Node {
public:
    explicit ParticleSystem(ParticleSpec spec);
    // A missing file gives a system that shows nothing and finishes at once.
    static Ref<ParticleSystem> create(const std::string& file);

    // How long it emits, in seconds; ParticleSpec::Forever for one that never stops.
    float duration() const { return _spec.duration; }
    void setDuration(float seconds) { _spec.duration = seconds; }
    void setLife(float seconds) { _spec.life = {seconds}; }
    void setBlend(Blend blend) { _spec.additive = blend == Blend::Additive; }
    void setRemovesWhenFinished(bool removes) { _removesWhenFinished = removes; }
    // Whatever its file says, it emits for `seconds` at most, none of its particles lives longer, and it shows no more
    // than `particles` at once: so it finishes within twice that time.
    void limit(float seconds, int particles);

    // It has stopped emitting and its last particle has gone.
    bool isFinished() const { return _started && _elapsed >= _spec.duration && _particles.empty(); }
    int particleCount() const { return static_cast<int>(_particles.size()); }

    void describe(NodeInfo& info) const override;

protected:
    void update(float dt) override;
    void draw(const DrawContext& context) override;

private:
    struct Particle {
        Vec2 birthplace;  // where the emitter was, in its parent
        Vec2 offset;      // from there, in the emitter's own space
        Vec2 velocity;
        float age = 0;
        float life, size, grow, turn, spin, sway, swayPhase;
    };

    float pick(Varying value);
    void emit(float dt);
    void spawn(Vec2 birthplace, Varying angle, float age);
    void advance(Particle& particle, float dt) const;
    Color colourAt(float progress) const;

    ParticleSpec _spec;
    Picture _picture;
    std::vector<Particle> _particles;
    std::vector<Quad> _quads;  // kept between frames for its storage
    std::minstd_rand _random;
    Vec2 _lastPosition{0, 0};
    float _elapsed = 0;
    float _owed = 0;  // the part of a particle that is due but not yet born
    float _longestLife = ParticleSpec::Forever;
    int _mostParticles = ParticleSpec::MostParticles;
    bool _started = false;
    bool _removesWhenFinished = false;
};

}  // namespace eng
