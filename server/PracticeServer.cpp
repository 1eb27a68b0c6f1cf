/*
 * Runs the game server, the platform login and an optional login centre inside this process.
 * PracticeServer::start opens the saved game and fills the world on the caller's thread, then
 * starts the one thread that runs the io_context. From then on HTTP requests and the test calls
 * reach the world through Parts::onThread, which posts a task and waits for its result. Changes go
 * through Parts::transact, which delivers the resulting pushes once the world's transaction has
 * ended.
 */
#include "server/PracticeServer.h"

#include <sodium.h>

#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <future>

#include "engine/base/Log.h"
#include "server/core/Answer.h"
#include "server/core/Feature.h"
#include "server/model/Accounts.h"
#include "server/model/Guilds.h"
#include "server/model/Roster.h"
#include "server/transport/GameSocket.h"
#include "server/transport/HttpService.h"
#include "server/transport/PlatformLogin.h"

namespace server {

namespace {

constexpr int LoginCentrePort = 8081;
constexpr size_t LoginPathSecretLength = 16;
constexpr std::chrono::milliseconds ClockCheckInterval{50};

// Returning nullptr_t lets start log and give back its null pointer in one statement.
std::nullptr_t cannotStart(const char* reason) {
    eng::log("practice server: cannot start: %s", reason);
    return nullptr;
}

bool isLoopback(const std::string& host) {
    asio::error_code error;
    const auto address = asio::ip::make_address_v4(host, error);
    return !error && address.is_loopback();
}

// An empty folder gives an empty path, which Store::open takes as a request for a database in
// memory.
std::filesystem::path savedGameIn(const std::filesystem::path& folder) {
    if (folder.empty()) return {};
    std::error_code ignored;  // Opening the file reports it.
    std::filesystem::create_directories(folder, ignored);
    return folder / "practice-server.db";
}

}  // namespace

// One thread owns the world and the game socket; the HTTP threads and the tests hand their work to it.
struct PracticeServer::Parts {
    Parts(const Options& options, std::unique_ptr<Store> store, Sheets sheets)
        : world(options, std::move(store), std::move(sheets)) {}

    // The order matters. An HTTP handler waits in onThread for the io thread, so the services go
    // while that thread still runs; stopping io first could leave a handler waiting for a task
    // that never runs. The thread is not joinable when start gave up before creating it.
    ~Parts() {
        platformService.reset();
        centreService.reset();
        io.stop();
        if (thread.joinable()) thread.join();
    }

    // Blocks the caller until the io thread has run the action, so lambdas may capture the
    // caller's locals by reference. An exception in the action comes back out of get(). It must
    // not be called on the io thread itself, which would then wait for a task queued behind the
    // current one.
    template <class Action>
    auto onThread(Action action) {
        std::packaged_task<decltype(action())()> task(std::move(action));
        auto result = task.get_future();
        asio::post(io, [task = std::move(task)]() mutable { task(); });
        return result.get();
    }

    bool transact(const std::function<void()>& action) {
        const Outcome outcome = world.transact(action);
        game.deliver(outcome.pushes);
        return outcome.status == status::Ok;
    }

    // The engine's clock may be driven by hand, so it is watched rather than waited for.
    void watchClock() {
        // Any change of the second counts, backwards too, and gives one tick however far the clock
        // moved: from 100 to 160 is one tick, not sixty.
        if (const int64_t now = World::now(); std::exchange(lastSecond, now) != now)
            transact([this] { Feature::all().tick.run(world); });
        clockTimer.expires_after(ClockCheckInterval);
        // A cancelled wait arrives with an error and ends the chain; otherwise each check arranges
        // the next.
        clockTimer.async_wait([this](asio::error_code error) {
            if (!error) watchClock();
        });
    }

    // Gives the login document, or nothing for an empty user or a refused login. If the
    // transaction does not succeed, the document is dropped even when logIn has already filled it.
    std::optional<std::string> answerPlatform(const std::string& user) {
        std::optional<std::string> document;
        const auto logIn = [&] {
            document = platformLogin(world, user);
            if (!document) world.refuse(status::NotNow);
        };
        if (user.empty() || !transact(logIn)) return std::nullopt;
        return document;
    }

    // The login centre has no session, so each request starts with an empty role id that is thrown
    // away afterwards. Only the reply is used, as there is no connection to send pushes to.
    std::optional<std::string> answerCentre(const std::string& posted) {
        const auto request = Package::decode(Bytes(posted.begin(), posted.end()));
        if (!request) return std::nullopt;
        std::string noRole;
        const Bytes reply = answer(world, Service::LoginCentre, *request, noRole).reply;
        return std::string(reply.begin(), reply.end());
    }

    // Makes a handler that runs on an HTTP thread but does its work on the io thread. It captures
    // this, so the services must not outlive Parts.
    HttpService::Handler handledBy(std::optional<std::string> (Parts::*respond)(const std::string&)) {
        return [this, respond](const std::string& input) { return onThread([&] { return (this->*respond)(input); }); };
    }

    // Members are built in this order and destroyed in reverse: game needs io and world, and
    // clockTimer needs io.
    World world;
    asio::io_context io;
    GameSocket game{io, world};
    asio::steady_timer clockTimer{io};
    int64_t lastSecond = 0;
    std::thread thread;
    std::unique_ptr<HttpService> platformService;
    std::unique_ptr<HttpService> centreService;
};

// Any failing step returns null, and destroying parts then undoes what had been started. Until the
// thread is created the caller alone touches the world, so populate, setListening and the first
// clock check run directly, without onThread.
std::unique_ptr<PracticeServer> PracticeServer::start(const Options& options) {
    const bool wantsCentre = !options.loginCentreHost.empty();
    // Checked before savedGameIn creates any folder, so a bad address leaves the disk untouched.
    if (wantsCentre && !isLoopback(options.loginCentreHost)) return cannotStart("the login centre needs 127.x.y.z");
    if (sodium_init() < 0) return cannotStart("no source of random numbers");
    auto files = sheet::readFiles("configs/sheets.data");
    if (files.empty()) return cannotStart("the sheets are missing");
    std::string refusal;
    auto store = Store::open(savedGameIn(options.dataDir), refusal);
    if (!store) return cannotStart(("the saved game cannot be opened, and is left as it is: " + refusal).c_str());

    auto parts = std::make_unique<Parts>(options, std::move(store), Sheets(std::move(files)));
    const auto populate = [&world = parts->world] {
        addBots(world);
        addBotGuilds(world);
    };
    if (!parts->transact(populate)) return cannotStart("the saved game cannot be written");
    if (!parts->game.setListening(true)) return cannotStart("no port for the game");
    // lastSecond begins at 0, so the first check ticks for any other clock value. The timer that
    // it leaves pending keeps io.run() supplied with work, even while the game is not listening.
    parts->watchClock();
    parts->thread = std::thread([&io = parts->io] { io.run(); });

    // Knowing the secret path stands in for the platform's proof of who is logging in.
    parts->platformService = HttpService::start(Realm::Address, 0, "/login/" + randomSecret(LoginPathSecretLength),
                                                "application/json", parts->handledBy(&Parts::answerPlatform));
    if (!parts->platformService) return cannotStart("no port for the platform login");
    if (wantsCentre) {
        parts->centreService =
            HttpService::start(options.loginCentreHost, LoginCentrePort, "/DroviLogin/GameLoginCenter",
                               "application/octet-stream", parts->handledBy(&Parts::answerCentre));
        // A missing login centre is fatal unless the options allow it; if they do, centreService
        // stays null and hasLoginCentre reports false.
        if (!parts->centreService && !options.loginCentreOptional)
            return cannotStart("the login centre's port is taken");
        if (!parts->centreService) eng::log("practice server: the login centre's port is taken; it runs without one");
    }
    return std::unique_ptr<PracticeServer>(new PracticeServer(std::move(parts)));
}

PracticeServer::PracticeServer(std::unique_ptr<Parts> parts) : _parts(std::move(parts)) {}

// Defined here because destroying the unique_ptr needs the complete Parts, which the header only
// declares.
PracticeServer::~PracticeServer() = default;

// Needs no onThread: platformService is set before start returns and changes again only on
// destruction.
std::string PracticeServer::loginUrl(const std::string& platformUser) const {
    return _parts->platformService->urlFor(platformUser);
}

int PracticeServer::gamePort() const { return _parts->world.gamePort; }

bool PracticeServer::hasLoginCentre() const { return _parts->centreService != nullptr; }

// Looks the role up and edits it within one transaction. The result tells whether a role was
// found, not whether the changes were saved.
bool PracticeServer::withRole(const std::function<void(Role&)>& action) {
    bool found = false;
    withWorld([&](World& world) {
        auto role = findRole(world, _parts->game.lastRoleId());
        found = role.has_value();
        if (found) action(*role);
    });
    return found;
}

// The action runs on the io thread, so it must not call back into PracticeServer's own waiting
// methods.
void PracticeServer::withWorld(const std::function<void(World&)>& action) {
    _parts->onThread([&] { _parts->transact([&] { action(_parts->world); }); });
}

void PracticeServer::push(int command, const Bytes& body) {
    withWorld([&](World& world) { world.pushToAll(command, Writer().raw(body)); });
}

void PracticeServer::cutConnections() {
    _parts->onThread([&] { _parts->game.cutConnections(); });
}

void PracticeServer::setReachable(bool reachable) {
    if (!_parts->onThread([&] { return _parts->game.setListening(reachable); }))
        eng::log("practice server: the game's port has been lost");
}

void PracticeServer::holdNext(int command) {
    _parts->onThread([&] { _parts->game.holdNext(command); });
}

void PracticeServer::setCopyGap(std::chrono::milliseconds gap) {
    _parts->onThread([&] { _parts->game.setCopyGap(gap); });
}

void PracticeServer::releaseHeld() {
    _parts->onThread([&] { _parts->game.releaseHeld(); });
}

void PracticeServer::overrideNextReply(int command, int status, const Bytes& body) {
    _parts->onThread([&] { _parts->game.overrideNextReply({command, status, 0, body}); });
}

// Unlike the other actions, change is kept after this call returns, so whatever it captures must
// live until it is replaced or ended.
void PracticeServer::tamper(std::function<void(Bytes&)> change) {
    _parts->onThread([&] { _parts->game.tamper(std::move(change)); });
}

int PracticeServer::requestCount(int command) {
    return _parts->onThread([&] { return _parts->game.requestCount(command); });
}

// The lambda returns by value, so the body is copied on the io thread before the caller sees it.
Bytes PracticeServer::lastRequest(int command) {
    return _parts->onThread([&] { return _parts->game.lastRequest(command); });
}

}  // namespace server
