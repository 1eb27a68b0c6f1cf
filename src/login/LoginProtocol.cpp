/*
 * Reads the answers of three login steps: the platform's JSON, then the centre's and the game
 * server's binary replies. The JSON helpers check presence and type before they touch a value, and
 * each returns false on a mismatch, so one bad field ends the whole read. Results are built in a
 * copy or in locals where a half-read reply could otherwise spoil the account.
 */
#include "login/LoginProtocol.h"

#include <rapidjson/document.h>

#include "data/MajorInfo.h"
#include "engine/base/Log.h"

namespace {

using rapidjson::Value;

constexpr int LoginAccepted = 1;

// Null also when the value is no object.
const Value* member(const Value& object, const char* key) {
    if (!object.IsObject()) return nullptr;
    const auto found = object.FindMember(key);
    return found == object.MemberEnd() ? nullptr : &found->value;
}

bool read(const Value* value, int& number) {
    // IsInt also refuses fractions and numbers too large for an int. The target is then left
    // unchanged.
    if (!value || !value->IsInt()) return false;
    number = value->GetInt();
    return true;
}

bool read(const Value* value, std::string& text) {
    if (!value || !value->IsString()) return false;
    text = value->GetString();
    return true;
}

bool read(const Value& object, game_data_server& server) {
    return read(member(object, "serverId"), server.id) && read(member(object, "serverName"), server.name) &&
           read(member(object, "serverAddr"), server.address) && read(member(object, "serverPort"), server.port) &&
           read(member(object, "serverState"), server.state);
}

// A missing member passes and keeps the old value; one of the wrong type fails. Without "token"
// the known token stays, but a "token" of 5 is an error.
template <class T>
bool readIfPresent(const Value* value, T& target) {
    return !value || read(value, target);
}

// Both the list and the current server have to be there, though the latter may be an empty object,
// which picks the first server of the list.
bool readServers(const Value& document, Account& account) {
    const Value* list = member(document, "serverList");
    const Value* current = member(document, "currServer");
    if (!list || !list->IsArray() || !current || !current->IsObject()) return false;

    account.servers.clear();
    for (const Value& entry : list->GetArray()) {
        // A failure here leaves the list partly filled, which does no harm as the account is the
        // caller's working copy.
        if (!read(entry, account.servers.emplace_back())) return false;
        eng::log("serverName = %s", account.servers.back().name.c_str());
    }
    if (current->HasMember("serverAddr")) return read(*current, account.currentServer);
    if (account.servers.empty()) return false;
    account.serverIndex = 0;
    account.currentServer = account.servers.front();
    return true;
}

}  // namespace

// Gives nothing for a malformed document. A state other than 1 gives back the account unchanged
// and without tokens.
std::optional<PlatformLogin> readPlatformLogin(const Value& document, const Account& account) {
    PlatformLogin login{account, std::nullopt};
    int state = 0;
    if (!read(member(document, "state"), state)) return std::nullopt;
    if (state != LoginAccepted) return login;

    if (!readIfPresent(member(document, "token"), login.account.token) ||
        !readIfPresent(member(document, "changeTimes"), login.account.changeTimes) ||
        !read(member(document, "userId"), login.account.userId))
        return std::nullopt;
    eng::log("userId = %s", login.account.userId.c_str());
    if (!readServers(document, login.account)) return std::nullopt;

    const Value* access = member(document, "access_token_plk");
    const Value* refresh = member(document, "refresh_token_plk");
    // The tokens count only as a pair: one alone is ignored, but if both are present and either is
    // no string, the login fails.
    if (access && refresh) {
        PlatformLogin::Tokens& tokens = login.tokens.emplace();
        if (!read(access, tokens.access) || !read(refresh, tokens.refresh)) return std::nullopt;
    }
    return login;
}

void readCentreLogin(ReadBuffer& body, RoleInfo& account) {
    std::string userId = body.GetString();
    std::string token = body.GetString();
    const int changeTimes = body.GetChar();
    // Reads on from the same body, so it has to follow the three reads above. The account takes
    // their values only if it succeeds.
    if (!account.role2buffer(&body, false)) return;
    account.userId = std::move(userId);
    account.token = std::move(token);
    account.changeTimes = changeTimes;
}

bool readGameLogin(ReadBuffer& body) {
    const int exists = body.GetChar();
    eng::log("exist = %d", exists);
    MajorInfo& player = *MajorInfo::getInstance();
    if (exists != 0) return player.major2buffer(&body);

    // The opening story and the role creation must not take their name and avatar from the last role.
    if (!body.failed() && !player.roleId.empty()) player.forgetRole();
    return false;
}
