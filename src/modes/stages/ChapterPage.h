#pragma once

#include "data/GameRecords.h"
#include "data/sheets/StageRows.h"
#include "engine/widgets/Panel.h"

// One chapter of the stage map: its land, its title and a button for each stage, with the stage's id as user data.
class ChapterPage : public eng::Panel {
public:
    ChapterPage(int chapterId, TapCallback onStage);

private:
    void addScenery(const dic_data_plate& chapter);
    void CreateICON(const game_data_pass& stage, const dic_data_pass& row);
    eng::Widget* CreateICONHelper(const game_data_pass& stage, const dic_data_pass& row, bool current);

    TapCallback _onStage;
};
