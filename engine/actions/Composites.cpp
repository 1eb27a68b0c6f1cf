/*
 * Builds the effects that take no time and the actions that run other actions, in turn or side by
 * side. A composite passes its seconds to its parts through advance() and learns from what they
 * give back how much is left for the next step or for its own caller. Copies and reversals are
 * made part by part, and come out null as soon as one part has none.
 */
#include <limits>

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace eng::act {
namespace {

using Actions = std::vector<Ref<Action>>;

class Instant : public Action {
public:
    using Effect = std::function<void(Node&)>;

    Instant(Effect effect, Effect opposite) : _effect(std::move(effect)), _opposite(std::move(opposite)) {}
    // With the effect as its own opposite, a reversed call() still calls its function.
    explicit Instant(const Effect& effect) : Instant(effect, effect) {}

    float duration() const override { return 0; }
    Ref<Action> clone() const override { return make<Instant>(_effect, _opposite); }
    Ref<Action> reverse() const override { return make<Instant>(_opposite, _effect); }

private:
    float run(float dt) override {
        // Done is set before the effect runs, so an effect that starts this action again is not
        // undone afterwards.
        finish();
        _effect(target());
        return dt;
    }

    Effect _effect;
    Effect _opposite;
};

// An action made of others.
class Composite : public Action {
public:
    // With nulls erased here, the loops over the parts need no check.
    explicit Composite(Actions parts) : _parts(std::move(parts)) { std::erase(_parts, nullptr); }

    void stop() override {
        Action::stop();
        for (const auto& part : _parts) part->stop();
    }
    Ref<Action> clone() const override { return rebuild(_parts, &Action::clone); }
    // The order turns round too: a then b becomes b reversed, then a reversed.
    Ref<Action> reverse() const override { return rebuild({_parts.rbegin(), _parts.rend()}, &Action::reverse); }

protected:
    virtual Ref<Action> withParts(Actions parts) const = 0;

    Actions _parts;

private:
    // `parts` is a copy of the list, so putting derived actions into it leaves this action's own
    // parts alone.
    Ref<Action> rebuild(Actions parts, Ref<Action> (Action::*derive)() const) const {
        for (auto& part : parts) {
            part = (*part.*derive)();
            if (!part) return nullptr;
        }
        return withParts(std::move(parts));
    }
};

// Runs its parts one after another, a number of times.
class Sequence : public Composite {
public:
    static constexpr int Endless = std::numeric_limits<int>::max();
    static constexpr float ShortestRound = 1e-3f;  // seconds; a frame is 16.7 ms

    Sequence(Actions steps, int rounds) : Composite(std::move(steps)), _rounds(rounds) {}

    float duration() const override {
        float round = 0;
        for (const auto& step : _parts) round += step->duration();
        return round * static_cast<float>(_rounds);
    }

private:
    Ref<Action> withParts(Actions steps) const override { return make<Sequence>(std::move(steps), _rounds); }

    void begin() override {
        _round = 0;
        _index = 0;
        // Being done from the start keeps run() from being called, which relies on there being a
        // step at _index.
        if (_parts.empty() || _rounds <= 0) return finish();
        _parts[0]->start(target());
    }

    float run(float dt) override {
        for (;;) {
            // With steps of 0.2 s and 0.3 s and a dt of 0.25, the first gives back 0.05, and the
            // second starts and gets that in the same frame.
            dt = _parts[_index]->advance(dt);
            // A step may have stopped this very sequence, for instance from a call(); then no
            // further step may start.
            if (isDone() || !_parts[_index]->isDone()) return 0;
            if (++_index == _parts.size()) {
                _index = 0;
                // Endless rounds are not counted, so _round cannot overflow.
                if (_rounds != Endless && ++_round == _rounds) {
                    finish();
                    return dt;
                }
            }
            // Started only now, the step sees the node as the step before left it.
            _parts[_index]->start(target());
            // An endless round that takes no time runs once a frame; so does one too short for the frame's time to
            // tell it from none, which would never use that time up.
            if (_index == 0 && _rounds == Endless && (dt <= 0 || duration() < ShortestRound)) return 0;
        }
    }

    int _rounds;
    int _round = 0;
    size_t _index = 0;
};

class Together : public Composite {
public:
    using Composite::Composite;

    float duration() const override {
        float longest = 0;
        for (const auto& part : _parts) longest = std::max(longest, part->duration());
        return longest;
    }

private:
    Ref<Action> withParts(Actions parts) const override { return make<Together>(std::move(parts)); }

    void begin() override {
        for (const auto& part : _parts) part->start(target());
    }

    float run(float dt) override {
        float left = dt;
        // The slowest part decides. Of 0.25 s, a part of 0.2 s leaves 0.05 and one of 0.5 s leaves
        // 0, so 0 is left; a part already done gives back all of dt and does not lower the result.
        for (const auto& part : _parts) left = std::min(left, part->advance(dt));
        // This also holds for an empty list, which is done on its first run with all its time
        // left.
        if (std::ranges::all_of(_parts, [](const auto& part) { return part->isDone(); })) finish();
        return left;
    }
};

}  // namespace

Ref<Action> call(std::function<void()> function) {
    return make<Instant>([function = std::move(function)](Node&) {
        if (function) function();
    });
}

Ref<Action> show() {
    return make<Instant>([](Node& node) { node.setVisible(true); }, [](Node& node) { node.setVisible(false); });
}

// Made as a reversal, so that reversing hide() shows the node again.
Ref<Action> hide() { return show()->reverse(); }

Ref<Action> removeSelf() {
    return make<Instant>([](Node& node) { node.removeFromParent(); });
}

Ref<Action> sequence(Actions steps) { return make<Sequence>(std::move(steps), 1); }

Ref<Action> together(Actions parts) { return make<Together>(std::move(parts)); }

// Each round starts the same action object anew. A null action or a count of 0 or less gives a
// sequence that is done once started.
Ref<Action> repeat(Ref<Action> action, int times) { return make<Sequence>(Actions{std::move(action)}, times); }

Ref<Action> forever(Ref<Action> action) { return repeat(std::move(action), Sequence::Endless); }

}  // namespace eng::act
