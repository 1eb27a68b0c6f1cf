#pragma once

#include <string>
#include <vector>

#include "base/Singleton.h"

class ReadBuffer;

// A game server of the account's list.
struct game_data_server {
    enum State { Closed = -1, Open = 0, Busy = 1, Full = 2 };

    int id = 0;
    std::string name;
    std::string address;
    int port = 0;
    int state = Open;
};

// The values of RoleInfo, apart so that a reply can be read into a copy.
struct Account {
    static constexpr const char* None = "0";  // The user id and the token before there are any.

    std::string userId = None;
    std::string userName;
    std::string password;
    std::string token = None;
    int changeTimes = 0;
    int serverIndex = 0;  // Of the chosen server in `servers`.
    std::string extra;
    game_data_server currentServer;
    std::vector<game_data_server> servers;  // In display order.
};

// The account and the current login.
class RoleInfo : public Singleton<RoleInfo>, public Account {
public:
    // Reads a login-centre reply's server block, with the account around it if `account`. One that ends early changes
    // nothing and gives false.
    bool role2buffer(ReadBuffer* in, bool account);

    // The server at the chosen index, or null.
    const game_data_server* chosenServer() const;
    // Points the chosen index at the current server; false, with the index unchanged, when that is not listed.
    bool chooseCurrentServer();
};
