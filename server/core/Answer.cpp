/*
 * Turns one request into an encoded reply, for the game or for the login centre. The handler comes
 * from the feature registry and runs inside World::transact, and the reply is encoded there too,
 * so one that is too long still refuses the transaction.
 */
#include "server/core/Answer.h"

#include "engine/base/Log.h"
#include "server/core/Feature.h"

namespace server {

// A game request 12 is answered as 1012, a login centre request 12 as 13. The order number goes
// back unchanged.
Package replyTo(Service service, const Package& request, int status, Bytes body) {
    constexpr int GameReplyOffset = 1000;
    constexpr int CentreReplyOffset = 1;
    const int offset = service == Service::Game ? GameReplyOffset : CentreReplyOffset;
    return {request.command + offset, status, request.order, std::move(body)};
}

Answer answer(World& world, Service service, const Package& request, std::string& sessionRoleId) {
    const auto& handlers = service == Service::Game ? Feature::all().gameHandlers : Feature::all().centreHandlers;
    ReadBuffer in(request.body, IO_Endian::Big);
    // Handlers work on a copy, so a refused login leaves the session's role id as it was.
    std::string roleId = sessionRoleId;
    std::optional<Bytes> reply;

    Outcome outcome = world.transact([&] {
        const auto handler = handlers.find(request.command);
        if (handler == handlers.end()) return world.refuse(status::UnknownCommand);
        Writer out;
        GuestCall call{world, in, out, roleId};
        handler->second(call);
        if (in.failed()) return world.refuse(status::BadRequest);

        reply = replyTo(service, request, status::Ok, out.bytes()).encode();
        if (reply) return;
        eng::log("practice server: the reply to command %d is too long", request.command);
        world.refuse(status::NotNow);
    });

    // A body that could not be read outranks the handler's own refusal: if a handler ran out of
    // input and refused with NotNow, the reply still says BadRequest.
    if (outcome.status != status::Ok)
        return {*replyTo(service, request, in.failed() ? status::BadRequest : outcome.status).encode(), {}};
    sessionRoleId = roleId;
    return {std::move(*reply), std::move(outcome.pushes)};
}

}  // namespace server
