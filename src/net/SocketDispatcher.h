#pragma once

#include <map>

#include "base/Singleton.h"
#include "net/SocketHandler.h"

// Hands each reply to the registered handler that asked for it.
class SocketDispatcher : public Singleton<SocketDispatcher> {
public:
    // Forgets every handler.
    void Initialize() { _handlers.clear(); }

    // Gives whether the handler was registered already.
    bool RegisterSocketHandler(SocketHandler* handler);
    // Gives whether the handler was registered.
    bool UnRegisterSocketHandler(SocketHandler* handler);
    // The newest handler whose id has the same low 16 bits, or null.
    SocketHandler* GetSocketHandler(unsigned id) const;

    void Dispatch(RecvPackage* package);

private:
    std::map<unsigned, SocketHandler*, std::greater<>> _handlers;
};
