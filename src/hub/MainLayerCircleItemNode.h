#pragma once

#include "ui/widgets/CircleItems.h"

// A heroine of the formation on the hub's carousel. Her card id is the key.
class MainLayerCircleItemNode : public CircleItemNode {
public:
    // Empty for a card that the player has no record of.
    static eng::Ref<MainLayerCircleItemNode> Create(int cardId);

    eng::Size getContentSize() const override { return {288, 480}; }
};
