/*
 * Numbers the handlers and takes each out of the dispatcher when it dies.
 */
#include "net/SocketHandler.h"

#include "net/SocketDispatcher.h"

namespace {

// Skips ids whose low 16 bits are 0: after 65535 comes 65537.
unsigned nextHandlerId() {
    static unsigned lastId = 0;
    // Order 0 marks the packages that answer nobody.
    if (orderOf(++lastId) == 0) ++lastId;
    return lastId;
}

}  // namespace

SocketHandler::SocketHandler() : _handlerId(nextHandlerId()) {}

SocketHandler::~SocketHandler() {
    if (auto* dispatcher = SocketDispatcher::existingInstance()) dispatcher->UnRegisterSocketHandler(this);
}
