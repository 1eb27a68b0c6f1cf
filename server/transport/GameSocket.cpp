#include "server/transport/GameSocket.h"

#include <asio/read.hpp>
#include <asio/write.hpp>
#include <deque>

#include "engine/base/Log.h"
#include "server/core/Answer.h"
#include "server/core/Feature.h"

namespace server {

using asio::ip::tcp;

namespace {

constexpr int ReconnectCommand = 4;
// More than the game can have sent and not seen answered.
constexpr size_t AnswersKept = 32;
// The game resends all its copies in the tick in which it handles the reconnect's reply, and its connection thread
// writes one request a 150 ms turn, so copies come a turn apart. A request after ten turns without one is the player's
// own, even if it is the same bytes as an answer of the last connection.
constexpr std::chrono::milliseconds CopyGap{1500};
// The game never sends a request of more than 10240 bytes after its header; a header that announces more is not the
// game's, and its connection ends before anything is read for it.
constexpr size_t LongestRequest = Package::HeaderSize + 10240;
// The game stops reading while the packages that it has not handled hold 1 MB, and reads on when it is back in the
// foreground. As much again may wait here; a connection that leaves more unread is not being read, and is closed.
constexpr size_t MostUnsent = 1 << 20;
// One game holds one connection, two across a reconnect; the rest is room for tests and tools that connect on their own.
constexpr size_t MostConnections = 32;
// After a failed accept, such as when every file descriptor is taken, the port is tried again this much later.
constexpr std::chrono::milliseconds AcceptRetry{100};
// The game reads a package in each turn of 150 ms; a package that has waited this long for each one ahead of it and
// itself has surely been read, even on a busy machine.
constexpr std::chrono::milliseconds ReadPace{500};
// The game reads nothing more while the packages that it has not handled hold 1 MB. One that sends requests is in the
// foreground, handling a package a frame; after 1 MB has come without one, it may have stopped reading.
constexpr size_t MostReadWithoutRequest = 1 << 20;
// After the server ends its side of a connection, the game reads what is left, a package in each turn of 150 ms, and
// then closes. Its close is awaited for 33 turns: the game reads as packages come, and is seldom more than a few behind.
constexpr std::chrono::seconds EndWaited{5};
// What comes after the end is read only to be dropped.
constexpr size_t DrainChunk = 4096;

}  // namespace

struct GameSocket::Connection {
    tcp::socket socket;
    std::string roleId;
    Bytes incoming;
    std::deque<Bytes> outgoing;  // The first is being written.
    size_t unsent = 0;           // bytes in `outgoing`
    std::shared_ptr<Delivery> delivery = std::make_shared<Delivery>();
    size_t accepted = 0;  // its place among the connections accepted
};

bool GameSocket::setListening(bool listening) {
    asio::error_code error;
    _acceptRetry.cancel();
    _acceptor.close(error);
    const tcp::endpoint endpoint(asio::ip::address_v4::loopback(), _world.gamePort);
    _acceptor.open(endpoint.protocol(), error);
    if (!error) _acceptor.set_option(tcp::acceptor::reuse_address(true), error);
    if (!error) _acceptor.bind(endpoint, error);
    if (!error && listening) _acceptor.listen(tcp::acceptor::max_listen_connections, error);
    if (error) return false;

    if (_world.gamePort == 0) _world.gamePort = _acceptor.local_endpoint(error).port();
    if (listening) accept();
    return true;
}

void GameSocket::accept() {
    _acceptor.async_accept([this](asio::error_code error, tcp::socket socket) {
        if (error == asio::error::operation_aborted || !_acceptor.is_open()) return;
        if (error && error != asio::error::connection_aborted) return acceptLater();
        _acceptFailing = false;
        if (!error && _links.size() + _ending.size() >= MostConnections) makeRoom();
        else if (!error) _makingRoom = false;
        const size_t open = _links.size() + _ending.size();
        const bool full = open >= MostConnections;
        if (!error && full && !std::exchange(_refusing, true)) {
            eng::log("practice server: %zu connections are open, and more are refused", open);
        } else if (!error && !full) {
            _refusing = false;
            socket.set_option(tcp::no_delay(true), error);
            const Link link = std::make_shared<Connection>(Connection{std::move(socket)});
            link->accepted = ++_accepted;
            read(*_links.insert(link).first);
        }
        accept();
    });
}

// A connection that has not logged in holds nothing of a player's, so the oldest such makes room for a new one: idle
// connections of another program cannot keep the game's Retry out.
void GameSocket::makeRoom() {
    const auto unknown = [](const Link& link) { return link->roleId.empty() ? link->accepted : SIZE_MAX; };
    const auto oldest = std::ranges::min_element(_links, {}, unknown);
    if (oldest == _links.end() || !(*oldest)->roleId.empty()) return;
    if (!std::exchange(_makingRoom, true))
        eng::log("practice server: %zu connections are open; the oldest that have not logged in are closed", _links.size());
    close(*oldest);
}

// A failure to accept may pass (the process may be out of file descriptors for a while), so the port is not given up.
void GameSocket::acceptLater() {
    if (!std::exchange(_acceptFailing, true)) eng::log("practice server: cannot accept a connection; trying again");
    _acceptRetry.expires_after(AcceptRetry);
    _acceptRetry.async_wait([this](asio::error_code error) {
        if (!error && _acceptor.is_open()) accept();
    });
}

// Reads a header, then the rest that it announces.
void GameSocket::read(Link link) {
    Bytes& bytes = link->incoming;
    const size_t have = bytes.size();
    const int wanted = have == 0 ? static_cast<int>(Package::HeaderSize) : Package::announcedLength(bytes.data());
    if (wanted < static_cast<int>(Package::HeaderSize) || wanted > static_cast<int>(LongestRequest))
        return close(link);

    bytes.resize(wanted);
    asio::async_read(link->socket, asio::buffer(bytes) + have, [this, link](asio::error_code error, size_t) {
        if (_ending.contains(link)) return drain(link, error);
        if (error || !_links.contains(link)) return close(link);
        if (auto request = Package::decode(link->incoming)) {
            link->incoming.clear();
            receive(link, std::move(*request));
        }
        read(link);
    });
}

void GameSocket::receive(const Link& link, Package request) {
    Delivery& delivery = *link->delivery;
    delivery.advance();
    // The game reads again from now on, and in the turn in which it sent this, it read a package if one had landed.
    if (delivery.landedSinceRequest >= MostReadWithoutRequest) delivery.waitingSince = std::chrono::steady_clock::now();
    else delivery.readByRequests = std::min(delivery.readByRequests + 1, delivery.landed);
    delivery.landedSinceRequest = 0;
    // Only the commands that the server knows are counted, so what is kept is bounded by them.
    if (!Feature::all().gameHandlers.contains(request.command)) return carryOut(link, request);
    ++_requestCounts[request.command];
    _lastBodies[request.command] = request.body;
    if (_toHold.extract(request.command))
        _held.emplace_back(link, std::move(request));
    else
        carryOut(link, request);
}

void GameSocket::releaseHeld() {
    for (const auto& [link, request] : std::exchange(_held, {}))
        if (_links.contains(link)) carryOut(link, request);
}

void GameSocket::carryOut(const Link& link, const Package& request) {
    if (const auto given = _overrides.extract(request.command)) {
        if (auto reply = replyTo(Service::Game, request, given.mapped().status, given.mapped().body).encode())
            send(link, std::move(*reply));
        return;
    }

    if (answerAgain(link, request)) return;
    std::string roleId = link->roleId;
    Answer result = answer(_world, Service::Game, request, roleId);
    const bool kept = !roleId.empty() && roleId == link->roleId;
    if (!kept && !roleId.empty() && request.command == ReconnectCommand) resume(roleId);
    else if (!kept && !roleId.empty()) _journals.erase(roleId);  // A login: the game keeps no copies from before it.
    setRole(*link, roleId);
    for (const PendingPush& push : result.pushes)
        if (push.when == PendingPush::BeforeReply) deliver(push);
    const size_t replyAt = send(link, result.reply);
    if (kept) keep(link, request, std::move(result.reply), replyAt);
    for (const PendingPush& push : result.pushes)
        if (push.when == PendingPush::AfterReply) deliver(push);
}

void GameSocket::keep(const Link& link, const Package& request, Bytes reply, size_t replyAt) {
    if (link->roleId.empty()) return;  // closed while it was answered
    std::deque<Answered>& answered = _journals[link->roleId].answered;
    answered.push_back({request, std::move(reply), link->delivery, replyAt});
    if (answered.size() > AnswersKept) answered.pop_front();
}

GameSocket::GameSocket(asio::io_context& io, World& world)
    : _world(world), _acceptor(io), _acceptRetry(io), _copyGap(CopyGap) {}

int GameSocket::requestCount(int command) const {
    const auto count = _requestCounts.find(command);
    return count == _requestCounts.end() ? 0 : count->second;
}

Bytes GameSocket::lastRequest(int command) const {
    const auto body = _lastBodies.find(command);
    return body == _lastBodies.end() ? Bytes() : body->second;
}

void GameSocket::Delivery::advance() {
    if (!open || read == landed || landedSinceRequest >= MostReadWithoutRequest) return;
    const auto turns = static_cast<size_t>((std::chrono::steady_clock::now() - waitingSince) / ReadPace);
    const size_t taken = std::min(turns, landed - read);
    read += taken;
    waitingSince += taken * ReadPace;
}

void GameSocket::resume(const std::string& roleId) {
    Journal& journal = _journals[roleId];
    const auto now = std::chrono::steady_clock::now();
    // Copies that the last connection did not bring before it ended may come again now, after its own answers.
    std::deque<Answered> before = std::move(journal.answered);
    if (now - journal.lastCopyAt < _copyGap) {
        const size_t from = journal.runEnds.empty() ? 0 : std::ranges::min(journal.runEnds);
        before.insert(before.end(), std::make_move_iterator(journal.before.begin() + static_cast<ptrdiff_t>(from)),
                      std::make_move_iterator(journal.before.end()));
    }
    // The game drops its copy of a request once it has read the reply, so a request like one whose reply it has
    // surely read is the player's own.
    for (Answered& answered : before) answered.delivery->advance();
    std::erase_if(before, [](const Answered& answered) { return answered.wasRead(); });
    // Counted from the reconnect's reply, which goes out straight after this.
    journal = {.before = std::move(before), .lastCopyAt = now};
}

bool GameSocket::answerAgain(const Link& link, const Package& request) {
    const auto entry = _journals.find(link->roleId);
    if (link->roleId.empty() || entry == _journals.end() || entry->second.before.empty()) return false;
    Journal& journal = entry->second;
    const auto now = std::chrono::steady_clock::now();
    const auto same = [&](size_t at) {
        const Package& answered = journal.before[at].request;
        return !journal.before[at].wasRead() && answered.command == request.command && answered.order == request.order &&
               answered.body == request.body;
    };
    // The first copy may be of any answer, since the game saw some replies; each later one continues a run that
    // matched so far, wherever it began.
    std::vector<size_t> runEnds;
    if (now - journal.lastCopyAt < _copyGap) {
        if (!journal.copying) {
            for (size_t at = 0; at < journal.before.size(); ++at)
                if (same(at)) runEnds.push_back(at + 1);
        } else {
            for (const size_t end : journal.runEnds)
                if (end < journal.before.size() && same(end)) runEnds.push_back(end + 1);
        }
    }
    if (runEnds.empty()) {
        journal.before.clear();
        journal.runEnds.clear();
        return false;
    }
    journal.copying = true;
    journal.runEnds = std::move(runEnds);
    journal.lastCopyAt = now;
    // Answered as the earliest run would have it: whichever run it is, it is this request's, and not carried out again.
    const Answered found = journal.before[journal.runEnds.front() - 1];
    // Its answer may be lost again, and the copy resent after the next reconnect.
    const size_t replyAt = send(link, found.reply);
    keep(link, found.request, found.reply, replyAt);
    return true;
}

void GameSocket::deliver(const std::vector<PendingPush>& pushes) {
    for (const PendingPush& push : pushes) deliver(push);
}

void GameSocket::deliver(const PendingPush& push) {
    const auto bytes = push.package.encode();
    if (!bytes) return;
    // Sending may close a connection that leaves too much unread.
    for (const Link& link : std::vector<Link>(_links.begin(), _links.end()))
        if (push.roleId.empty() || push.roleId == link->roleId) send(link, *bytes);
}

size_t GameSocket::send(const Link& link, Bytes bytes) {
    if (!_links.contains(link)) return 0;
    if (_tamper) _tamper(bytes);
    if (bytes.empty()) return 0;
    if (link->unsent + bytes.size() > MostUnsent) {
        eng::log("practice server: a connection leaves %zu bytes unread, and is closed", link->unsent);
        close(link, true);
        return 0;
    }
    link->unsent += bytes.size();
    link->outgoing.push_back(std::move(bytes));
    const size_t at = ++link->delivery->queued;
    if (link->outgoing.size() == 1) writeNext(link);
    return at;
}

// Writes what it can at once, so that it is known whether a request of the game was on its way in as the package
// reached the game's socket; the rest is written as the socket takes it.
void GameSocket::writeNext(Link link) {
    while (!link->outgoing.empty()) {
        const Bytes& front = link->outgoing.front();
        asio::error_code error;
        link->socket.non_blocking(true, error);
        const size_t done = error ? 0 : link->socket.write_some(asio::buffer(front), error);
        if (error && error != asio::error::would_block) return close(link);
        if (done < front.size()) {
            asio::async_write(link->socket, asio::buffer(front) + done, [this, link](asio::error_code error, size_t) {
                if (error || !_links.contains(link)) return close(link);
                written(*link);
                writeNext(link);
            });
            return;
        }
        written(*link);
    }
}

void GameSocket::written(Connection& link) {
    const size_t size = link.outgoing.front().size();
    link.unsent -= size;
    link.outgoing.pop_front();
    Delivery& delivery = *link.delivery;
    ++delivery.written;
    // On loopback a package that is written is in the game's socket; with no request of the game on its way in, it
    // was there before any request that comes next was sent.
    asio::error_code ignored;
    if (link.incoming.size() > Package::HeaderSize || link.socket.available(ignored) != 0) return;
    delivery.advance();
    if (delivery.read == delivery.landed) delivery.waitingSince = std::chrono::steady_clock::now();
    delivery.landedSinceRequest += size;
    delivery.landed = delivery.written;
}

void GameSocket::setRole(Connection& connection, const std::string& roleId) {
    if (roleId == connection.roleId) return;
    _world.onlineRoleIds.extract(connection.roleId);
    connection.roleId = roleId;
    if (roleId.empty()) return;
    _world.onlineRoleIds.insert(roleId);
    _lastRoleId = roleId;
}

void GameSocket::cutConnections() {
    while (!_links.empty()) end(*_links.begin());
}

// Ends the server's side once all that it had to say is written, and waits for the game's close: one that leaves
// nothing unread (a FIN rather than a reset) shows that the game read every package.
void GameSocket::end(Link link) {
    if (!link->outgoing.empty()) return close(link, true);
    stopCounting(*link, true);
    asio::error_code error;
    link->socket.shutdown(tcp::socket::shutdown_send, error);
    if (error) return close(link);
    setRole(*link, "");
    _links.erase(link);
    _ending.insert(link);
    auto deadline = std::make_shared<asio::steady_timer>(_acceptor.get_executor(), EndWaited);
    deadline->async_wait([this, deadline, ended = std::weak_ptr(link)](asio::error_code) {
        if (const Link link = ended.lock()) finish(link);
    });
}

// What the game sends after the server has ended its side is not answered: the game takes it as lost.
void GameSocket::drain(const Link& link, asio::error_code error) {
    if (!error) {
        link->incoming.resize(DrainChunk);
        return link->socket.async_read_some(asio::buffer(link->incoming), [this, link](asio::error_code error, size_t) {
            if (_ending.contains(link)) drain(link, error);
        });
    }
    if (error == asio::error::eof) link->delivery->readAll();
    finish(link);
}

void GameSocket::finish(const Link& link) {
    asio::error_code ignored;
    link->socket.close(ignored);
    _ending.erase(link);
}

void GameSocket::Delivery::readAll() {
    read = landed = std::max(landed, written);
}

void GameSocket::close(Link link, bool readOn) {
    if (_ending.contains(link)) return finish(link);
    asio::error_code error;
    stopCounting(*link, readOn);
    link->socket.close(error);
    setRole(*link, "");
    _links.erase(link);
}

void GameSocket::stopCounting(Connection& link, bool readOn) {
    asio::error_code error;
    Delivery& delivery = *link.delivery;
    delivery.advance();
    const bool quiet = link.incoming.size() <= Package::HeaderSize && link.socket.available(error) == 0 && !error;
    if (readOn && quiet && delivery.open && delivery.landedSinceRequest < MostReadWithoutRequest)
        delivery.read = std::max(delivery.read, std::min(delivery.landed, delivery.surelyRead() + 1));
    delivery.open = false;
}

}  // namespace server
