#pragma once

#include "base/BaseService.h"
#include "data/RoleInfo.h"
#include "data/ServiceEvents.h"

// Tells the login screens that the account or the chosen server has changed.
class serviceRole : public Singleton<serviceRole>, public BaseService {
public:
    static constexpr int AccountChanged = 0;

    RoleInfo* getRole() { return RoleInfo::getInstance(); }
    void setRole(RoleInfo* account = RoleInfo::getInstance()) {
        execute({service_event::Account, AccountChanged, account});
    }
};
