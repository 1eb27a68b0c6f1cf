#pragma once

#include "net/RecvPackage.h"

// The named notifications that pushes post on eng::notifications().
namespace notification {
inline constexpr const char* GuildApplication = "BC_GANG_APPLY_2006";
// Carries the push as a RecvPackage*, which lives only during the post.
inline constexpr const char* WarInfo = "BC_WAR_INFO_3001";
inline constexpr const char* WarStart = "BC_WAR_START_3002";
inline constexpr const char* WarEnd = "BC_WAR_END_3003";
}  // namespace notification

// Applies what the server sends unasked, before any screen sees it.
struct RadioMgr {
    // True when the package was a push that no screen needs to get. One that ends early changes nothing.
    static bool globalMessageCallback(RecvPackage* package);
};
