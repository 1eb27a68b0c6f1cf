/*
 * Implements the tree, its drawing and its sharing of time. Parents hold their children by Ref in
 * z order, while a child points back with a plain pointer. Entering and leaving the running scene
 * pass down from parent to child, and only running nodes ask the scheduler for ticks. Each frame
 * tick() advances actions, then update(), then timers; visit() combines transform and tint on the
 * way down and leaves the order of drawing to drawTree().
 */
#include "engine/scene/Node.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cmath>

#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"

namespace eng {
namespace {

int g_liveCount = 0;
int g_lastListenerId = 0;

}  // namespace

Node::Node() { ++g_liveCount; }

Node::Node(const Node& other)
    : Object(other),
      _tag(other._tag),
      _name(other._name),
      _userData(other._userData),
      _position(other._position),
      _anchor(other._anchor),
      _scale(other._scale),
      _skew(other._skew),
      _rotation(other._rotation),
      _size(other._size),
      _zOrder(other._zOrder),
      _color(other._color),
      _program(other._program),
      _ignoresAnchor(other._ignoresAnchor),
      _visible(other._visible),
      _cascadesOpacity(other._cascadesOpacity),
      _cascadesColor(other._cascadesColor) {
    ++g_liveCount;
}

Node::~Node() {
    --g_liveCount;
    // Children held elsewhere outlive this node, and their plain parent pointer would dangle.
    for (const auto& child : _children) child->_parent = nullptr;
}

int Node::liveCount() { return g_liveCount; }

std::string Node::className() const {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = demangled.get();
    // The search runs back from the first '<', so template arguments don't count: a::B<c::D> gives
    // B<c::D>, not D>.
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

void Node::attach(Node* child, std::optional<int> zOrder, std::optional<int> tag) {
    if (!child) return;
    // Leaving the old parent drops that parent's reference, which this one outlasts.
    const Ref<Node> held = child;
    // Passing false keeps the child's actions and timers through the move.
    child->removeFromParent(false);
    // The order has to be set before insertInOrder(), which searches by it.
    child->_zOrder = zOrder.value_or(child->_zOrder);
    child->_tag = tag.value_or(child->_tag);
    child->_parent = this;
    insertInOrder(held);
    if (_running) child->enter();
}

void Node::insertInOrder(Ref<Node> child) {
    // Keeps the list sorted, with a newcomer after its equals: a 0 added to orders 0, 0, 5 goes to
    // index 2, just before the 5.
    const auto place =
        std::ranges::upper_bound(_children, child->_zOrder, {}, [](const auto& node) { return node->_zOrder; });
    _children.insert(place, std::move(child));
}

void Node::setZOrder(int zOrder) {
    // An unchanged order returns here, so the node keeps its place among its equals; a changed one
    // puts it last among its new equals.
    if (std::exchange(_zOrder, zOrder) == zOrder || !_parent) return;
    const Ref<Node> held = this;
    std::erase(_parent->_children, held);
    _parent->insertInOrder(held);
}

void Node::removeFromParent(bool cleanUp) {
    Node* const oldParent = _parent;
    if (!oldParent) return;
    // The list below may hold the last reference, yet members are still used after it, and callers
    // may be running inside this node.
    director().releaseLater(this);
    // The parent is still set during onExit(), so an override can reach it.
    exit();
    if (_parent != oldParent) return;  // onExit() has moved the node
    if (cleanUp) cleanUpTree();
    _parent = nullptr;
    std::erase_if(oldParent->_children, [this](const auto& child) { return child.get() == this; });
    oldParent->onChildRemoved(*this);
}

void Node::removeChildByTag(int tag, bool cleanUp) {
    if (Node* found = child(tag)) found->removeFromParent(cleanUp);
}

void Node::removeAllChildren() {
    // Removal edits the list being walked, hence the copy.
    for (const auto& child : std::vector(container()._children)) child->removeFromParent();
}

Node* Node::directChild(int tag) const {
    const auto found = std::ranges::find_if(_children, [tag](const auto& child) { return child->_tag == tag; });
    return found == _children.end() ? nullptr : found->get();
}

Node* Node::descendant(const std::function<bool(const Node&)>& matches) const {
    for (const auto& child : _children) {
        if (matches(*child)) return child;
        if (Node* found = child->descendant(matches)) return found;
    }
    return nullptr;
}

void Node::keepStandIn(Ref<Node> standIn, int tag) {
    reportMissing(fmt::format("{} #{} in {}", standIn->className(), tag, _name.empty() ? className() : _name));
    _standIns.push_back(std::move(standIn));
}

void Node::forEachDescendant(const std::function<void(Node&)>& visit) {
    for (const auto& child : std::vector(_children)) {
        visit(*child);
        child->forEachDescendant(visit);
    }
}

void Node::forEachVisible(const std::function<void(Node&)>& visit) {
    bool visited = false;
    for (const auto& child : _children) {
        // The node itself comes just before its first child of order 0 or more, whether that child
        // is shown or not. With orders -1, 0, 2 the visits go -1, this, 0, 2; if all are negative,
        // the node comes last.
        if (child->_zOrder >= 0 && !std::exchange(visited, true)) visit(*this);
        if (isShown(*child)) child->forEachVisible(visit);
    }
    if (!visited) visit(*this);
}

// onEnter() and onExit() may change the tree, so both walks go over a copy and look again at each step.
void Node::enter() {
    // The flag is set before anything else: requestTicks() needs it, and a child added in
    // onEnter() then enters through attach(). The loop below reaches that child again, and this
    // line turns the second call away.
    if (std::exchange(_running, true)) return;
    requestTicks();
    onEnter();
    for (const auto& child : std::vector(_children)) {
        if (_running && child->_parent == this) child->enter();
    }
}

void Node::exit() {
    if (!std::exchange(_running, false)) return;
    onExit();
    for (const auto& child : std::vector(_children)) {
        if (!_running && child->_parent == this) child->exit();
    }
}

void Node::cleanUpTree() {
    stopAllActions();
    _timers.clear();
    for (const auto& child : _children) child->cleanUpTree();
}

Transform Node::transform() const {
    // The pivot is the anchor in the node's own space. For size 100 x 40 and anchor (0.5, 0.5) it
    // is (50, 20). At position (10, 10) the pivot lands on (10, 10), or on (60, 30) if the anchor
    // is ignored, which puts the unscaled bottom left corner on (10, 10).
    const Vec2 pivot = contentRect().origin() + _anchor * _size.vec();
    Transform result = Transform::of(_ignoresAnchor ? _position + pivot : _position, _rotation, _scale);
    if (_skew != Vec2(0)) {
        result = result * Transform{{1, std::tan(glm::radians(_skew.y))}, {std::tan(glm::radians(_skew.x)), 1}};
    }
    // Shifts by the pivot after turning, scaling and skewing, so the pivot stays put. In the
    // example with the anchor ignored, scale 2 moves the corner to (60, 30) - 2 * (50, 20) = (-40,
    // -10).
    result.origin = result * -pivot;
    return result;
}

Transform Node::worldTransform() const { return _parent ? _parent->worldTransform() * transform() : transform(); }

bool Node::hitTest(Vec2 worldPoint) const {
    if (!contentRect().contains(toLocal(worldPoint))) return false;
    // The node's own admitsTouch() is not asked, as it speaks for the children only.
    for (const Node* ancestor = _parent; ancestor; ancestor = ancestor->_parent) {
        if (!ancestor->admitsTouch(worldPoint)) return false;
    }
    return true;
}

void Node::visit(const DrawContext& parentContext) {
    if (!_visible) return;
    Program* const forced = parentContext.forcedProgram;
    // A forced program overrides the node's own and is passed down; the node's own program stops
    // here, since each child chooses again in its visit().
    const DrawContext context{parentContext.renderer, parentContext.transform * transform(),
                              parentContext.tint * _color, forced ? forced : _program.get(), forced};
    DrawContext childContext = context;
    // Colour and alpha cascade separately. With the defaults, a red node at half opacity under a
    // white tint gives its children white at half opacity.
    childContext.tint = (_cascadesColor ? context : parentContext).tint;
    childContext.tint.a = (_cascadesOpacity ? context : parentContext).tint.a;
    drawTree(context, childContext);
}

void Node::drawTree(const DrawContext& context, const DrawContext& childContext) {
    size_t next = 0;
    const auto drawChildrenBelow = [&](int64_t zOrder) {
        for (; next < _children.size() && _children[next]->_zOrder < zOrder; ++next) {
            if (isShown(*_children[next])) _children[next]->visit(childContext);
        }
    };
    drawChildrenBelow(0);
    draw(context);
    // The 64-bit bound lies above any int, so even a child of order INT_MAX is drawn.
    drawChildrenBelow(INT64_MAX);
}

void Node::describe(NodeInfo& info) const { info.touchable = !_touchListeners.empty(); }

Action* Node::runAction(Ref<Action> action) {
    if (!action) return nullptr;
    // Listed before it starts, so that start() can already find and stop it through the node.
    _actions.push_back(action);
    action->start(*this);
    requestTicks();
    return action;
}

void Node::stopAction(Action* action) {
    const auto found = std::ranges::find(_actions, action, &Ref<Action>::get);
    if (found == _actions.end()) return;
    action->stop();
    _actions.erase(found);
}

void Node::stopActionByTag(int tag) {
    for (const auto& action : std::vector(_actions)) {
        if (action->tag() == tag) stopAction(action);
    }
}

void Node::stopAllActions() {
    // The list is emptied first, so code run by stop() sees no actions, and anything it adds is
    // kept.
    for (const auto& action : std::exchange(_actions, {})) action->stop();
}

void Node::schedule(std::string name, float interval, Timers::Callback callback) {
    // The interval is also the first delay, so the first call comes one interval from now.
    _timers.add(std::move(name), interval, interval, true, std::move(callback));
    requestTicks();
}

void Node::scheduleOnce(std::string name, float delay, std::function<void()> callback) {
    _timers.add(std::move(name), delay, 0, false, [callback = std::move(callback)](float) { callback(); });
    requestTicks();
}

void Node::unscheduleAll() {
    _timers.clear();
    _updates = false;
}

void Node::scheduleUpdate() {
    _updates = true;
    requestTicks();
}

void Node::requestTicks() {
    // _ticking keeps the node in the scheduler's list once. Scheduler::advance() sets it anew each
    // frame, and enter() asks again for work that was added while the node was not running.
    if (needsTicks() && !std::exchange(_ticking, true)) director().scheduler()._nodes.emplace_back(this);
}

void Node::tick(float dt) {
    const auto active = [this] { return _running && !_paused; };
    if (!_actions.empty()) {
        // Actions may start or stop others, so the walk uses a copy; active() is asked before
        // each, as a callback can pause or remove the node.
        for (const auto& action : std::vector(_actions)) {
            if (active()) action->advance(dt);
        }
        std::erase_if(_actions, [](const auto& action) { return action->isDone(); });
    }
    if (active() && _updates) update(dt);
    if (active()) _timers.advance(dt);
}

int Node::addTouchListener(TouchListener listener) {
    // Ids start at 1 and are shared by all nodes, which leaves 0 free to mean no listener, as in
    // Layer.
    _touchListeners.emplace_back(++g_lastListenerId, std::make_shared<TouchListener>(std::move(listener)));
    return g_lastListenerId;
}

void Node::removeTouchListener(int id) {
    std::erase_if(_touchListeners, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace eng
