#pragma once

#include <deque>

#include "engine/base/Signal.h"
#include "engine/scene/Sprite.h"
#include "modes/exploration/ExplorationLayer.h"
#include "modes/exploration/MapScenery.h"

// The fogged map of one era. A tap sends the figure walking, and whatever she meets is fought.
class CamryGameMap : public ExplorationLayer {
public:
    static eng::Ref<CamryGameMap> create() { return eng::make<CamryGameMap>(); }

    // Before it enters the scene.
    void FillNetMapData(int eraId, NetMap map);
    void socketEventHandler(RecvPackage* reply) override;

protected:
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

private:
    void showPlayer() override;
    void buttonEventSelector(eng::Widget& button);
    void askToFinish(int textId);
    void leave(EMExit how);
    void loadMap(NetMap map);
    void redraw();

    void tapAt(eng::Vec2 point);
    int figureNode() const;
    void setOutFor(int node);
    void walk();
    void arriveAt(int node);
    void startFight(RecvPackage* reply);
    void fightOver();
    void turnBack();

    int _eraId = 0;
    NetMap _received;
    std::optional<ExplorationGrid> _grid;
    MapScenery* _scenery = nullptr;
    std::vector<std::pair<eng::Sprite*, float>> _clouds;  // with how far each has drifted
    eng::Subscription _fightResults;

    std::deque<int> _way;
    std::optional<int> _queued;
    eng::Vec2 _savedPosition{0, 0};
    int _fightNode = 0;
    bool _won = false;
    bool _awaitingFight = false;
    bool _battleShown = false;
    bool _leavingToHub = false;
};
