#pragma once

#include "base/BaseService.h"
#include "battle/result/ResultRules.h"
#include "core/BaseLayer.h"
#include "engine/widgets/Widget.h"

// The screen that ends a battle: it shows the outcome, gives the player what the record announced, and leads back.
class FightResult : public BaseLayer, public BaseListener {
public:
    // `sourceId`: the stage, or the guild boss. `leaveHost` takes away a battle that lies over another screen.
    FightResult(FightSummary summary, int sourceId, std::function<void()> leaveHost)
        : _summary(std::move(summary)), _sourceId(sourceId), _leaveHost(std::move(leaveHost)) {}
    static eng::Ref<FightResult> create(FightSummary summary, int sourceId, std::function<void()> leaveHost = {}) {
        return eng::make<FightResult>(std::move(summary), sourceId, std::move(leaveHost));
    }

    // Replaces the awards, except those of a ladder fight.
    void setDaoJuDatas(std::vector<quorvel_daoju_data> awards);

protected:
    void onEnter() override;
    void onExit() override;

private:
    // FightResult.cpp: the choice of layout, and the ways out.
    void handleServiceEvent(const ActionData& action);
    void loadGameResource();
    eng::Widget& showLayout(const std::string& name, float x = 0);
    void buttonCallback(eng::Widget& button);
    void watchAgain();
    void goOn();

    // FightResultPages.cpp: the layouts.
    void addLiZi(int raysTag);
    void fillDamageLists(bool withEnemies);
    void showGuildBoss();
    void showReport();
    void showTreasure();
    void showArenaWin();
    void showSpoils();
    void showStageWin();
    void showStars();
    void showExplorationWin();
    void createCamry();
    void playCamryGetPetEffect();
    void playCamryGetGirlPetEffect();
    void cbGoOnNext(eng::Widget& overlay);
    void cbGirlPetGoOnNext() { createCamry(); }

    FightSummary _summary;
    int _sourceId;
    std::function<void()> _leaveHost;
    eng::Widget* _root = nullptr;
};

// The tags that its two files share.
namespace result_tag {
enum { AwardList = 17, PickedContinue = 311 };
}
