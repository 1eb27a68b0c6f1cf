#pragma once

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include "server/core/World.h"

namespace server {

// The game's TCP service: reads requests, answers them and delivers pushes. Lives on the server's thread.
class GameSocket {
public:
    GameSocket(asio::io_context& io, World& world) : _world(world), _acceptor(io) {}

    // The first call picks the port, which is kept while not listening. False when it cannot be had.
    bool setListening(bool listening);
    void deliver(const std::vector<PendingPush>& pushes);
    void cutConnections();
    const std::string& lastRoleId() const { return _lastRoleId; }

    // See PracticeServer.
    void holdNext(int command) { _toHold.insert(command); }
    void releaseHeld();
    void overrideNextReply(Package reply) { _overrides.emplace(reply.command, std::move(reply)); }
    void tamper(std::function<void(Bytes&)> change) { _tamper = std::move(change); }
    int requestCount(int command) { return _requestCounts[command]; }
    const Bytes& lastRequest(int command) { return _lastBodies[command]; }

private:
    struct Connection;
    using Link = std::shared_ptr<Connection>;

    void accept();
    void read(Link link);
    void receive(const Link& link, Package request);
    void carryOut(const Link& link, const Package& request);
    void deliver(const PendingPush& push);
    void send(const Link& link, Bytes bytes);
    void writeNext(Link link);
    void setRole(Connection& connection, const std::string& roleId);
    void close(Link link);

    World& _world;
    asio::ip::tcp::acceptor _acceptor;
    std::set<Link> _links;
    std::string _lastRoleId;

    std::multiset<int> _toHold;
    std::vector<std::pair<Link, Package>> _held;
    std::multimap<int, Package> _overrides;  // By the request's command.
    std::function<void(Bytes&)> _tamper;
    std::map<int, int> _requestCounts;
    std::map<int, Bytes> _lastBodies;
};

}  // namespace server
