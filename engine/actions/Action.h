#pragma once

#include "engine/base/Ref.h"

namespace eng {

class Node;

// Something that a node does over time. The ready-made ones are in Actions.h.
class Action : public Object {
public:
    // Begins, or begins again, on the node.
    void start(Node& target);
    // Runs for `dt` seconds and gives back what it did not need of them.
    float advance(float dt);
    // Ends the action where it is; the rest of a sequence does not run.
    virtual void stop() { _done = true; }
    bool isDone() const { return _done; }

    virtual float duration() const = 0;
    // Null where the action has none.
    virtual Ref<Action> clone() const { return nullptr; }
    virtual Ref<Action> reverse() const { return nullptr; }

    int tag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

protected:
    Node& target() const { return *_target; }
    void finish() { _done = true; }

    virtual void begin() {}
    virtual float run(float dt) = 0;

private:
    Node* _target = nullptr;
    int _tag = -1;
    bool _done = false;
};

enum class Ease { Linear, In, Out, InOut, BackOut };
float applyEase(Ease ease, float progress);

// An action of a fixed length, told each frame how far it has come.
class TimedAction : public Action {
public:
    explicit TimedAction(float duration) : _duration(duration > 0 ? duration : 0) {}

    float duration() const override { return _duration; }
    void setEase(Ease ease) { _ease = ease; }

protected:
    // Called at every start, to note the node's state.
    virtual void prepare() {}
    // From 0 to 1; the last call is with 1.
    virtual void update(float progress) = 0;

private:
    void begin() final;
    float run(float dt) final;

    float _duration;
    float _elapsed = 0;
    Ease _ease = Ease::Linear;
};

}  // namespace eng
