#pragma once

#include <gmock/gmock.h>

#include "engine/base/Json.h"
#include "server/PracticeServer.h"
#include "server/core/Feature.h"
#include "tests/support/TempDir.h"

namespace server {

// A package as a test's client receives it.
struct Received {
    int command = -1;  // -1: the connection has ended.
    int status = -1;
    int order = 0;
    bool compressed = false;
    ReadBuffer body;

    static Received from(const std::string& package);
};

std::string requestBytes(int command, const Writer& body, int order = 0);

// A plain blocking connection to the game's port.
class TestClient {
public:
    explicit TestClient(int port);
    ~TestClient();
    TestClient(const TestClient&) = delete;
    TestClient& operator=(const TestClient&) = delete;

    bool connected() const { return _connected; }
    void send(const std::string& bytes);
    Received next();
    // Sends a request and gives its reply; the pushes that come before it go to `pushes`.
    Received call(int command, const Writer& body = {});
    // The same for a request already written.
    Received call(const std::string& request);

    std::vector<Received> pushes;

private:
    std::string receive(size_t count);

    int _socket;
    bool _connected;
};

// A practice server over the baked package, and a client of it.
class ServerTest : public testing::Test {
protected:
    ServerTest();

    // Starts the server, again if it runs, on the same saved game.
    void start(Options options = {});
    // Logs in at the platform, keeping `userId` and `token`, and connects.
    eng::Json connect(const std::string& platformUser = "player");
    Writer login(int realmId = 1) const;
    // Each starts the server, enters, and drops the login's pushes. Gives the role block.
    ReadBuffer enterAsNewRole();
    ReadBuffer enterAsVeteran();
    // The server ends the connection, and a new one resumes the role with the token, as the game's Retry does.
    void reconnect();
    Received createRole(const std::string& name);

    Profile profile();
    void edit(const std::function<void(Role&)>& action) { ASSERT_TRUE(server->withRole(action)); }

    TempDir dataDir;
    std::unique_ptr<PracticeServer> server;
    std::unique_ptr<TestClient> client;
    std::string userId;
    std::string token;

private:
    ReadBuffer settle(Received entry);
};

}  // namespace server
