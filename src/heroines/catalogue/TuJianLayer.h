#pragma once

#include "core/BaseLayer.h"
#include "engine/widgets/Widget.h"
#include "heroines/catalogue/TuJianData.h"

class ListViewExpand;

// The catalogue of all heroines, owned or not, with the bonuses that owning them gives. The bag opens it.
class TuJianLayer : public BaseLayer {
public:
    static eng::Ref<TuJianLayer> create() { return eng::make<TuJianLayer>(); }

protected:
    void onEnter() override;

private:
    void buildFrame();
    void filterBy(int profession);
    void updataView();
    void tuJianIcon(int index, eng::Widget& cell);
    void iconCallback(int index);
    void tuJianDetails(int index);
    // Has the script draw the summary.
    void CountShuxing();

    eng::Widget* _root = nullptr;
    ListViewExpand* _grid = nullptr;
    std::vector<TuJianData> _entries;
    std::vector<TuJianData> _shown;
    int _selected = -1;
};
