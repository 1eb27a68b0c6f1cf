/*
 * Emits, moves and draws the particles of one emitter node. Each frame update() first moves the
 * living, then emit() adds the births that are due, then the dead are dropped; draw() turns the
 * rest into quads for one drawQuads call. Newborns come after that move because spawn() itself
 * advances them, by just the part of the frame they have lived. What pick() chooses is fixed at
 * birth, so a later setLife() touches only later particles.
 */
#include "engine/particles/ParticleSystem.h"

#include <cmath>

namespace eng {
namespace {

constexpr float FadeOutShare = 0.45f;
constexpr float SwayDegreesPerSecond = 110;
constexpr Varying AnyDirection{0, 180};

Vec2 direction(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

}  // namespace

// The picture's name is read from _spec, since `spec` has been moved from by then: _spec must stay
// declared before _picture.
ParticleSystem::ParticleSystem(ParticleSpec spec) : _spec(std::move(spec)), _picture(pictures::get(_spec.picture)) {
    // Seeded directly, neighbouring serials would start with nearly the same numbers.
    std::seed_seq seed{serial()};
    _random.seed(seed);
    scheduleUpdate();
}

Ref<ParticleSystem> ParticleSystem::create(const std::string& file) {
    auto system = make<ParticleSystem>(ParticleSpec::load(file).value_or(ParticleSpec{.duration = 0}));
    system->setName(file);
    return system;
}

// The life is capped at birth, so a later setLife() cannot exceed it, but particles already living
// keep theirs. A later setDuration() replaces the shortened duration.
void ParticleSystem::limit(float seconds, int particles) {
    _spec.duration = std::min(_spec.duration, seconds);
    _longestLife = seconds;
    _mostParticles = std::clamp(particles, 0, ParticleSpec::MostParticles);
}

void ParticleSystem::describe(NodeInfo& info) const {
    Node::describe(info);
    info.image = _picture.name;
}

float ParticleSystem::pick(Varying value) {
    return value.mean + value.spread * std::uniform_real_distribution<float>(-1, 1)(_random);
}

void ParticleSystem::update(float dt) {
    for (Particle& particle : _particles) advance(particle, dt);
    emit(dt);
    // After emit(), so that a particle born with a life of 0 is gone before draw() divides by it.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (_removesWhenFinished && isFinished()) removeFromParent();
}

void ParticleSystem::emit(float dt) {
    if (!std::exchange(_started, true)) {
        // Not taken at creation: the node may have been placed since, and its trail would start at
        // the origin.
        _lastPosition = position();
        // Each takes its own slice of the angle, or a small burst would come out lopsided.
        const int count = static_cast<int>(std::min(_spec.burst, float(_mostParticles)));
        for (int born = 0; born < count; ++born) {
            // A burst of 4 with mean 0 and spread 180 gets slices of 45 either way around -135,
            // -45, 45 and 135.
            const float slice = _spec.angle.spread / float(count);
            spawn(position(), {_spec.angle.mean + slice * float(2 * born + 1 - count), slice}, 0);
        }
    }
    const float emitting = std::clamp(_spec.duration - _elapsed, 0.f, dt);
    _elapsed += dt;
    // The fraction carries over: at a rate of 30, frames of 0.02 s owe 0.6, then 1.2, which bears
    // one and leaves 0.2.
    _owed = std::clamp(_owed + _spec.rate * emitting, 0.f, float(_mostParticles));
    const int count = static_cast<int>(_owed);
    _owed -= float(count);
    // Births are spread over the frame and the way moved in it, so that a fast trail has no gaps.
    for (int born = 1; born <= count; ++born) {
        // Of two births in 0.02 s, the first is halfway along and 0.01 s old, the second here and
        // new.
        const float share = float(born) / float(count);
        spawn(glm::mix(_lastPosition, position(), share), _spec.angle, dt * (1 - share));
    }
    _lastPosition = position();
}

void ParticleSystem::spawn(Vec2 birthplace, Varying angle, float age) {
    // A birth that finds no room is lost, not put off.
    if (std::ssize(_particles) >= _mostParticles) return;
    const Vec2 outward = direction(pick(AnyDirection));
    const Vec2 inBox{pick({_spec.x, _spec.width / 2}), pick({_spec.y, _spec.height / 2})};
    _particles.push_back({.birthplace = birthplace,
                          .offset = inBox + outward * pick(_spec.radius),
                          .velocity = direction(pick(angle)) * pick(_spec.speed) + outward * pick(_spec.outward),
                          .life = std::min(pick(_spec.life), _longestLife),
                          .size = pick(_spec.size),
                          .grow = pick(_spec.grow),
                          .turn = pick(_spec.turn),
                          .spin = pick(_spec.spin),
                          .sway = pick(_spec.sway),
                          .swayPhase = pick(AnyDirection)});
    // Needed even at age 0: with `align`, this is what first sets the turn from the velocity.
    advance(_particles.back(), age);
}

void ParticleSystem::advance(Particle& particle, float dt) const {
    particle.age += dt;
    particle.velocity.y -= _spec.gravity * dt;
    // Exponential, so that the slowing does not depend on the frame rate and a strong drag never
    // reverses the motion.
    particle.velocity *= std::exp(-_spec.drag * dt);
    particle.offset += particle.velocity * dt;
    particle.turn = _spec.align ? -glm::degrees(std::atan2(particle.velocity.y, particle.velocity.x))
                                : particle.turn + particle.spin * dt;
}

Color ParticleSystem::colourAt(float progress) const {
    const auto between = [progress](uint8_t from, uint8_t to) {
        return static_cast<uint8_t>(std::lerp(from, to, progress));
    };
    const float appeared = progress < _spec.fadeIn ? progress / _spec.fadeIn : 1;
    // Fades out from 0.55 of the life on: at 0.775, half is left. The alpha of the two colours
    // plays no part.
    const float alpha = std::clamp(_spec.opacity * std::min(appeared, (1 - progress) / FadeOutShare), 0.f, 1.f);
    const Color &start = _spec.startColour, &end = _spec.endColour;
    return {between(start.r, end.r), between(start.g, end.g), between(start.b, end.b),
            static_cast<uint8_t>(255 * alpha)};
}

void ParticleSystem::draw(const DrawContext& context) {
    if (!_picture || _particles.empty()) return;
    const Blend blend = _spec.additive ? Blend::Additive : Blend::Normal;
    // Birthplaces are in the parent's space: one at x 10 lies at -20 once an unturned, unscaled
    // emitter stands at 30, and so stays put.
    const Transform fromParent = transform().inverse();
    // One unit wide, so that a 64 x 32 picture at size 16 covers 16 x 8.
    const Rect shape = Rect::around({0, 0}, {1, _picture.size().height / _picture.size().width});
    _quads.clear();
    for (const Particle& particle : _particles) {
        const float progress = particle.age / particle.life;
        Vec2 place = particle.offset + (_spec.attached ? Vec2(0) : fromParent * particle.birthplace);
        place.x += particle.sway * direction(particle.swayPhase + particle.age * SwayDegreesPerSecond).x;
        const Vec2 scale(particle.size * std::lerp(1.f, particle.grow, progress));
        _quads.push_back(makeQuad(_picture, context.transform * Transform::of(place, particle.turn, scale), shape,
                                  vertexColor(context.tint * colourAt(progress), blend)));
    }
    context.renderer.drawQuads({_picture.texture, context.program, blend}, _quads);
}

}  // namespace eng
