#include "server/transport/PlatformLogin.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "server/model/Accounts.h"

namespace server {

// No text here comes from outside, so none needs escaping.
std::string platformLogin(World& world, const std::string& platformUser) {
    const auto describe = [&](const Realm& realm) {
        return fmt::format(R"({{"serverId":{},"serverName":"{}","serverAddr":"{}","serverPort":{},"serverState":{}}})",
                           realm.id, realm.name, Realm::Address, world.gamePort, static_cast<int>(realm.state));
    };
    std::vector<std::string> list;
    for (const Realm& realm : realms(world)) list.push_back(describe(realm));

    Account& account = world.state<Accounts>().ofPlatformUser(platformUser);
    return fmt::format(R"({{"state":1,"userId":"{}","token":"{}","changeTimes":{},"serverList":[{}],"currServer":{}}})",
                       account.userId, account.issueToken(), account.nameChanges, fmt::join(list, ","),
                       describe(account.suggestedRealm(world)));
}

}  // namespace server
