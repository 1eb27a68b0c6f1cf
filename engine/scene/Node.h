#pragma once

#include <any>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Program.h"
#include "engine/scene/Timers.h"
#include "engine/scene/Touch.h"

namespace eng {

struct DrawContext;

// What a node shows, for tools that look at the scene.
struct NodeInfo {
    std::string text;
    std::string image;
    bool touchable = false;
};

// An element of the scene graph. Its children's origin is the bottom left corner of its content.
//
// A node that is removed lives until the frame ends, so it may remove itself, or its screen, in any callback.
// Its actions, timers and touch listeners only run while it is in the running scene, so they may capture `this`.
class Node : public Object {
public:
    static constexpr int NoTag = -1;

    Node();
    ~Node() override;
    static Ref<Node> create() { return make<Node>(); }

    // The tree.

    // Takes the child from any other parent and gives it back as a plain pointer. A null child is ignored.
    template <class Pointer>
    auto addChild(const Pointer& child, std::optional<int> zOrder = {}, std::optional<int> tag = {}) {
        decltype(&*child) added = child;
        container().attach(added, zOrder, tag);
        return added;
    }
    // With `cleanUp`, the actions and timers of the node and its descendants are dropped as well.
    void removeFromParent(bool cleanUp = true);
    void removeChildByTag(int tag, bool cleanUp = true);
    void removeAllChildren();

    Node* parent() const { return _parent; }
    // In drawing order. Copy the list before changing the tree while walking it.
    const std::vector<Ref<Node>>& children() const { return _children; }
    // The direct child with the tag, or null.
    template <class T = Node>
    T* child(int tag) {
        return dynamic_cast<T*>(container().directChild(tag));
    }
    // The first descendant with the tag, in pre-order, or null.
    template <class T = Node>
    T* find(int tag) {
        return dynamic_cast<T*>(descendant([tag](const Node& node) { return node._tag == tag; }));
    }
    template <class T = Node>
    T* findNamed(const std::string& name) {
        return dynamic_cast<T*>(descendant([&](const Node& node) { return node._name == name; }));
    }
    // As find(), for a tag that has to be there: an absent one is reported and gives a stand-in that is never shown.
    template <class T = Node>
    T& get(int tag) {
        if (T* found = find<T>(tag)) return *found;
        const Ref<T> standIn = make<T>();
        keepStandIn(standIn, tag);
        return *standIn;
    }
    // Every descendant, in pre-order. The visitor may change the tree.
    void forEachDescendant(const std::function<void(Node&)>& visit);

    // Identity.

    int tag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }
    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    // The most derived class, without its namespace.
    std::string className() const;

    void setUserData(std::any data) { _userData = std::move(data); }
    // Null when the user data is not of that type.
    template <class T>
    const T* userData() const {
        return std::any_cast<T>(&_userData);
    }
    void setUserObject(Ref<Object> object) { _userObject = std::move(object); }
    template <class T = Object>
    T* userObject() const {
        return dynamic_cast<T*>(_userObject.get());
    }

    // Placement, in the parent's space.

    Vec2 position() const { return _position; }
    float x() const { return _position.x; }
    float y() const { return _position.y; }
    void setPosition(Vec2 position) { _position = position; }
    void setX(float x) { _position.x = x; }
    void setY(float y) { _position.y = y; }
    // The point of the content, as fractions of its size, that lies at the position and that it turns about.
    Vec2 anchor() const { return _anchor; }
    void setAnchor(Vec2 anchor) { _anchor = anchor; }
    // On: the position is that of the bottom left corner, and the anchor only matters for turning and scaling.
    void setIgnoresAnchorForPosition(bool ignores) { _ignoresAnchor = ignores; }
    float scaleX() const { return _scale.x; }
    float scaleY() const { return _scale.y; }
    Vec2 scale() const { return _scale; }
    void setScale(float scale) { _scale = {scale, scale}; }
    void setScale(Vec2 scale) { _scale = scale; }
    void setScaleX(float scale) { _scale.x = scale; }
    void setScaleY(float scale) { _scale.y = scale; }
    float rotation() const { return _rotation; }
    void setRotation(float degrees) { _rotation = degrees; }
    Vec2 skew() const { return _skew; }
    void setSkew(Vec2 degrees) { _skew = degrees; }
    // Children below 0 are drawn behind the node; equal ones in the order they came.
    int zOrder() const { return _zOrder; }
    void setZOrder(int zOrder);

    Size size() const { return _size; }
    float width() const { return _size.width; }
    float height() const { return _size.height; }
    virtual void setSize(Size size) { _size = size; }
    // The content in the node's own space. Most nodes start it at their origin.
    virtual Rect contentRect() const { return Rect::at({0, 0}, _size); }

    Transform transform() const;
    Transform worldTransform() const;
    Vec2 toWorld(Vec2 point) const { return worldTransform() * point; }
    Vec2 toLocal(Vec2 worldPoint) const { return worldTransform().inverse() * worldPoint; }
    Vec2 worldPosition() const { return _parent ? _parent->toWorld(_position) : _position; }
    // The box around the content, in the parent's space and in the scene's.
    Rect bounds() const { return transform().bounds(contentRect()); }
    Rect worldBounds() const { return worldTransform().bounds(contentRect()); }
    // Whether a point of the scene lies on the content and is not clipped away by an ancestor.
    bool hitTest(Vec2 worldPoint) const;

    // Looks.

    bool isVisible() const { return _visible; }
    void setVisible(bool visible) { _visible = visible; }
    int opacity() const { return _color.a; }
    void setOpacity(int opacity) { _color.a = static_cast<uint8_t>(std::clamp(opacity, 0, 255)); }
    // Multiplies what the node draws; the alpha is ignored.
    Color color() const { return _color.withAlpha(255); }
    void setColor(Color color) { _color = color.withAlpha(_color.a); }
    // Whether the children take on the node's opacity (they do at first) and its colour (they do not).
    void setCascadesOpacity(bool cascades) { _cascadesOpacity = cascades; }
    void setCascadesColor(bool cascades) { _cascadesColor = cascades; }
    // For the node's own drawing, not its children's. Null: the standard program.
    Program* program() const { return _program; }
    void setProgram(Ref<Program> program) { _program = std::move(program); }
    // Only the children that pass are drawn and touched; an empty filter lets all pass.
    void setChildFilter(std::function<bool(const Node&)> filter) { _childFilter = std::move(filter); }

    // Time.

    Action* runAction(Ref<Action> action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    int runningActionCount() const { return static_cast<int>(_actions.size()); }

    // Each replaces the timer of the same name. An interval of 0 means every frame.
    void schedule(std::string name, float interval, Timers::Callback callback);
    void scheduleOnce(std::string name, float delay, std::function<void()> callback);
    // A timer without a name, which runs once.
    void after(float delay, std::function<void()> callback) { scheduleOnce({}, delay, std::move(callback)); }
    void unschedule(const std::string& name) { _timers.remove(name); }
    void unscheduleAll();
    bool isScheduled(const std::string& name) const { return _timers.contains(name); }
    // Has update() called every frame.
    void scheduleUpdate();
    void unscheduleUpdate() { _updates = false; }
    // Holds the node's own actions, timers and update.
    void setPaused(bool paused) { _paused = paused; }

    // Input.

    // Gives an id for removing the listener again.
    int addTouchListener(TouchListener listener);
    void removeTouchListener(int id);

    // Life.

    // True from onEnter() until onExit().
    bool isRunning() const { return _running; }
    // Draws the node and its children within the parent's context.
    void visit(const DrawContext& parentContext);
    // The visible nodes from this one down, in drawing order.
    void forEachVisible(const std::function<void(Node&)>& visit);
    virtual void describe(NodeInfo& info) const;
    static int liveCount();

protected:
    // Copies the placement, looks and identity; not the tree, actions, timers or listeners.
    Node(const Node& other);

    // The node has joined the running scene, or is leaving it. Its children follow.
    virtual void onEnter() {}
    virtual void onExit() {}
    virtual void update(float) {}

    // The node's own content.
    virtual void draw(const DrawContext&) {}
    // The content and the children; an override wraps it, to clip or redirect them.
    virtual void drawTree(const DrawContext& context, const DrawContext& childContext);
    // False where the node hides its children from a touch at that point of the scene.
    virtual bool admitsTouch(Vec2) const { return true; }
    // The node that holds this one's children, for a view that scrolls them.
    virtual Node& container() { return *this; }
    virtual void onChildRemoved(Node&) {}
    // Adds to this node itself, whatever its container is.
    void attach(Node* child, std::optional<int> zOrder = {}, std::optional<int> tag = {});

private:
    friend class Director;
    friend class Scheduler;
    friend class TouchDispatcher;

    void enter();
    void exit();
    void cleanUpTree();
    void insertInOrder(Ref<Node> child);
    bool isShown(const Node& child) const { return child._visible && (!_childFilter || _childFilter(child)); }
    Node* directChild(int tag) const;
    Node* descendant(const std::function<bool(const Node&)>& matches) const;
    void keepStandIn(Ref<Node> standIn, int tag);
    bool needsTicks() const { return _running && (_updates || !_actions.empty() || !_timers.empty()); }
    void requestTicks();
    void tick(float dt);

    Node* _parent = nullptr;
    std::vector<Ref<Node>> _children;
    std::vector<Ref<Node>> _standIns;
    std::function<bool(const Node&)> _childFilter;

    int _tag = NoTag;
    std::string _name;
    std::any _userData;
    Ref<Object> _userObject;

    Vec2 _position{0, 0};
    Vec2 _anchor{0, 0};
    Vec2 _scale{1, 1};
    Vec2 _skew{0, 0};
    float _rotation = 0;
    Size _size;
    int _zOrder = 0;
    Color _color;
    Ref<Program> _program;

    std::vector<Ref<Action>> _actions;
    Timers _timers;
    std::vector<std::pair<int, std::shared_ptr<TouchListener>>> _touchListeners;

    bool _ignoresAnchor = false;
    bool _visible = true;
    bool _cascadesOpacity = true;
    bool _cascadesColor = false;
    bool _running = false;
    bool _updates = false;
    bool _paused = false;
    bool _ticking = false;
};

}  // namespace eng
