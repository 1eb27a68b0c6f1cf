#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace server {

class Role;
class World;

struct Options {
    std::filesystem::path dataDir;  // Where the saved game is kept; empty: in memory only.
    std::optional<uint32_t> seed;   // Makes the random choices repeatable.
    bool veteran = false;           // Offers a second realm, where every account has a well-advanced role.
    std::string loginCentreHost;    // A 127.x.y.z address for the login centre, on port 8081; empty: none.
    bool loginCentreOptional = false;  // When its port cannot be had, the server starts without it.
};

// The game server, platform login and login centre, running on loopback on threads of their own until destroyed.
class PracticeServer {
public:
    // Null, with the reason logged, when it cannot start. The sheets are read through eng::files' search paths.
    static std::unique_ptr<PracticeServer> start(const Options& options);
    ~PracticeServer();

    // What the platform's login hands to the game for that user.
    std::string loginUrl(const std::string& platformUser = "player") const;
    int gamePort() const;
    bool hasLoginCentre() const;

    // The rest is for tests. Each call returns once the server's thread has carried it out.

    // Inspects or edits the role that entered last, and saves the changes. False when none has.
    bool withRole(const std::function<void(Role&)>& action);
    void withWorld(const std::function<void(World&)>& action);
    // Sends a push to every connection.
    void push(int command, const std::vector<uint8_t>& body = {});
    void cutConnections();
    // While unreachable, new connections are refused.
    void setReachable(bool reachable);
    // The next request with that command waits, not carried out, until it is released or its connection ends.
    void holdNext(int command);
    void releaseHeld();
    // The next request with that command is not carried out and gets this reply.
    void overrideNextReply(int command, int status, const std::vector<uint8_t>& body = {});
    // Every reply and push passes through `change` on its way out, on the server's thread. Null ends it.
    void tamper(std::function<void(std::vector<uint8_t>& package)> change);
    int requestCount(int command);
    // The body of the last request with that command; empty when none has come.
    std::vector<uint8_t> lastRequest(int command);
    // After a reconnect, a request that comes this long after the last resent copy (or the reconnect) is never taken
    // for one.
    void setCopyGap(std::chrono::milliseconds gap);

private:
    struct Parts;
    explicit PracticeServer(std::unique_ptr<Parts> parts);

    std::unique_ptr<Parts> _parts;
};

}  // namespace server
