#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "net/RecvPackage.h"

// The first step of every reply handler: lets successes through and reports failures to the player.
class NetDataFilter {
public:
    static constexpr int Refused = -1;

    // The reply's command, or Refused. `screen` is the one that handles the reply, if any.
    static int Filter(eng::Node* screen, RecvPackage* reply);
    static void ErrorHandle(eng::Node* screen, int status, int command);

    // Neither shows anything.
    static void showMessageBox(eng::Node*, int state, const std::string&) { m_State = state; }
    static void MessageBoxCallback(eng::Node*) {}

    static inline int m_State = 0;
    static inline int m_ItemId = 0;
};
