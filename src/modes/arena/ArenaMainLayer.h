#pragma once

#include "base/BaseService.h"
#include "engine/widgets/Widget.h"
#include "replies/RequestLayer.h"

// The arena's entrance: three bands that lead to the ladder, the race and the treasure hunt.
class ArenaMainLayer : public RequestLayer, public BaseListener {
public:
    static eng::Ref<ArenaMainLayer> create() { return eng::make<ArenaMainLayer>(); }

    void socketEventHandler(RecvPackage* reply) override;

protected:
    void onEnter() override;
    void onExit() override;
    void onTouchEnded(const eng::Touch& touch) override;

private:
    void addDuellists();
    void buttonEventSelector(int buttonTag);
    void handleServiceEvent(const ActionData& action);

    eng::Widget* _root = nullptr;
};
