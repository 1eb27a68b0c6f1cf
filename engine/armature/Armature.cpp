/*
 * Runs an armature's movements and turns the present frame into quads. update() advances a
 * separate ambient frame, then sends Start, frame events and the end or loop events, in that
 * order. Callbacks may call play(), seek or stop in the middle of this, so those calls change
 * `_run`, and the code that sent the event compares it with its own copy before it touches the
 * movement again. For display, pose() works out channel values bone by bone and pieces() joins
 * them down the bone tree; draw() and colliderOutlines() both start from pieces().
 */
#include "engine/armature/Armature.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"

namespace eng {

// When the name is unknown or empty, `_data` stays null, and the methods that read it directly or
// through pieces() check for that first.
Armature::Armature(const std::string& name) : _armatureName(name), _data(armatures::find(name)) {
    if (!_data) {
        if (!name.empty()) reportMissing(name, "no such armature is loaded");
        return;
    }
    _sheet.texture = textures::get(_data->textureFile);
    setSize(_data->box.size());
    // Puts the rig's origin at the node's position: a box from (-50, -10) with size 100 by 200
    // gives the anchor (0.5, 0.05). An empty box is left out because its size would be a divisor
    // of zero.
    if (!_data->box.empty()) setAnchor(-_data->box.origin() / size().vec());
    // Figures that stand side by side should not breathe in step.
    constexpr int FramesApart = 37;
    // With 100 ambient frames, serials 1, 2 and 3 start at frames 37, 74 and 11. The first
    // remainder keeps the product small.
    _ambientFrame = static_cast<float>(serial() % _data->ambient.frames * FramesApart % _data->ambient.frames);
}

Ref<Armature> Armature::create(const std::string& file, const std::string& name) {
    armatures::load(file);
    return create(name);
}

// The pointer leads into `_data`, which this armature holds for its whole life. Of two movements
// with one name, the first in the list is found.
const Movement* Armature::findMovement(const std::string& name) const {
    if (!_data) return nullptr;
    const auto found = std::ranges::find(_data->movements, name, &Movement::name);
    return found == _data->movements.end() ? nullptr : &*found;
}

void Armature::play(const std::string& movement, Loop loop) { start(findMovement(movement), movement, loop); }

// An index out of range is turned into text, so that the report and the callbacks still have a
// name for it.
void Armature::play(int index, Loop loop) {
    const Movement* movement = index >= 0 && index < movementCount() ? &_data->movements[index] : nullptr;
    start(movement, movement ? movement->name : std::to_string(index), loop);
}

void Armature::playAndRemove(int index) {
    play(index, Loop::Once);
    // Set after play(), because start() clears it.
    _removesAtEnd = true;
}

void Armature::start(const Movement* movement, const std::string& name, Loop loop) {
    // Without `_data` nothing is reported here: the constructor has already dealt with the missing
    // armature.
    if (_data && !movement) reportMissing(_armatureName + ":" + name, "no such movement");
    _movement = movement;
    _movementName = name;
    _loops = movement && (loop == Loop::AsMade ? movement->loops : loop == Loop::Forever);
    _started = _removesAtEnd = false;
    // Comes last, since seek() limits the frame by the length of the new `_movement`.
    playFrom(0);
}

void Armature::seek(int frame) {
    // Tells a send() or sendFrameEvents() that is still on the stack that its movement has been
    // taken over.
    ++_run;
    _ended = false;
    _frame = static_cast<float>(std::clamp(frame, 0, std::max(frameCount() - 1, 0)));
    if (!_movement) return;
    const auto& events = _movement->events;
    // Events on the target frame itself are still to come: with events at 0, 5 and 12, seek(5)
    // makes the one at 5 the next.
    _nextEvent = std::ranges::lower_bound(events, _frame, {}, &Movement::Event::frame) - events.begin();
}

void Armature::holdAt(int frame) {
    seek(frame);
    _playing = false;
}

void Armature::playFrom(int frame) {
    seek(frame);
    _playing = true;
}

void Armature::stop() {
    ++_run;
    _playing = false;
    // Keeps resume() from restarting a movement that is over; seek() lifts this.
    _ended = true;
}

void Armature::update(float dt) {
    // The ambient movement goes on while the armature is paused, held or stopped.
    if (_data) _ambientFrame = std::fmod(_ambientFrame + dt * _data->ambient.rate, _data->ambient.frames);
    if (!_playing) return;
    // Start goes out once for each start(), in the first update that plays. `_playing` is checked
    // as well, because pause() does not change `_run`.
    if (!std::exchange(_started, true) && (!send(MovementEvent::Start) || !_playing)) return;
    if (!_movement) return finish();

    // However long the frame or high the speed, a movement goes a few rounds at most: the rounds between are skipped,
    // and each step of the loop below takes a whole round off.
    constexpr float MostRoundsAFrame = 16;
    _frame += std::fmin(dt * _speed * _movement->rate, MostRoundsAFrame * static_cast<float>(_movement->frames));
    // With 24 frames and `_frame` at 50, the events of a whole round go out, then LoopComplete at
    // 26, a second round and LoopComplete at 2, and last the events up to frame 2. If a frame
    // callback pauses, the rest of the wrapping waits for a later update.
    while (sendFrameEvents() && _playing && _frame >= _movement->frames) {
        if (!_loops) return finish();
        _frame -= _movement->frames;
        _nextEvent = 0;
        if (!send(MovementEvent::LoopComplete)) return;
    }
}

void Armature::finish() {
    _frame = static_cast<float>(frameCount());
    // Must come before send(): stopping afterwards would end a movement that the callback has just
    // started, and would change `_run` unnoticed.
    stop();
    // An armature whose callback plays something new stays on its parent, as send() then gives
    // false.
    if (send(MovementEvent::Complete) && _removesAtEnd) removeFromParent();
}

// The callbacks and the name are copied, since a callback may replace them.
bool Armature::send(MovementEvent event) {
    const int run = _run;
    const std::string movement = _movementName;
    if (const auto callback = _onMovement) callback(event, movement);
    // Observers hear of the event even when the callback above has already taken over.
    _observers.emit(event, movement);
    return stillPlays(run);
}

bool Armature::sendFrameEvents() {
    const int run = _run;
    const auto& events = _movement->events;
    while (_nextEvent < events.size() && events[_nextEvent].frame <= _frame) {
        // The index moves on before the callback runs, so that a seek made there is not shifted by
        // one afterwards.
        const auto& event = events[_nextEvent++];
        if (const auto callback = _onFrame) callback(event.name);
        // Leaves before the loop condition is read again: after a play() in the callback, `events`
        // would belong to the old movement and `_nextEvent` to the new one.
        if (!stillPlays(run)) return false;
    }
    return true;
}

// Needs `_data`; pieces() checks it.
std::vector<BonePose> Armature::pose() const {
    std::vector<BonePose> pose;
    pose.reserve(_data->bones.size());
    for (const auto& bone : _data->bones) pose.push_back(bone.rest);
    if (_movement) {
        for (const auto& track : _movement->tracks) {
            pose[track.bone].values[track.channel] = _movement->sample(track, _frame);
        }
    }
    for (const auto& track : _data->ambient.tracks) {
        const float rest = _data->bones[track.bone].rest.values[track.channel];
        // Only the ambient movement's distance from the rest pose is added: with a rest value of
        // 10, a played value of 30 and an ambient value of 12, the result is 32.
        pose[track.bone].values[track.channel] += _data->ambient.sample(track, _ambientFrame) - rest;
    }
    return pose;
}

std::vector<Armature::Piece> Armature::pieces() const {
    if (!_data) return {};
    const auto poses = pose();
    std::vector<Piece> pieces(poses.size());
    // A parent's piece must be finished before its children multiply by it, while the result stays
    // indexed by bone and so in drawing order.
    for (const size_t index : _data->parentsFirst) {
        const auto& bone = _data->bones[index];
        // The picture channel is interpolated like the others, so 1.4 shows picture 1. A value
        // that rounds to -1, or past the last picture, shows none.
        const float shown = std::round(poses[index].values[BonePose::Picture]);
        const bool hasPicture = shown >= 0 && shown < bone.pictures.size();
        Piece& piece = pieces[index];
        piece = {hasPicture ? &bone.pictures[static_cast<size_t>(shown)] : nullptr, poses[index].transform(),
                 poses[index].color(), bone.additive};
        if (bone.parent < 0) continue;
        piece.transform = pieces[bone.parent].transform * piece.transform;
        piece.color = pieces[bone.parent].color * piece.color;
    }
    // Only now, since bones without a picture still pass their transform and colour on to their
    // children, and erasing shifts the indices.
    std::erase_if(pieces, [](const Piece& piece) { return !piece.picture || piece.color.a == 0; });
    return pieces;
}

void Armature::draw(const DrawContext& context) {
    if (!_sheet) return;
    std::vector<Quad> quads;
    for (const auto& piece : pieces()) {
        _sheet.pixels = piece.picture->pixels;
        // The blend goes into the vertex colour, so normal and additive pieces share one draw call
        // and keep their order.
        const Color color = vertexColor(context.tint * piece.color, piece.additive ? Blend::Additive : Blend::Normal);
        quads.push_back(makeQuad(_sheet, context.transform * piece.transform, piece.picture->box, color));
    }
    if (!quads.empty()) context.renderer.drawQuads({_sheet.texture, context.program}, quads);
}

std::vector<Armature::Outline> Armature::colliderOutlines() const {
    std::vector<Outline> outlines;
    for (const auto& piece : pieces()) {
        const Rect& box = piece.picture->box;
        const auto corner = [&](float x, float y) { return piece.transform * Vec2(x, y); };
        outlines.push_back({corner(box.x, box.y), corner(box.right(), box.y), corner(box.right(), box.top()),
                            corner(box.x, box.top())});
    }
    return outlines;
}

Rect Armature::contentRect() const { return Rect::at(_data ? _data->box.origin() : Vec2(0), size()); }

void Armature::describe(NodeInfo& info) const {
    Node::describe(info);
    info.image = _armatureName;
    info.text = _movementName;
}

}  // namespace eng
