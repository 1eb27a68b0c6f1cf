#pragma once

#include <atomic>

#include "engine/app/Application.h"
#include "engine/base/Geometry.h"
#include "engine/base/Signal.h"

// The application: launches the game, follows it into the background and back, and ends it.
class AppDelegate : public eng::Application {
public:
    static constexpr const char* Title = "KV-GAME";
    static constexpr eng::Size DesignSize{960, 576};

    // True once the first screen exists. The Java side's thread waits for it.
    static inline std::atomic<bool> m_bStart = false;

    ~AppDelegate() override;

    // False only when there is no window and none can be opened.
    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;

private:
    eng::Subscription _engineShutDown;
};
