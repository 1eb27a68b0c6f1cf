#pragma once

#include "engine/widgets/Widget.h"
#include "replies/RequestLayer.h"

class TabButton;

// The activity centre: the first-recharge gift, free stamina, soul fusion and the month card.
class activityGroupLayer : public RequestLayer {
public:
    static eng::Ref<activityGroupLayer> create() { return eng::make<activityGroupLayer>(); }
    bool init() override;
    void socketEventHandler(RecvPackage* reply) override { accept(reply); }

    // What a tap on the button with this tag does. An opener that wants another tab also focuses it.
    void buttonEventSelector(int buttonTag);
    void focusTab(int index);

private:
    void showPage(int tab);

    eng::Widget* _layout = nullptr;
    TabButton* _tabs = nullptr;
    eng::Node* _page = nullptr;
    int _currentTab = 0;
};
