#pragma once

#include "engine/widgets/Widget.h"
#include "modes/stages/StageProtocol.h"

class ScrollBar;

// The list of what each sweep brought.
class SweepView : public eng::Node {
public:
    explicit SweepView(eng::Widget::TapCallback onButton);

    // In place of the last.
    void showRewards(const data_rewards& rewards);

private:
    eng::Widget* _panel;
    ScrollBar* _bar;
};
