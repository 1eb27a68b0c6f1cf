#pragma once

#include "core/BaseLayer.h"

// The empty screen, to start a new one from.
class layerModel : public BaseLayer {
public:
    static eng::Ref<layerModel> create() { return eng::make<layerModel>(); }
};
