#pragma once

#include <random>

#include "server/PracticeServer.h"
#include "server/core/Protocol.h"
#include "server/core/Sheets.h"
#include "server/core/Store.h"
#include "server/core/Wire.h"

namespace server {

// A push waiting for its transaction to succeed.
struct PendingPush {
    // The client expects what a request causes, such as a level-up, ahead of the reply; a login's pushes follow it.
    enum When { BeforeReply, AfterReply };

    std::string roleId;  // Empty: everyone.
    Package package;
    When when = BeforeReply;
};

// How a transaction ended.
struct Outcome {
    int status = status::Ok;
    std::vector<PendingPush> pushes;
};

// Everything that the server knows. Used on the server's thread only, inside transact().
class World {
public:
    World(Options options, std::unique_ptr<Store> store, Sheets sheets);

    // Runs the action and saves what it changed; if it was refused, nothing has changed and nothing is pushed.
    // References to state end with it.
    Outcome transact(const std::function<void()>& action);
    // Fails the current transaction. The first status stays, so code may run straight on after a refusal.
    void refuse(int status);
    bool refused() const { return _outcome.status != status::Ok; }

    // A feature's world-wide state; see Store::get.
    template <class T>
    T& state() {
        return _store->get<T>("world");
    }
    Store& store() { return *_store; }

    template <class Row>
    const Sheet<Row>& rows() {
        return _sheets.all<Row>();
    }
    template <class Row>
    const Row* row(int key) {
        return sheet::find(rows<Row>(), key);
    }

    void push(PendingPush pending) { _outcome.pushes.push_back(std::move(pending)); }
    void pushToAll(int command, const Writer& body = {}) { push({"", {command, 0, 0, body.bytes()}}); }

    // Seconds and days since 1970, by the engine's clock; a day begins at midnight UTC.
    static int64_t now();
    static int today();
    static int secondsUntilTomorrow();

    // From `low` to `high`, both included.
    int random(int low, int high) { return std::uniform_int_distribution(low, std::max(low, high))(_random); }
    bool chance(int percent) { return random(1, 100) <= percent; }
    // One of a list that is not empty.
    const auto& pick(const auto& items) { return items[random(0, static_cast<int>(std::size(items)) - 1)]; }
    std::mt19937& generator() { return _random; }

    const Options options;
    int gamePort = 0;
    std::multiset<std::string> onlineRoleIds;

private:
    std::unique_ptr<Store> _store;
    Sheets _sheets;
    std::mt19937 _random;
    Outcome _outcome;
};

}  // namespace server
