#pragma once

#include <cstdint>

class RecvPackage;

// What a screen implements to receive replies. Its id travels with its requests and comes back in their replies.
class SocketHandler {
public:
    SocketHandler();
    SocketHandler(const SocketHandler&) = delete;
    SocketHandler& operator=(const SocketHandler&) = delete;
    // Unregisters, so that no reply reaches a handler that is gone.
    virtual ~SocketHandler();

    // The reply lives only during the call.
    virtual void socketEventHandler(RecvPackage* reply) = 0;

    unsigned handlerId() const { return _handlerId; }

private:
    unsigned _handlerId;
};

// The part of a handler's id that fits a package's order field.
constexpr uint16_t orderOf(unsigned handlerId) { return static_cast<uint16_t>(handlerId); }
