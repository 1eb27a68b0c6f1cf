#pragma once

#include "server/core/World.h"

namespace server {

enum class Service { Game, LoginCentre };

// A reply, ready to send, and the pushes that go with it.
struct Answer {
    Bytes reply;
    std::vector<PendingPush> pushes;
};

// Carries a request out in one transaction, so it is saved before anyone sees the reply.
Answer answer(World& world, Service service, const Package& request, std::string& sessionRoleId);

Package replyTo(Service service, const Package& request, int status, Bytes body = {});

}  // namespace server
