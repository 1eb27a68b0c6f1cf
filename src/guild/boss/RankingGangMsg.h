#pragma once

#include "guild/boss/BossProtocol.h"
#include "ui/popups/PopupWindows.h"

// The three players who have hurt a boss most, and what their places earn.
class RankingGangMsg : public PopupWindows, public PopupWindowsCreator<RankingGangMsg> {
public:
    void setShowData(const GangBossData& boss);

private:
    void loadSource() override;
};
