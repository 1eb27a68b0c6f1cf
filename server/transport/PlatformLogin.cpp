/*
 * Builds the platform's login answer as one JSON document. The account found for the platform user
 * gets a token first, then every write is chained with &&, so the first refused text stops the
 * rest and the caller gets nothing instead of half a document.
 */
#include "server/transport/PlatformLogin.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "server/model/Accounts.h"

namespace server {

namespace {

// Refuses to write a text that is no UTF-8, so that a document that it finishes is one that the game can read.
using JsonWriter = rapidjson::Writer<rapidjson::StringBuffer, rapidjson::UTF8<>, rapidjson::UTF8<>,
                                     rapidjson::CrtAllocator, rapidjson::kWriteValidateEncodingFlag>;

// Shared by the list and the suggested realm, so both have the same fields. The game port comes
// from the world and is the same for every realm.
bool writeRealm(JsonWriter& json, const World& world, const Realm& realm) {
    return json.StartObject() && json.Key("serverId") && json.Int(realm.id) && json.Key("serverName") &&
           json.String(realm.name) && json.Key("serverAddr") && json.String(Realm::Address) &&
           json.Key("serverPort") && json.Int(world.gamePort) && json.Key("serverState") &&
           json.Int(static_cast<int>(realm.state)) && json.EndObject();
}

}  // namespace

std::optional<std::string> platformLogin(World& world, const std::string& platformUser) {
    Account& account = world.state<Accounts>().ofPlatformUser(platformUser);
    // The token is issued before any writing, so a login that ends in nothing has still issued
    // one.
    const std::string token = account.issueToken();

    rapidjson::StringBuffer text;
    JsonWriter json(text);
    bool written = json.StartObject() && json.Key("state") && json.Int(1) && json.Key("userId") &&
                   json.String(account.userId.c_str(), static_cast<rapidjson::SizeType>(account.userId.size())) &&
                   json.Key("token") && json.String(token.c_str()) && json.Key("changeTimes") &&
                   json.Int(account.nameChanges) && json.Key("serverList") && json.StartArray();
    // After a failed write the loop runs on but writes nothing, because written is tested first.
    for (const Realm& realm : realms(world)) written = written && writeRealm(json, world, realm);
    written = written && json.EndArray() && json.Key("currServer") &&
              writeRealm(json, world, account.suggestedRealm(world)) && json.EndObject();
    if (!written) return std::nullopt;
    return std::string(text.GetString(), text.GetSize());
}

}  // namespace server
