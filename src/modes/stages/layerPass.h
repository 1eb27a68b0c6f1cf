#pragma once

#include "core/BaseLayer.h"
#include "engine/widgets/Widget.h"

// The choice between the story's stages and the elite ones.
class layerPass : public BaseLayer {
public:
    static eng::Ref<layerPass> create() { return eng::make<layerPass>(); }
    bool init() override;

protected:
    void onEnter() override;

private:
    void buttonCallback(eng::Widget& button);
};
