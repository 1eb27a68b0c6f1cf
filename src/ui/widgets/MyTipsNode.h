#pragma once

#include <vector>

#include "engine/scene/Node.h"

// The red dots that mark what is new. An instance keeps the nodes it has marked, to clear them all at once.
class MyTipsNode : public eng::Node {
public:
    static constexpr int Tag = 999999;
    static constexpr const char* RedDot = "tipsreddot.png";

    // All ignore a null node, which never has more than one dot.
    static void addRedTag(eng::Node* node, const std::string& image = RedDot);
    static void removeRedTag(eng::Node* node);
    static void setRedTag(eng::Node* node, bool marked) { marked ? addRedTag(node) : removeRedTag(node); }

    MyTipsNode();
    ~MyTipsNode() override;
    // A keeper, which marks the node if one is given.
    static eng::Ref<MyTipsNode> create(eng::Node* node = nullptr, const std::string& image = RedDot);
    // A keeper that shows `tip` while a finger rests on `node`.
    static eng::Ref<MyTipsNode> create(eng::Node* node, eng::Node* tip);

    void pushBack(eng::Node* node, const std::string& image = RedDot);
    // Only for a node that this keeper has marked.
    void removeTips(eng::Node* node);
    void removeAllTips();

private:
    std::vector<eng::Ref<eng::Node>> _marked;
};
