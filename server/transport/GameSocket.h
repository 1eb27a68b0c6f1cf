#pragma once

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>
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
    int requestCount(int command) const;
    Bytes lastRequest(int command) const;
    void setCopyGap(std::chrono::milliseconds gap) { _copyGap = gap; }

private:
    struct Connection;
    using Link = std::shared_ptr<Connection>;

    // How far the game has surely read a connection's packages. It reads them in order, one in each turn of its
    // connection thread, whether or not it sends a request in that turn, and after the server has ended a connection
    // it still reads in the next turn; when the server ended only its own side, it reads on to the end.
    struct Delivery {
        size_t queued = 0;   // packages given to the socket
        size_t written = 0;  // of them, wholly written
        size_t landed = 0;   // of them, in the game's socket, as none of its requests was on the way
        size_t read = 0;     // of them, read by the game, from the time that they waited
        size_t readByRequests = 0;      // of them, read by the game, from the requests that it sent
        size_t landedSinceRequest = 0;  // bytes
        std::chrono::steady_clock::time_point waitingSince;  // of the package after `read`, while it has landed
        bool open = true;

        void advance();
        void readAll();
        size_t surelyRead() const { return std::max(read, readByRequests); }
    };
    // A request that a role's connection answered, and the reply.
    struct Answered {
        Package request;
        Bytes reply;
        std::shared_ptr<Delivery> delivery;
        size_t replyAt = 0;  // its place among the delivery's packages; 0: never given to the socket

        bool wasRead() const { return replyAt != 0 && replyAt <= delivery->surelyRead(); }
    };
    // Requests carry no identity of their own, so a copy that the game resends after a reconnect is known by being
    // the same bytes as a request that the last connection answered and whose reply the game may not have read. The
    // game resends its copies first, all at once and in the order it sent them, and it reads replies in order, so the
    // copies are a run of those answers: the first may match any, and each later one the answer right after the one
    // before it in some run that matched so far. The first request that does not, or that comes a gap after the
    // reconnect or the last copy, is new, and so is everything after it.
    struct Journal {
        std::deque<Answered> answered;  // on this connection, oldest first
        std::deque<Answered> before;    // on the connection before the reconnect, while its copies may come
        bool copying = false;           // a copy has come since the reconnect
        std::vector<size_t> runEnds;    // where in `before` each run that the copies matched goes on
        std::chrono::steady_clock::time_point lastCopyAt;  // or the reconnect, while no copy has come
    };

    void accept();
    void acceptLater();
    void makeRoom();
    void read(Link link);
    void receive(const Link& link, Package request);
    void carryOut(const Link& link, const Package& request);
    void keep(const Link& link, const Package& request, Bytes reply, size_t replyAt);
    // Whether it was a resent copy, answered again as before.
    bool answerAgain(const Link& link, const Package& request);
    void resume(const std::string& roleId);
    void deliver(const PendingPush& push);
    // The package's place on the connection; 0 when nothing was given to the socket.
    size_t send(const Link& link, Bytes bytes);
    void writeNext(Link link);
    void written(Connection& link);
    void setRole(Connection& connection, const std::string& roleId);
    // `readOn`: the server ends it while nothing of the game's is on its way in, so the game reads one more package.
    void close(Link link, bool readOn = false);
    void stopCounting(Connection& link, bool readOn);
    void end(Link link);
    void drain(const Link& link, asio::error_code error);
    void finish(const Link& link);

    World& _world;
    asio::ip::tcp::acceptor _acceptor;
    asio::steady_timer _acceptRetry;
    bool _acceptFailing = false;
    bool _refusing = false;
    bool _makingRoom = false;
    size_t _accepted = 0;
    std::set<Link> _links;
    std::set<Link> _ending;  // the server's side ended; the game's close is awaited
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
