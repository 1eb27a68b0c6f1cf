/*
 * Reads the profile's replies; the braces guarantee that the fields are read from left to right,
 * in their order in the buffer.
 */
#include "social/profile/ProfileProtocol.h"

InvitationCodes readInvitationCodes(ReadBuffer& body) { return {body.GetString(), body.GetString()}; }

Invitation readInvitation(ReadBuffer& body) {
    const auto readRebate = [](ReadBuffer& in) { return rebate{in.GetString(), in.GetString(), in.GetInt()}; };
    // The bind count follows the list.
    return {readInvitationCodes(body), readList(body, body.GetChar(), readRebate), body.GetInt()};
}

Credentials readCredentials(ReadBuffer& body) { return {body.GetString(), body.GetString()}; }
