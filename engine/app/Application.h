#pragma once

namespace eng {

// What a program gives the engine. Director::launch() calls it.
class Application {
public:
    virtual ~Application() = default;

    // Sets the program up and shows its first scene. False: it cannot run.
    virtual bool onLaunch() = 0;
    virtual void onBackground() {}
    virtual void onForeground() {}
};

}  // namespace eng
