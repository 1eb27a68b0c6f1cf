#pragma once

#include "engine/scene/Node.h"

namespace eng {

// The design resolution: what every window shows, whole.
Size windowSize();
inline Vec2 windowCentre() { return windowSize().centre(); }

// A node of the window's size, placed by its bottom left corner and scaled about its middle, that can take touches.
class Layer : public Node {
public:
    Layer();
    static Ref<Layer> create() { return make<Layer>(); }

    // On: touches anywhere are offered to onTouchBegan(), and those it claims are swallowed.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return _listener != 0; }

protected:
    virtual bool onTouchBegan(const Touch&) { return true; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}

private:
    int _listener = 0;
};

// A layer filled with its colour. The colour's alpha becomes its opacity, which its children do not take on.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color color = Color::Black);
    static Ref<ColorLayer> create(Color color) { return make<ColorLayer>(color); }

protected:
    void draw(const DrawContext& context) override;
};

// The root of what the director shows.
class Scene : public Node {
public:
    Scene();
    // A scene, holding `content` if that is given.
    static Ref<Scene> create(Node* content = nullptr);
    // What the scene was made with, while it holds it; whatever is added later lies over it.
    Node* content() const { return _content && _content->parent() == this ? _content.get() : nullptr; }

private:
    Weak<Node> _content;
};

}  // namespace eng
