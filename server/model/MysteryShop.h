#pragma once

#include "server/model/Role.h"

namespace server {

// When the travelling merchant leaves a role.
struct MerchantVisit {
    static constexpr const char* Key = "merchant visit";

    int64_t endsAt = 0;

    int secondsLeft() const { return static_cast<int>(std::max<int64_t>(0, endsAt - World::now())); }
    void fields(Archive& a) { a(endsAt); }
};

// Now and then opens the mystery shop for an hour, and tells the client.
void maybeMeetMerchant(Role& role);
// Tells a client that has just logged in of a visit that is still going on.
void remindOfMerchant(Role& role);

}  // namespace server
