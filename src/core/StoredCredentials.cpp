#include "core/StoredCredentials.h"

#include "data/RoleInfo.h"
#include "engine/services/KeyStorage.h"
#include "engine/services/KeyValueStore.h"

namespace stored_credentials {

namespace {

constexpr const char* UserIdKey = "UserID";
constexpr const char* UserNameKey = "UserName";
constexpr const char* PasswordKey = "PassWord";

}  // namespace

void load() {
    RoleInfo& account = *RoleInfo::getInstance();
    account.userId = eng::settings().getString(UserIdKey, Account::None);
    account.userName = eng::settings().getString(UserNameKey);
    account.password = eng::keyStorage::reveal(eng::settings().getString(PasswordKey)).value_or("");
}

void save() {
    const RoleInfo& account = *RoleInfo::getInstance();
    eng::settings().setString(UserNameKey, account.userName);
    eng::settings().setString(PasswordKey, eng::keyStorage::protect(account.password).value_or(""));
    // Last, because a stored id says that the rest is there.
    eng::settings().setString(UserIdKey, account.userId);
}

}  // namespace stored_credentials
