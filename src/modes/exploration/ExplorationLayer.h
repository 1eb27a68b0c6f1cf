#pragma once

#include "base/BaseService.h"
#include "engine/widgets/Widget.h"
#include "replies/RequestLayer.h"

// What the era screen and the map share: they show the player's numbers and follow their changes.
class ExplorationLayer : public RequestLayer, public BaseListener {
protected:
    void onEnter() override;
    void onExit() override;
    virtual void showPlayer() = 0;
    void showStamina(int textTag);

    eng::Widget* _root = nullptr;
};
