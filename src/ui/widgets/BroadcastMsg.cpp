#include "ui/widgets/BroadcastMsg.h"

namespace {

namespace tag {
enum { View = 1101, FirstCopy = 1102 };
}
constexpr float FontSize = 16;

}  // namespace

BroadcastMsg::BroadcastMsg() : _view(addChild(eng::Panel::create(), 0, tag::View)) {
    _view->setClipping(true);
    int copyTag = tag::FirstCopy;
    for (eng::Text*& copy : _copies) {
        copy = _view->addChild(eng::Text::create("", FontSize), 0, copyTag++);
        copy->setFontName("fonts/msyh.ttf");
        copy->setAnchor(eng::anchor::BottomLeft);
    }
}

void BroadcastMsg::setdatas(const std::string& text, float interval, eng::Size size, eng::Vec2 origin,
                            eng::Color color) {
    _view->setSize(size);
    _view->setPosition(origin);
    for (eng::Text* copy : _copies) copy->setColor(color);
    restart(text, 0);
    schedule("move", interval, [this](float) { advance(); });
}

void BroadcastMsg::restart(const std::string& text, float x) {
    for (eng::Text* copy : _copies) copy->setText(text);
    _copies[0]->setX(x);
    follow(*_copies[1], *_copies[0]);
}

void BroadcastMsg::follow(eng::Text& copy, const eng::Text& leader) const {
    copy.setX(leader.x() + leader.width() + _view->width() / 2);
}

void BroadcastMsg::advance() {
    for (const size_t index : {0, 1}) {
        eng::Text& copy = *_copies[index];
        copy.x() > -copy.width() ? copy.setX(copy.x() - 1) : follow(copy, *_copies[1 - index]);
    }
}
