#pragma once

#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"

// A text that is uncovered line by line, from left to right. It hangs from the node's position.
class TypewriteNode : public eng::Node {
public:
    TypewriteNode();
    static eng::Ref<TypewriteNode> create() { return eng::make<TypewriteNode>(); }

    // `speed` is in points a frame.
    void setContent(const std::string& text, float width, float height, float speed, float fontSize);
    // Shows nothing, and stands still, for that many frames.
    void pausePlay(int frames) { _pausedFrames = frames; }
    void immFinish();
    bool isFinished() const { return _line >= _lineCount; }

protected:
    void update(float dt) override;

private:
    void uncover();

    eng::Ref<eng::DrawNode> _stencil = eng::DrawNode::create();
    eng::ClippingNode* _window;
    eng::Size _lineSize;
    float _speed = 0;
    int _lineCount = 0;
    int _line = 0;
    float _uncovered = 0;  // of the current line
    int _pausedFrames = 0;
};
