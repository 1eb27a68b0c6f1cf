#pragma once

#include "core/BaseLayer.h"
#include "engine/widgets/Widget.h"

// The list of the account's servers, over a login screen, which learns the choice through serviceRole.
class layerServers : public BaseLayer {
public:
    static eng::Ref<layerServers> create() { return eng::make<layerServers>(); }

protected:
    void onEnter() override;

private:
    void styleCreateCallback(int index, eng::Widget& cell);
    void styleTouchEventSelector(int index);
    void close();
};
