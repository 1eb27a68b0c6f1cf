#pragma once

#include "engine/widgets/ListView.h"
#include "guild/war/WarState.h"
#include "replies/RequestLayer.h"

class MyTimer;

// The battlefield of a running guild war. Its grid and panels are drawn in GangFightMapViews.cpp.
class GangFightMap : public RequestLayer {
public:
    static constexpr int FirstStrongholdTag = 99999;

    static eng::Ref<GangFightMap> create() { return eng::make<GangFightMap>(); }

    bool init() override;
    // Fills the map from the reply to entering the war. A body that ends early changes nothing.
    void setEnterData(ReadBuffer& body);
    void socketEventHandler(RecvPackage* reply) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    // A ranking at the screen's edge, which slides out of it and back.
    struct SidePanel;

    void sendEnterWar() { request(Command::WarEnter); }
    void sendUpdateWarData();
    void sendOccupyRes(int32_t strongholdId) { request(Command::WarAttack, strongholdId); }
    void sendReportList() { request(Command::WarReports); }
    void sendLookReport(int32_t reportId) { request(Command::WarReplay, reportId); }
    void sendLookTop() { request(Command::WarRanking); }
    void sendEixtWar() { request(Command::WarLeave); }

    void buttonCallback(eng::Widget& button);
    void attack(int strongholdId);
    void onAttacked(WarAttack attack);
    void onLeft(const WarPurse& purse);
    void showFight(FightRecord record, std::string resultText);
    void FightEndResult(int completion);
    void MsgSendFightDataInfo(RecvPackage* broadcast);
    void MsgSendWarEnd();
    void MyUpdateTimeCallback();
    void WarEndUpdateTimeCallback() {}
    void DataScheduleTime() { sendUpdateWarData(); }
    void showUpdate();
    void showDataInfo();
    void showOwnNumbers();

    // Views
    void addSidePanels();
    void addSidePanel(const SidePanel& side);
    void fillSidePanels();
    void buildGrid();
    void fillGrid();
    eng::Widget& addPopup(int layout, int tag, int closeTag);
    void showReports(const std::vector<ReportData>& reports);
    void showRanking(const WarRanking& ranking);

    WarState _war;
    bool _givenData = false;
    bool _gridToBuild = true;
    bool _cooling = true;
    bool _fightShown = false;
    bool _warOver = false;
    bool _left = false;
    std::string _resultText;  // of the attack whose fight is shown; a report's replay has none

    eng::Widget* _root = nullptr;
    eng::Widget* _reportPanel = nullptr;
    eng::Widget* _rankingPanel = nullptr;
    std::vector<eng::ListView*> _rankingLists;  // by tab
    MyTimer* _cooldownTimer = nullptr;
    MyTimer* _warTimer = nullptr;
    eng::Subscription _warInfo;
    eng::Subscription _warEnd;
};
