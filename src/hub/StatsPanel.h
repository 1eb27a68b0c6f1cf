#pragma once

#include "data/CardRecord.h"
#include "engine/widgets/Panel.h"
#include "ui/widgets/CircleItems.h"

// Brings a heroine forward out of the hub's carousel, with a board of her attributes. A tap puts her back.
class StatsPanel {
public:
    explicit StatsPanel(eng::Panel& layer) : _layer(layer) {}

    // `item` is where she stands in the carousel.
    void open(const game_data_quorvel& card, const CircleItemNode& item);
    // At once, without the animation.
    void dismiss();

private:
    void close();

    eng::Panel& _layer;
    eng::Node* _figure = nullptr;
    eng::Node* _board = nullptr;
    eng::Vec2 _home{0, 0};
    float _homeScale = 1;
    int _listener = 0;
};
