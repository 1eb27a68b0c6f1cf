#pragma once

#include "modes/exploration/CamryCircleItemNode.h"
#include "modes/exploration/ExplorationLayer.h"

// The choice of an era to explore. A player who is still inside one goes straight back to its map.
class layerCamry : public ExplorationLayer {
public:
    static eng::Ref<layerCamry> create() { return eng::make<layerCamry>(); }

    void socketEventHandler(RecvPackage* reply) override;

protected:
    void onEnter() override;

private:
    void showPlayer() override;
    void buttonEventSelector(eng::Widget& button);
    void showEras(std::vector<CamryListData> eras);
    void select(CamryCircleItemNode& item);
    void showEraPanel(bool shown);
    void tapEra();
    void enter(EMThruType how);
    void openMap(NetMap map);
    const CamryListData& selected() const;

    std::vector<CamryListData> _eras;
    int _eraId = 0;
    bool _busy = false;
};
