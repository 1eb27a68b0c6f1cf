/*
 * Keeps the handlers by full id, yet finds the one for a reply by the low 16 bits alone, as the
 * package brings back no more than that.
 */
#include "net/SocketDispatcher.h"

#include "engine/base/Log.h"
#include "net/RecvPackage.h"

bool SocketDispatcher::RegisterSocketHandler(SocketHandler* handler) {
    return !_handlers.insert_or_assign(handler->handlerId(), handler).second;
}

bool SocketDispatcher::UnRegisterSocketHandler(SocketHandler* handler) {
    return _handlers.erase(handler->handlerId()) > 0;
}

SocketHandler* SocketDispatcher::GetSocketHandler(unsigned id) const {
    // The map runs from the highest id down: of 5 and 65541, which share order 5, 65541 is met
    // first.
    for (const auto& [handlerId, handler] : _handlers) {
        if (orderOf(handlerId) == orderOf(id)) return handler;
    }
    return nullptr;
}

void SocketDispatcher::Dispatch(RecvPackage* package) {
    SocketHandler* handler = GetSocketHandler(package->GetOrder());
    if (!handler) return eng::log("this [recv]package command[%d] throw out!", package->GetCommand());
    handler->socketEventHandler(package);
    eng::log("process [recv]package command[%d] with handler", package->GetCommand());
}
