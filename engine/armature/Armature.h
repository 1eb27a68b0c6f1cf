#pragma once

#include "engine/armature/ArmatureCache.h"
#include "engine/base/Signal.h"
#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

namespace eng {

enum class MovementEvent { Start, Complete, LoopComplete };

// An animated figure or effect. Its own space, and so its children's, starts at its rig's origin: a fighter's feet, a
// showcase figure's centre. That point lies at its position until an anchor is set. Opacity, colour and program (the
// grey one, say) apply to all its bones.
//
// Events come during the frame's update, never from inside play(). A callback may remove the armature or play again.
// An armature or movement that is missing is reported, shows nothing and completes in the next frame.
class Armature : public Node {
public:
    enum class Loop { AsMade, Once, Forever };
    using MovementCallback = std::function<void(MovementEvent event, const std::string& movement)>;
    using FrameCallback = std::function<void(const std::string& event)>;
    using Outline = std::array<Vec2, 4>;

    // Without a name: an empty armature.
    explicit Armature(const std::string& name = {});
    // From a file that is loaded already. Never null.
    static Ref<Armature> create(const std::string& name) { return make<Armature>(name); }
    // Loads the file first.
    static Ref<Armature> create(const std::string& file, const std::string& name);

    const std::string& armatureName() const { return _armatureName; }
    // False for an empty or missing armature.
    bool hasFigure() const { return _data != nullptr; }
    bool hasMovement(const std::string& movement) const { return findMovement(movement) != nullptr; }
    int movementCount() const { return _data ? static_cast<int>(_data->movements.size()) : 0; }

    void play(const std::string& movement, Loop loop = Loop::AsMade);
    void play(int index, Loop loop = Loop::AsMade);
    // Both move within the current movement, and skip the frame events before that frame.
    void holdAt(int frame);
    void playFrom(int frame);
    void pause() { _playing = false; }
    void resume() { _playing = !_ended; }
    // Ends the movement where it stands, without an event.
    void stop();
    void setSpeed(float speed) { _speed = std::max(speed, 0.0f); }
    float speed() const { return _speed; }

    // Of the current movement.
    const std::string& movementName() const { return _movementName; }
    int frameCount() const { return _movement ? _movement->frames : 0; }
    int currentFrame() const { return std::min(static_cast<int>(_frame), std::max(frameCount() - 1, 0)); }
    bool loops() const { return _loops; }
    bool isPlaying() const { return _playing; }

    void setMovementCallback(MovementCallback callback) { _onMovement = std::move(callback); }
    void setFrameCallback(FrameCallback callback) { _onFrame = std::move(callback); }
    // For those who watch an armature that is not theirs.
    Subscription observeMovements(MovementCallback callback) { return _observers.connect(std::move(callback)); }
    // Plays a movement once and then takes the armature off its parent.
    void playAndRemove(int index = 0);

    // The corners of each picture on show, in the armature's own space.
    std::vector<Outline> colliderOutlines() const;

    Rect contentRect() const override;
    void describe(NodeInfo& info) const override;

protected:
    void onEnter() override { scheduleUpdate(); }
    void update(float dt) override;
    void draw(const DrawContext& context) override;

private:
    // A picture on show, where the current pose puts it.
    struct Piece {
        const ArmatureData::Picture* picture;
        Transform transform;
        Color color;
        bool additive;
    };

    const Movement* findMovement(const std::string& name) const;
    void start(const Movement* movement, const std::string& name, Loop loop);
    void seek(int frame);
    // Each gives false once a callback has taken over, by playing, stopping or removing the armature.
    bool send(MovementEvent event);
    bool sendFrameEvents();
    bool stillPlays(int run) const { return run == _run && isRunning(); }
    void finish();
    std::vector<BonePose> pose() const;
    std::vector<Piece> pieces() const;

    std::string _armatureName;
    std::shared_ptr<const ArmatureData> _data;
    Picture _sheet;

    const Movement* _movement = nullptr;
    std::string _movementName;
    float _frame = 0;
    float _ambientFrame = 0;
    float _speed = 1;
    size_t _nextEvent = 0;
    int _run = 0;  // counts starts, seeks and stops
    bool _loops = false;
    bool _playing = false;
    bool _started = false;
    bool _ended = true;
    bool _removesAtEnd = false;

    MovementCallback _onMovement;
    FrameCallback _onFrame;
    Signal<MovementEvent, const std::string&> _observers;
};

}  // namespace eng
