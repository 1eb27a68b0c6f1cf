/*
 * Puts a dot near the top right corner of a node, as a child with a fixed tag by which it is found
 * and removed. The static calls keep no record; a keeper also holds a reference to each node it
 * marks, so that it can clear them later.
 */
#include "ui/widgets/MyTipsNode.h"

#include "engine/base/Log.h"
#include "engine/widgets/ImageView.h"

namespace {

constexpr int TagZOrder = 100;
constexpr int KeptZOrder = 999999;

void addDot(eng::Node& node, const std::string& image, int zOrder) {
    constexpr float FromMiddle = 40;
    constexpr float Inset = 5;
    // Taking the old dot away first keeps it to one per node, and lets a new image replace it.
    node.removeChildByTag(MyTipsNode::Tag);
    // On a narrow button the dot stays on the corner instead of floating beside it.
    node.addChild(eng::ImageView::create(image), zOrder, MyTipsNode::Tag)
        ->setPosition({std::min(node.width() / 2 + FromMiddle, node.width() - Inset), node.height() - Inset});
}

}  // namespace

void MyTipsNode::addRedTag(eng::Node* node, const std::string& image) {
    if (node) addDot(*node, image, TagZOrder);
}

void MyTipsNode::removeRedTag(eng::Node* node) {
    if (node) node->removeChildByTag(Tag);
}

MyTipsNode::MyTipsNode() { eng::log("Begin my tips node..."); }

MyTipsNode::~MyTipsNode() { eng::log("End my tips node..."); }

eng::Ref<MyTipsNode> MyTipsNode::create(eng::Node* node, const std::string& image) {
    const auto keeper = eng::make<MyTipsNode>();
    keeper->pushBack(node, image);
    return keeper;
}

// The listener sits on `node` and works without the keeper, which starts with nothing marked. The
// tip is held weakly, so it may go before the node does.
eng::Ref<MyTipsNode> MyTipsNode::create(eng::Node* node, eng::Node* tip) {
    const auto showTip = [tip = eng::Weak<eng::Node>(tip)](bool shown) {
        if (tip) tip->setVisible(shown);
        return shown;
    };
    const auto hideTip = [showTip](const eng::Touch&) { showTip(false); };
    node->addTouchListener({.began = [=](const eng::Touch& touch) { return showTip(node->hitTest(touch.location)); },
                            .ended = hideTip,
                            .cancelled = hideTip,
                            .swallows = false});
    return create();
}

void MyTipsNode::pushBack(eng::Node* node, const std::string& image) {
    // A node already in the list keeps its dot, even if another image is given.
    if (!node || std::ranges::count(_marked, node, &eng::Ref<eng::Node>::get) > 0) return;
    addDot(*node, image, KeptZOrder);
    _marked.emplace_back(node);
}

void MyTipsNode::removeTips(eng::Node* node) {
    const auto found = std::ranges::find(_marked, node, &eng::Ref<eng::Node>::get);
    if (found == _marked.end()) return;
    // The dot goes before the entry, whose reference may be the last one to the node.
    removeRedTag(node);
    _marked.erase(found);
}

void MyTipsNode::removeAllTips() {
    // The list is emptied at once, while the exchanged copy keeps the nodes alive through the
    // loop.
    for (const auto& node : std::exchange(_marked, {})) removeRedTag(node);
}
