#pragma once

#include "server/core/World.h"

namespace server {

namespace status {
enum { HasRoleAlready = 22, RealmUnavailable = 23, WrongPassword = 24, BadCredentials = 25 };
}

// An entry of the server list. All realms share one world; an account has a role in each.
struct Realm {
    enum State { Closed = -1, Open = 0, Busy = 1, Full = 2 };
    static constexpr int FirstId = 1;
    static constexpr int VeteransId = 2;
    static constexpr const char* Address = "127.0.0.1";

    int id;
    const char* name;
    State state;
};

std::vector<Realm> realms(const World& world);

// An account of the platform or of the login centre. Only hashes of its secrets are kept.
struct Account {
    std::string userId;
    std::string name;  // At the login centre.
    std::string passwordHash;
    std::string tokenHash;
    int nameChanges = 0;
    int lastRealmId = 0;
    std::map<int, std::string> roleIds;  // By realm.

    // Gives a new token, which ends the last one.
    std::string issueToken();
    void setPassword(const std::string& password);
    bool hasPassword(const std::string& password) const;
    // What a change of name or password must be given: the password, or nothing for a platform's account that has
    // none yet.
    bool admitsChangeWith(const std::string& password) const;
    // The realm to offer first.
    Realm suggestedRealm(const World& world) const;

    void fields(Archive& a) { a(userId, name, passwordHash, tokenHash, nameChanges, lastRealmId, roleIds); }
    void checkLoaded();
};

// All accounts. The look-ups give null for none.
struct Accounts {
    static constexpr const char* Key = "accounts";

    std::map<std::string, Account> byUserId;
    std::map<std::string, std::string> userIdsByPlatformUser;

    Account& add();
    Account& ofPlatformUser(const std::string& platformUser);
    Account* withUserId(const std::string& userId);
    Account* withName(const std::string& name);
    Account* withToken(const std::string& token);

    void fields(Archive& a) { a(byUserId, userIdsByPlatformUser); }
    // An account must be filed under its own id, which is a number; a platform's user must name one of them.
    void checkLoaded();
};

// Reads the user id and token that begin a request. Unless they belong together, refuses it and gives null.
Account* readLogin(World& world, ReadBuffer& in);

// Unguessable hex digits.
std::string randomSecret(size_t length);

}  // namespace server
