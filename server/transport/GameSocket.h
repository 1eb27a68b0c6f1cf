#pragma once

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <chrono>
#include <deque>

#include "server/core/World.h"

namespace server {

// The game's TCP service: reads requests, answers them and delivers pushes. Lives on the server's thread.
class GameSocket {
public:
    GameSocket(asio::io_context& io, World& world);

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
    void setCopyGap(std::chrono::milliseconds gap) { _copyGap = gap; }

private:
    struct Connection;
    using Link = std::shared_ptr<Connection>;

    // A request that a role's connection answered, and the reply.
    struct Answered {
        Package request;
        Bytes reply;
    };
    // Requests carry no identity of their own, so a copy that the game resends after a reconnect is known by being
    // the same bytes as a request that the last connection answered. The game resends its copies first, all at once
    // and in the order it sent them, so the first may match any answer and each later one only the answer right after
    // the one matched before it. The first request that does not, or that comes a gap after the reconnect or the last
    // copy, is new, and so is everything after it.
    struct Journal {
        std::deque<Answered> answered;  // on this connection, oldest first
        std::deque<Answered> before;    // on the connection before the reconnect, while its copies may come
        size_t matched = 0;             // the answers of `before` that no later copy can match
        std::chrono::steady_clock::time_point lastCopyAt;  // or the reconnect, while no copy has come
    };

    void accept();
    void read(Link link);
    void receive(const Link& link, Package request);
    void carryOut(const Link& link, const Package& request);
    void keep(const std::string& roleId, const Package& request, const Bytes& reply);
    // Whether it was a resent copy, answered again as before.
    bool answerAgain(const Link& link, const Package& request);
    void resume(const std::string& roleId);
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
    std::map<std::string, Journal> _journals;  // By role.
    std::chrono::steady_clock::duration _copyGap;
};

}  // namespace server
