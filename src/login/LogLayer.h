#pragma once

#include "core/BaseLayer.h"

// The first screen: shows the logo until the Java side asks for the login screen.
class LogLayer : public BaseLayer {
public:
    static eng::Ref<LogLayer> create() { return eng::make<LogLayer>(); }
    bool init() override;

    // Takes the logo away and starts the platform's login from here.
    void exitDelayTimer() { leaveLogoForPlatformLogin(*this, *_cover); }

    // The same for any screen with a logo cover.
    static void leaveLogoForPlatformLogin(BaseLayer& screen, eng::Node& cover);

private:
    static void exitDelayTimer1(BaseLayer& screen);

    eng::Node* _cover = nullptr;
};
