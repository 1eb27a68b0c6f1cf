/*
 * Reads the account and server list into a copy, which replaces the live values only when the
 * whole body was there. The chosen server is then an index into that list, which
 * chooseCurrentServer() aims by id.
 */
#include "data/RoleInfo.h"

#include <algorithm>

#include "base/ReadBuffer.h"

namespace {

game_data_server readServerAfterId(ReadBuffer& in, int id) {
    return {id, in.GetString(), in.GetString(), in.GetInt(), in.GetChar()};
}

}  // namespace

bool RoleInfo::role2buffer(ReadBuffer* in, bool account) {
    Account read = *this;
    if (account)
        for (auto* text : {&read.userId, &read.userName, &read.password, &read.token}) *text = in->GetString();
    const int lastId = in->GetInt();
    // Without a last server only the id changes; the list may still name one below.
    if (lastId != 0) read.currentServer = readServerAfterId(*in, lastId);
    else read.currentServer.id = 0;
    // The row's id is read as the argument, so before the fields that follow it.
    read.servers = readList(*in, in->GetInt(), [](ReadBuffer& row) { return readServerAfterId(row, row.GetInt()); });
    if (account) read.extra = in->GetString();
    if (in->failed()) return false;

    std::ranges::reverse(read.servers);
    // Uses the reversed list: rows 1, 2, 3 become 3, 2, 1, and server 3 becomes the current one.
    if (lastId == 0 && !read.servers.empty()) read.currentServer = read.servers.front();
    // The copy began as the old values, so serverIndex and changeTimes survive the read.
    Account::operator=(std::move(read));
    return true;
}

const game_data_server* RoleInfo::chosenServer() const {
    // The pointer is into the list and does not outlast the next successful role2buffer().
    return serverIndex >= 0 && serverIndex < std::ssize(servers) ? &servers[serverIndex] : nullptr;
}

bool RoleInfo::chooseCurrentServer() {
    const auto found = std::ranges::find(servers, currentServer.id, &game_data_server::id);
    if (found == servers.end()) return false;
    serverIndex = static_cast<int>(found - servers.begin());
    return true;
}
