#pragma once

#include <array>

#include "engine/widgets/Panel.h"
#include "engine/widgets/Text.h"

// A marquee: two copies of a text follow each other through a window, from right to left.
class BroadcastMsg : public eng::Node {
public:
    BroadcastMsg();
    static eng::Ref<BroadcastMsg> create() { return eng::make<BroadcastMsg>(); }

    // The text moves one point every `interval` seconds.
    void setdatas(const std::string& text, float interval, eng::Size size, eng::Vec2 origin,
                  eng::Color color = eng::Color::White);
    // Starts again, from the middle of the window.
    void setString(const std::string& text) { restart(text, _view->width() / 2); }

private:
    void restart(const std::string& text, float x);
    void follow(eng::Text& copy, const eng::Text& leader) const;
    void advance();

    eng::Panel* _view;
    std::array<eng::Text*, 2> _copies{};
};
