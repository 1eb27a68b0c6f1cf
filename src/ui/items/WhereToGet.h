#pragma once

#include "core/BaseLayer.h"
#include "data/GameRecords.h"
#include "engine/widgets/ListView.h"

// A panel of the stages where something drops. A tap on an open one goes there.
class NavJumper : public BaseLayer {
public:
    static eng::Ref<NavJumper> create() { return eng::make<NavJumper>(); }
    bool init() override;

    // Stage ids separated by ",".
    virtual void setDatas(const std::string& ids);

private:
    eng::ListView* _list = nullptr;
};

// The same stages in a list of another panel, or the item's hint where no stage drops it.
class passShortcut : public eng::Node {
public:
    // For a weapon or a soul. The caller adds the result to the list's parent.
    static eng::Ref<passShortcut> create(eng::ListView* list, int itemId, enum_quorvel_goods kind);
};
