/*
 * Draws a colour and then a picture over it as background, and with clipping on confines the
 * drawing of its tree and the touches it admits to its own rectangle.
 */
#include "engine/widgets/Panel.h"

namespace eng {

Panel::Panel(Size size) {
    setAnchor(anchor::BottomLeft);
    Node::setSize(size);
}

void Panel::describe(NodeInfo& info) const {
    Widget::describe(info);
    info.image = _background.picture.name;
}

void Panel::draw(const DrawContext& context) {
    context.renderer.fillRect(context.transform, contentRect(), _backgroundColor * context.tint);
    _background.draw(context, contentRect());
}

void Panel::drawTree(const DrawContext& context, const DrawContext& childContext) {
    if (!_clips) return Widget::drawTree(context, childContext);
    // The clip is the upright box around the transformed panel, so a rotated one clips less
    // tightly than admitsTouch() tests.
    context.renderer.clipToRect(context.transform.bounds(contentRect()),
                                [&] { Widget::drawTree(context, childContext); });
}

bool Panel::admitsTouch(Vec2 worldPoint) const { return !_clips || contentRect().contains(toLocal(worldPoint)); }

}  // namespace eng
