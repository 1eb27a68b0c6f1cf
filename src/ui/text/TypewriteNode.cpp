#include "ui/text/TypewriteNode.h"

#include "engine/widgets/Text.h"

TypewriteNode::TypewriteNode() : _window(addChild(eng::ClippingNode::create(_stencil))) { scheduleUpdate(); }

void TypewriteNode::setContent(const std::string& text, float width, float height, float speed, float fontSize) {
    _window->removeAllChildren();
    eng::Text* label = _window->addChild(eng::Text::create("8", fontSize));
    _lineSize = {width, label->height()};
    label->setFontName("DroidSansFallback");
    label->setAnchor(eng::anchor::TopLeft);
    label->setAlignment(eng::anchor::TopLeft);
    label->setSize({width, 0});
    label->setText(text);
    setSize({width, height});

    _lineCount = _lineSize.height > 0 ? static_cast<int>(std::lround(label->height() / _lineSize.height)) : 0;
    _speed = speed;
    _line = 0;
    _uncovered = 0;
    uncover();
}

void TypewriteNode::immFinish() {
    _pausedFrames = 0;
    _line = _lineCount;
    uncover();
}

void TypewriteNode::update(float) {
    _window->setVisible(_pausedFrames <= 0);
    if (_pausedFrames > 0) {
        --_pausedFrames;
        return;
    }
    if (isFinished()) return;
    _uncovered += _speed;
    if (_uncovered > _lineSize.width) {
        _uncovered = 0;
        ++_line;
    }
    uncover();
}

void TypewriteNode::uncover() {
    const float done = _lineSize.height * static_cast<float>(_line);
    _stencil->clear();
    _stencil->addRect({0, -done, _lineSize.width, done}, eng::Color::White);
    _stencil->addRect({0, -done - _lineSize.height, _uncovered, _lineSize.height}, eng::Color::White);
}
