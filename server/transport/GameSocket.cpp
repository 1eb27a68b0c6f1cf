#include "server/transport/GameSocket.h"

#include <asio/read.hpp>
#include <asio/write.hpp>
#include <deque>

#include "server/core/Answer.h"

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

}  // namespace

struct GameSocket::Connection {
    tcp::socket socket;
    std::string roleId;
    Bytes incoming;
    std::deque<Bytes> outgoing;  // The first is being written.
};

bool GameSocket::setListening(bool listening) {
    asio::error_code error;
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
        if (error && error != asio::error::connection_aborted) return;
        if (!error) {
            socket.set_option(tcp::no_delay(true), error);
            read(*_links.insert(std::make_shared<Connection>(Connection{std::move(socket)})).first);
        }
        accept();
    });
}

// Reads a header, then the rest that it announces.
void GameSocket::read(Link link) {
    Bytes& bytes = link->incoming;
    const size_t have = bytes.size();
    const int wanted = have == 0 ? static_cast<int>(Package::HeaderSize) : Package::announcedLength(bytes.data());
    if (wanted < static_cast<int>(Package::HeaderSize)) return close(link);

    bytes.resize(wanted);
    asio::async_read(link->socket, asio::buffer(bytes) + have, [this, link](asio::error_code error, size_t) {
        if (error || !_links.contains(link)) return close(link);
        if (auto request = Package::decode(link->incoming)) {
            link->incoming.clear();
            receive(link, std::move(*request));
        }
        read(link);
    });
}

void GameSocket::receive(const Link& link, Package request) {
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
    if (!roleId.empty() && roleId == link->roleId) keep(roleId, request, result.reply);
    else if (!roleId.empty() && request.command == ReconnectCommand) resume(roleId);
    else if (!roleId.empty()) _journals.erase(roleId);  // A login: the game keeps no copies from before it.
    setRole(*link, roleId);
    for (const PendingPush& push : result.pushes)
        if (push.when == PendingPush::BeforeReply) deliver(push);
    send(link, std::move(result.reply));
    for (const PendingPush& push : result.pushes)
        if (push.when == PendingPush::AfterReply) deliver(push);
}

void GameSocket::keep(const std::string& roleId, const Package& request, const Bytes& reply) {
    std::deque<Answered>& answered = _journals[roleId].answered;
    answered.push_back({request, reply});
    if (answered.size() > AnswersKept) answered.pop_front();
}

GameSocket::GameSocket(asio::io_context& io, World& world) : _world(world), _acceptor(io), _copyGap(CopyGap) {}

void GameSocket::resume(const std::string& roleId) {
    Journal& journal = _journals[roleId];
    const auto now = std::chrono::steady_clock::now();
    // Copies that the last connection did not bring before it ended may come again now, after its own answers.
    std::deque<Answered> before = std::move(journal.answered);
    if (now - journal.lastCopyAt < _copyGap)
        before.insert(before.end(), std::make_move_iterator(journal.before.begin() + journal.matched),
                      std::make_move_iterator(journal.before.end()));
    // Counted from the reconnect's reply, which goes out straight after this.
    journal = {.before = std::move(before), .lastCopyAt = now};
}

bool GameSocket::answerAgain(const Link& link, const Package& request) {
    const auto journal = _journals.find(link->roleId);
    if (link->roleId.empty() || journal == _journals.end() || journal->second.before.empty()) return false;
    std::deque<Answered>& before = journal->second.before;
    size_t& matched = journal->second.matched;
    const auto now = std::chrono::steady_clock::now();
    const auto same = [&](const Answered& answered) {
        return answered.request.command == request.command && answered.request.order == request.order &&
               answered.request.body == request.body;
    };
    // The first copy may be of any answer, since the game saw some replies; each later one continues the run.
    const auto from = before.begin() + static_cast<ptrdiff_t>(matched);
    const auto found = now - journal->second.lastCopyAt >= _copyGap ? before.end()
                       : matched == 0                             ? std::find_if(from, before.end(), same)
                       : from != before.end() && same(*from)      ? from
                                                                  : before.end();
    if (found == before.end()) {
        before.clear();
        matched = 0;
        return false;
    }
    matched = static_cast<size_t>(found - before.begin()) + 1;
    journal->second.lastCopyAt = now;
    // Its answer may be lost again, and the copy resent after the next reconnect.
    keep(link->roleId, found->request, found->reply);
    send(link, found->reply);
    return true;
}

void GameSocket::deliver(const std::vector<PendingPush>& pushes) {
    for (const PendingPush& push : pushes) deliver(push);
}

void GameSocket::deliver(const PendingPush& push) {
    const auto bytes = push.package.encode();
    for (const Link& link : _links)
        if (bytes && (push.roleId.empty() || push.roleId == link->roleId)) send(link, *bytes);
}

void GameSocket::send(const Link& link, Bytes bytes) {
    if (_tamper) _tamper(bytes);
    link->outgoing.push_back(std::move(bytes));
    if (link->outgoing.size() == 1) writeNext(link);
}

void GameSocket::writeNext(Link link) {
    asio::async_write(link->socket, asio::buffer(link->outgoing.front()), [this, link](asio::error_code error, size_t) {
        if (error) return close(link);
        link->outgoing.pop_front();
        if (!link->outgoing.empty()) writeNext(link);
    });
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
    while (!_links.empty()) close(*_links.begin());
}

void GameSocket::close(Link link) {
    asio::error_code ignored;
    link->socket.close(ignored);
    setRole(*link, "");
    _links.erase(link);
}

}  // namespace server
