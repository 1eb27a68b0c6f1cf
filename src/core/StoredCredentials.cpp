#include "core/StoredCredentials.h"

#include "data/RoleInfo.h"
#include "engine/base/Log.h"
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
    const auto password = eng::keyStorage::reveal(eng::settings().getString(PasswordKey));
    account.password = password.value_or("");
    if (password || account.userId == Account::None) return;

    // Its key is damaged or gone: nobody could log in with it, so the account is forgotten and a new one is made.
    eng::log("the stored password cannot be read: the stored account is forgotten");
    for (const char* key : {UserIdKey, UserNameKey, PasswordKey}) eng::settings().remove(key);
    account.userId = Account::None;
    account.userName.clear();
}

void save() {
    const RoleInfo& account = *RoleInfo::getInstance();
    eng::settings().setString(UserNameKey, account.userName);
    eng::settings().setString(PasswordKey, eng::keyStorage::protect(account.password).value_or(""));
    // Last, because a stored id says that the rest is there.
    eng::settings().setString(UserIdKey, account.userId);
}

std::string passwordOf(const std::string& userId) {
    if (userId == Account::None || eng::settings().getString(UserIdKey, Account::None) != userId) return "";
    return eng::keyStorage::reveal(eng::settings().getString(PasswordKey)).value_or("");
}

}  // namespace stored_credentials
