#pragma once

#include "heroines/formation/FormationBoard.h"

class TowerMain;

// The formation for one floor of the tower, whose heroines carry their wounds. It is a child of the tower's screen.
class TowerArray : public FormationBoard {
public:
    TowerArray(int floor, TowerMain& tower) : _floor(floor), _tower(tower) {}
    static eng::Ref<TowerArray> create(int floor, TowerMain& tower) { return eng::make<TowerArray>(floor, tower); }

    void socketEventHandler(RecvPackage* reply) override;

protected:
    void onEnter() override;
    void buttonCallback(int tag) override;

private:
    int32_t _floor;
    TowerMain& _tower;
};
