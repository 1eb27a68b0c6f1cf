/*
 * Builds the window-sized nodes: a layer that owns at most one touch listener, a layer that fills
 * itself, and the scene root. Their constructors read the director's design size once, so a later
 * change does not reach them.
 */
#include "engine/scene/Layer.h"

#include "engine/app/Director.h"
#include "engine/render/Renderer.h"

namespace eng {

Size windowSize() { return director().designSize(); }

Layer::Layer() {
    Node::setSize(windowSize());
    setAnchor(anchor::Middle);
    setIgnoresAnchorForPosition(true);
}

void Layer::setTouchEnabled(bool enabled) {
    if (enabled == isTouchEnabled()) return;
    // The id is zeroed as it is handed over, because isTouchEnabled() goes by it alone.
    if (!enabled) return removeTouchListener(std::exchange(_listener, 0));
    _listener = addTouchListener({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                                  .moved = [this](const Touch& touch) { onTouchMoved(touch); },
                                  .ended = [this](const Touch& touch) { onTouchEnded(touch); },
                                  .cancelled = [this](const Touch& touch) { onTouchCancelled(touch); }});
}

ColorLayer::ColorLayer(Color color) {
    setColor(color);
    // setColor() keeps the node's old alpha, so the colour's own has to be set apart.
    setOpacity(color.a);
    setCascadesOpacity(false);
}

void ColorLayer::draw(const DrawContext& context) {
    context.renderer.fillRect(context.transform, contentRect(), context.tint);
}

Scene::Scene() { Node::setSize(windowSize()); }

Ref<Scene> Scene::create(Node* content) {
    const Ref<Scene> scene = make<Scene>();
    scene->addChild(content);
    scene->_content = content;
    return scene;
}

}  // namespace eng
