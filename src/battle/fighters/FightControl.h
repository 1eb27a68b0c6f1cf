#pragma once

#include "engine/widgets/Text.h"
#include "ui/widgets/CustomLoadingBar.h"

// A fighter's panel: her head and name, and her health and morale bars.
class FightControl : public eng::Node {
public:
    static constexpr int FullMorale = 100;
    static constexpr int StartMorale = 50;

    FightControl(int maxHp, int hp, const std::string& name, bool firstTeam);
    static eng::Ref<FightControl> create(int maxHp, int hp, const std::string& name, bool firstTeam) {
        return eng::make<FightControl>(maxHp, hp, name, firstTeam);
    }

    int hp() const { return _hp; }
    // Up to twice the full amount; the rest fills a second bar.
    int morale() const { return _morale; }

    void setHead(const std::string& picture);
    void setLife(int64_t delta);
    void setMorale(int64_t delta);
    void setNameDeath();
    // For a new wave: full health, and the morale that a fight starts with.
    void Refresh(int hp);
    // Shows the one health bar whose colour suits what is left.
    void showLife();

protected:
    void update(float) override { showLife(); }

private:
    CustomLoadingBar* replaceBar(int tag, bool firstTeam);
    float lifePercent() const { return _maxHp > 0 ? 100.0f * _hp / _maxHp : 0; }
    void resetBars();

    int _maxHp;
    int _hp;
    int _morale = StartMorale;
    std::array<CustomLoadingBar*, 3> _lifeBars{};  // healthy, wounded, dying
    CustomLoadingBar* _moraleBar = nullptr;
    CustomLoadingBar* _overflowBar = nullptr;
};
