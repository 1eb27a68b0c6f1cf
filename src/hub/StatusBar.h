#pragma once

#include "data/MajorInfo.h"
#include "engine/widgets/Text.h"

// Writes the player's numbers into the status panel of the hub's layout.
class StatusBar {
public:
    // Also hangs the press-and-hold tips on the panel.
    explicit StatusBar(eng::Widget& root);

    void show(const MajorInfo& player);

    void setNiCheng(const std::string& nickname);
    void setTouXiang(int cardId, int vip);
    void setDengJi(int level);
    void setJingYan(int experience, int toNextLevel);
    void setKeLa(int premium);
    void setNvBi(int coins);
    void setTiLi(int stamina, int cap);
    void setJingLi(int energy);
    void setVipLevel(int vip);
    void setFightValue(int value);

private:
    void addTip(eng::Widget& root, int tag, const std::string& layout);
    void setGauge(int tag, int value, int cap);

    eng::Node& _panel;
    eng::Text* _experienceTip;
};
