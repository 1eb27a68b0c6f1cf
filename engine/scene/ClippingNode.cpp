/*
 * Draws the children through the renderer's mask clipping, with the stencil as the mask.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace eng {

void ClippingNode::drawTree(const DrawContext& context, const DrawContext& childContext) {
    const auto mask = [&] {
        // White instead of the node's tint, so that fading the node does not change which stencil
        // pixels pass the threshold.
        if (_stencil) _stencil->visit({context.renderer, context.transform, Color::White});
    };
    context.renderer.clipToMask(mask, _alphaThreshold, _inverted, [&] { Node::drawTree(context, childContext); });
}

}  // namespace eng
