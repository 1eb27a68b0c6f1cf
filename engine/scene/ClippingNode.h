#pragma once

#include "engine/scene/Node.h"

namespace eng {

// Shows its children only where its stencil draws, or only where it does not. Clipping nodes can be nested.
class ClippingNode : public Node {
public:
    explicit ClippingNode(Ref<Node> stencil = nullptr) : _stencil(std::move(stencil)) {}
    static Ref<ClippingNode> create(Ref<Node> stencil) { return make<ClippingNode>(std::move(stencil)); }

    // The stencil is placed like a child, but is not one: its actions do not run.
    Node* stencil() const { return _stencil; }
    void setStencil(Ref<Node> stencil) { _stencil = std::move(stencil); }
    void setInverted(bool inverted) { _inverted = inverted; }
    // Below 1, only the stencil's pixels that are more opaque than this count.
    void setAlphaThreshold(float threshold) { _alphaThreshold = threshold; }

protected:
    void drawTree(const DrawContext& context, const DrawContext& childContext) override;

private:
    Ref<Node> _stencil;
    float _alphaThreshold = 1;
    bool _inverted = false;
};

}  // namespace eng
