#pragma once

#include "engine/widgets/Widget.h"
#include "events/Chest.h"
#include "events/tasks/TaskProtocol.h"

// Draws the daily board on its panel: the dice, the walking figure, the task and the chests.
class DiceBoard {
public:
    static constexpr int Cells = 14;

    DiceBoard(eng::Widget& panel, std::function<void()> onDieTap, std::function<void(int index)> onChestTap);

    void show(const RenWuData& board, const std::vector<int>& diceValues);
    void setBaoXiangDatas(const RenWuData& board);
    // Until the next show().
    void spinDice();

private:
    void showDice(int count, const std::vector<int>& values);
    void showFigure(int cell);
    void walk();
    eng::Vec2 placeOf(int cell) const;
    void showTask(const DailyTask& task);

    eng::Widget& _panel;
    std::function<void()> _onDieTap;
    std::function<void(int)> _onChestTap;
    std::vector<eng::Armature*> _dice;
    std::vector<Chest*> _chests;
    eng::Armature* _figure = nullptr;
    int _cell = 0;
    int _targetCell = 0;
    bool _walking = false;
};
