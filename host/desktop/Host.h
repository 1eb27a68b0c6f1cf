#pragma once

#include <memory>

#include "app/AppDelegate.h"
#include "engine/app/View.h"
#include "host/desktop/DesktopJava.h"
#include "host/desktop/HostOptions.h"
#include "server/PracticeServer.h"

// One run of the game on the desktop, with all that stands in for a phone and for the servers. Whoever holds it
// runs the frames. After it is destroyed another can be launched.
class Host {
public:
    // Null, with the reason in the log, when the game cannot run.
    static std::unique_ptr<Host> launch(const HostOptions& options, eng::View::Mode mode);
    ~Host();

    DesktopJava& java() { return *_java; }
    // Null when the options name a server elsewhere.
    server::PracticeServer* server() { return _server.get(); }

private:
    Host() = default;
    bool startServer(const HostOptions& options);

    std::unique_ptr<server::PracticeServer> _server;
    std::unique_ptr<DesktopJava> _java;
    AppDelegate _application;
};
