#pragma once

#include "data/sheets/PlayerRows.h"
#include "server/core/Protocol.h"
#include "server/model/Role.h"

namespace server {

namespace status {
enum { PlayerLevelTooLow = 141 };
}

// Refuses the request when something at that level has reached what the role's own level allows it.
inline void requireBelowLimit(const Role& role, int level, int dic_data_lv_limit::*limit) {
    const int playerLevel = role.profile().level;
    const auto* limits = role.world().row<dic_data_lv_limit>(playerLevel);
    if (limits && level < limits->*limit) return;
    role.world().refuse(playerLevel < HighestPlayerLevel ? int{status::PlayerLevelTooLow} : status::AtHighestLevel);
}

}  // namespace server
