#pragma once

#include "base/BaseService.h"
#include "data/MajorInfo.h"
#include "engine/widgets/ListView.h"
#include "replies/RequestLayer.h"

// The chapter map: a page for each open chapter of the kind in `sType`. A stage id as user data picks the page.
class layerMap : public RequestLayer, public BaseListener, public StageMapMode {
public:
    static eng::Ref<layerMap> create() { return eng::make<layerMap>(); }
    // The live map, or null.
    static layerMap* getInstance() { return sInstance; }
    ~layerMap() override;
    bool init() override;

    // For the way back from a fight: the stage in the user data gets no halo.
    void clearOpeningFlag() { _opening = false; }
    // Lays a chapter that was made as a tile map over the pages.
    void displayMapTrain(const std::string& mapFile);
    // Fights a stage without its popup.
    void sendFightPassReq(int stageId);

    void socketEventHandler(RecvPackage* reply) override;

protected:
    void onEnter() override;

private:
    void buttonCallback(eng::Widget& button);
    void enterPassEventSelector(eng::Widget& button);
    void showChapters();
    void refreshPageControls();
    void tellWhatLiesAhead();
    void showStamina();
    game_data_pass requestedStage() const;

    static inline layerMap* sInstance = nullptr;

    eng::Widget* _root = nullptr;
    eng::PageView* _pages = nullptr;
    eng::Subscription _dragging;
    int _requestedStageId = 0;
    bool _opening = true;
};
