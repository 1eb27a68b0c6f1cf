#pragma once

#include "engine/scene/Sprite.h"

// Greys one node, or all bones of an armature. To grey a widget with its children, use its setBright().
struct NodeGrayUtils {
    static void AddColorGray(eng::Node* node) { setGray(node, true); }
    static void RemoveColorGray(eng::Node* node) { setGray(node, false); }

    static void setGray(eng::Node* node, bool gray) {
        if (!node) return;
        const auto* sprite = dynamic_cast<eng::Sprite*>(node);
        const bool twoTextures = sprite && sprite->alphaTexture();
        eng::Program* usual = twoTextures ? eng::programs::get(eng::programs::TwoTexture) : nullptr;
        node->setProgram(gray ? eng::programs::get(eng::programs::Grey) : usual);
    }
};
