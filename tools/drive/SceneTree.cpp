/*
 * Looks up what the running scene shows. visibleNodes() collects nodes in drawing order, topmost()
 * takes the last of them, and the NodeTest factories supply the filters. The pointers are borrowed
 * from the scene, so use them before the next frame can remove a node.
 */
#include "tools/drive/SceneTree.h"

#include <fmt/format.h>

#include "engine/app/Director.h"

namespace drive {

std::vector<eng::Node*> visibleNodes(const NodeTest& test) {
    std::vector<eng::Node*> nodes;
    // With no running scene the list is empty, and topmost() gives null.
    if (eng::Scene* scene = eng::director().runningScene()) {
        scene->forEachVisible([&](eng::Node& node) {
            if (!test || test(node)) nodes.push_back(&node);
        });
    }
    return nodes;
}

eng::Node* topmost(const NodeTest& test) {
    const auto nodes = visibleNodes(test);
    return nodes.empty() ? nullptr : nodes.back();
}

NodeTest ofClass(std::string className) {
    return [className = std::move(className)](eng::Node& node) { return node.className() == className; };
}

NodeTest touchableWithTag(int tag) {
    return [tag](eng::Node& node) { return node.tag() == tag && infoOf(node).touchable && isInReach(node); };
}

eng::NodeInfo infoOf(const eng::Node& node) {
    eng::NodeInfo info;
    node.describe(info);
    return info;
}

eng::Vec2 centreOf(const eng::Node& node) { return node.worldBounds().centre(); }

bool isInReach(const eng::Node& node) {
    const eng::Vec2 centre = centreOf(node);
    // The hit test alone could accept a centre that lies beyond the window's edge.
    return eng::Rect::at({0, 0}, eng::windowSize()).contains(centre) && node.hitTest(centre);
}

std::string outline() {
    std::string lines;
    for (const eng::Node* node : visibleNodes()) {
        const eng::NodeInfo info = infoOf(*node);
        // Leaves out childless nodes with no positive tag, text or touch, unless they are layers.
        // An image alone does not keep a node.
        const bool isDecoration = node->children().empty() && node->tag() <= 0 && info.text.empty() && !info.touchable;
        if (isDecoration && !dynamic_cast<const eng::Layer*>(node)) continue;

        // Counts every ancestor, including those left out above, so the indent shows the true
        // depth.
        for (const eng::Node* above = node->parent(); above; above = above->parent()) lines += "  ";
        lines += node->className();
        if (node->tag() != eng::Node::NoTag) lines += fmt::format(" #{}", node->tag());
        if (!info.text.empty()) lines += fmt::format(" \"{}\"", info.text);
        if (!info.image.empty()) lines += " " + info.image;
        if (info.touchable) lines += " touchable";
        lines += fmt::format(" at {:.0f},{:.0f}\n", centreOf(*node).x, centreOf(*node).y);
    }
    return lines;
}

}  // namespace drive
