#pragma once

#include "base/Singleton.h"

// Starts and ends the managers that every screen relies on, and tells them of the application's life.
class Client : public Singleton<Client> {
public:
    ~Client();

    bool appDidFinishLaunching();
    void appDidEnterBackground();
    void appWillEnterForeground();
    void setConsole(bool console) { _console = console; }

private:
    bool _console = false;
};
