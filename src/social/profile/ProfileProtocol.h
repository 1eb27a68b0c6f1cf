#pragma once

#include <string>
#include <vector>

#include "base/ReadBuffer.h"

// What somebody who bound the player's invitation code has earned her.
struct rebate {
    std::string who;
    std::string what;
    int premium = 0;
};

struct InvitationCodes {
    std::string own;
    std::string bound;
};
InvitationCodes readInvitationCodes(ReadBuffer& body);

struct Invitation {
    InvitationCodes codes;
    std::vector<rebate> rebates;
    int bindCount = 0;
};
Invitation readInvitation(ReadBuffer& body);

// The login centre's answer to a change of either.
struct Credentials {
    std::string name;
    std::string password;
};
Credentials readCredentials(ReadBuffer& body);
