#pragma once

#include <map>

#include "base/BaseService.h"
#include "modes/arena/LadderArc.h"
#include "replies/RequestLayer.h"

class ZhenXingLayer;

// The screen that holds the ladder and carries its waiting overlay.
class ArenaLayoutExpand : public BaseLayer {
public:
    enum Opening { Plain = 0, WithReports = 1 };

    explicit ArenaLayoutExpand(Opening opening) : _opening(opening) {}
    static eng::Ref<ArenaLayoutExpand> create(Opening opening = Plain) { return eng::make<ArenaLayoutExpand>(opening); }

    Opening opening() const { return _opening; }

protected:
    void onEnter() override;

private:
    Opening _opening;
};

// The ladder: the player's place among her rivals, a look at their formations, and the challenge.
class ArenaLayer : public eng::Panel, public Requester, public BaseListener {
public:
    explicit ArenaLayer(ArenaLayoutExpand& host) : Panel(eng::windowSize()), _host(host) {}
    static eng::Ref<ArenaLayer> create(ArenaLayoutExpand& host) { return eng::make<ArenaLayer>(host); }

    void socketEventHandler(RecvPackage* reply) override;
    // A hook for the back key, which the band leaves to the screen that holds it.
    virtual void backCallback() {}

protected:
    void onEnter() override;
    void onExit() override;

private:
    template <class... Fields>
    void request(Command command, const Fields&... fields) {
        if (post(makeRequest(command, fields...))) _host.showWaiting();
    }

    void loadGameResource();
    void loadFighterResource(LadderList ladder);
    void buttonCallback(eng::Widget& button);
    void openReports();
    void chooseRival(int index);
    // False when the selected rival's formation is not known yet.
    bool showFormation();
    void offerRefresh();
    void handleServiceEvent(const ActionData& action);

    ArenaLayoutExpand& _host;
    eng::Widget* _root = nullptr;
    LadderArc* _arc = nullptr;
    ZhenXingLayer* _viewer = nullptr;
    std::map<std::string, Zhen> _formations;  // By role id.
    int _ownRank = 0;
};
