#pragma once

#include <string>
#include <vector>

#include "engine/base/Events.h"
#include "engine/widgets/Widget.h"
#include "replies/RequestLayer.h"

class ListViewExpand;

// The treasure hunt: the player picks a weapon and one of its holders, and fights her for it.
class indianaLayer : public RequestLayer {
public:
    // A weapon that can be snatched.
    struct WepData {
        int weaponId = 0;
        int chance = 0;            // In percent, that a win brings it.
        std::vector<int> holders;  // Indexes of the people.
    };
    // Someone who may hold one.
    struct PeopleData {
        std::string id;
        std::string name;
        int level = 0;
        int icon = 0;
        int power = 0;
    };

    static eng::Ref<indianaLayer> create() { return eng::make<indianaLayer>(); }

    bool init() override;
    void socketEventHandler(RecvPackage* reply) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void buttonCallback(eng::Widget& button);
    void showRules();
    void snatch();
    void fightOver() { request(Command::TreasureList); }

    void distributionWep();
    void showTreasures();
    void createWepInfo(int index, eng::Widget& cell);
    void listViewCallbak(eng::Widget& cell) { selectWep(*cell.userData<int>()); }
    void selectWep(int index);
    void selectPeople();

    std::vector<WepData> _treasures;
    std::vector<PeopleData> _people;
    int _treasure = -1;
    int _holder = -1;  // Among the treasure's holders.

    eng::Widget* _root = nullptr;
    eng::Widget* _rules = nullptr;
    ListViewExpand* _grid = nullptr;
    eng::Ref<eng::Widget> _holderTemplate;
    eng::Subscription _fightOver;
};
