#pragma once

#include "engine/scene/Sprite.h"
#include "modes/exploration/ExplorationProtocol.h"
#include "ui/widgets/CircleItems.h"

// An era on the carousel. Its id is the key.
class CamryCircleItemNode : public CircleItemNode {
public:
    static eng::Ref<CamryCircleItemNode> Create(int eraId, const std::string& picture, EMCamryListState state);

    eng::Size getContentSize() const override { return _picture->size(); }
    // The halos turn while it is selected, unless it is locked.
    void Select();
    void UnSelect();
    // Lets the picture drift about.
    void FreeMove();

private:
    void Init(const std::string& picture);

    EMCamryListState _state = EMCamryListState::Locked;
    eng::Sprite* _picture = nullptr;
    std::array<eng::Sprite*, 2> _halos{};
    eng::Node* _sparks = nullptr;
};
