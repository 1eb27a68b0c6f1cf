#pragma once

#include "engine/widgets/Widget.h"
#include "events/activities/ActivityProtocol.h"
#include "replies/RequestLayer.h"

// The older activity screen: a button for each activity that the server lists. Nothing opens it at present.
class activityLayer : public RequestLayer {
public:
    static eng::Ref<activityLayer> create() { return eng::make<activityLayer>(); }
    void socketEventHandler(RecvPackage* reply) override;

protected:
    void onEnter() override;

private:
    void buttonCallback(eng::Widget& button);
    void showActivities();
    bool isOpen(int type) const;

    eng::Widget* _root = nullptr;
    std::vector<activityNetData> _activities;
};
