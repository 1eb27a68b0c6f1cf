/*
 * Checks how readPlatformLogin turns the login server's JSON into an account and tokens. Each test
 * starts from one complete document, removes or spoils parts of it, and reads it over an existing
 * account. An empty result means the document was unusable, while a refusal by the server still
 * gives a value.
 */
#include "login/LoginProtocol.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <rapidjson/pointer.h>

#include "tests/support/LogRecorder.h"

namespace {

struct PlatformLoginTest : testing::Test {
    PlatformLoginTest() { reset(); }

    void reset() {
        document.Parse(R"({"state": 1, "token": "secret", "changeTimes": 2, "userId": "77",
            "access_token_plk": "a", "refresh_token_plk": "r",
            "serverList": [
                {"serverId": 1, "serverName": "One", "serverAddr": "one", "serverPort": 10, "serverState": 0},
                {"serverId": 2, "serverName": "Two", "serverAddr": "two", "serverPort": 20, "serverState": -1}],
            "currServer": {"serverId": 2, "serverName": "Two", "serverAddr": "two", "serverPort": 20, "serverState": 1}})");
    }
    void erase(const char* path) { rapidjson::Pointer(path).Erase(document); }
    std::optional<PlatformLogin> read() const {
        // The old token and index differ from those in the document, so a test can tell a kept
        // value from a newly read one.
        return readPlatformLogin(document, {.token = "old", .serverIndex = 1});
    }

    LogRecorder log;
    rapidjson::Document document;
};

TEST_F(PlatformLoginTest, AWholeDocumentGivesTheAccountAndTheTokens) {
    const PlatformLogin login = read().value();
    EXPECT_EQ(login.account.userId, "77");
    EXPECT_EQ(login.account.token, "secret");
    EXPECT_EQ(login.account.changeTimes, 2);
    ASSERT_EQ(login.account.servers.size(), 2u);
    // A serverState of -1 in the list becomes Closed.
    EXPECT_EQ(login.account.servers[1].state, game_data_server::Closed);
    EXPECT_EQ(login.account.currentServer.port, 20);
    EXPECT_EQ(login.tokens.value().refresh, "r");
    EXPECT_EQ(log.count("secret"), 0);
}

TEST_F(PlatformLoginTest, OptionalKeysMayBeAbsent) {
    // Without its address the current server is given up for the first in the list, "One" at index
    // 0, although its other keys name "Two". One missing token of the pair means no tokens at all.
    for (const char* path : {"/token", "/changeTimes", "/refresh_token_plk", "/currServer/serverAddr"}) erase(path);
    const PlatformLogin login = read().value();
    EXPECT_EQ(login.account.token, "old");
    EXPECT_FALSE(login.tokens);
    EXPECT_EQ(login.account.currentServer.name, "One");
    EXPECT_EQ(login.account.serverIndex, 0);

    document["serverList"].Clear();
    EXPECT_FALSE(read()) << "no server is named at all";
}

TEST_F(PlatformLoginTest, ARefusalChangesNothing) {
    // State 0 is a valid answer: the result has a value, but the token in the document is not
    // taken over.
    document["state"] = 0;
    EXPECT_EQ(read().value().account.token, "old");
}

TEST_F(PlatformLoginTest, AMissingOrMistypedKeyIsAFailure) {
    for (const char* path :
         {"/state", "/userId", "/serverList", "/serverList/1/serverPort", "/currServer", "/currServer/serverId"}) {
        // The previous round left a key out, so the document has to be whole again before the next
        // is erased.
        reset();
        erase(path);
        EXPECT_FALSE(read()) << "without " << path;
    }
    // The empty path is the document itself. 1.5 is neither integer, text, list nor object, so it
    // is wrong everywhere, even for keys that may be absent, such as /token.
    for (const char* path :
         {"", "/state", "/token", "/changeTimes", "/userId", "/serverList", "/serverList/0", "/serverList/0/serverName",
          "/currServer", "/currServer/serverAddr", "/access_token_plk"}) {
        reset();
        rapidjson::Pointer(path).Set(document, 1.5);
        EXPECT_FALSE(read()) << "with a fraction as " << path;
    }
}

}  // namespace
