// Local programs that talk to the practice server's ports the way the game never does.
#include <arpa/inet.h>
#include <fcntl.h>
#include <httplib.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <random>
#include <thread>

#include "server/transport/HttpService.h"
#include "tests/server/ServerTest.h"
#include "tests/support/Eventually.h"
#include "tests/support/LogRecorder.h"

namespace server {
namespace {

using HostileClient = ServerTest;

constexpr int Reconnect = 4, RefillOffer = 8, ChatLine = 2100;

Bytes noise(size_t size) {
    std::mt19937 random(7);
    Bytes bytes(size);
    for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(random());
    return bytes;
}

int connectTo(const std::string& host, int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
    inet_pton(AF_INET, host.c_str(), &address.sin_addr);
    EXPECT_EQ(::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    return socket;
}

TEST_F(HostileClient, AConnectionThatReadsNothingIsClosedOnceItsOutputPassesABound) {
    enterAsNewRole();
    std::vector<std::unique_ptr<TestClient>> idle;
    for (int i = 0; i < 8; ++i) {
        idle.push_back(std::make_unique<TestClient>(server->gamePort()));
        ASSERT_EQ(idle.back()->call(Reconnect, Writer().str(token)).status, 0);
    }
    LogRecorder log;
    // Chat lines that do not compress, far more than the sockets' own buffers hold; `client` reads nothing either.
    const Bytes line = noise(30000);
    for (int i = 0; i < 1000 && log.count("unread, and is closed") < 9; ++i) server->push(ChatLine, line);
    ASSERT_EQ(log.count("unread, and is closed"), 9);

    // What the sockets held still arrives, and then the end.
    int received = 0;
    while (idle.front()->next().command == ChatLine) ++received;
    EXPECT_GT(received, 0);
    client = std::make_unique<TestClient>(server->gamePort());
    EXPECT_EQ(client->call(Reconnect, Writer().str(token)).status, 0) << "one that reads is served";
}

// Another program's connections that never log in cannot keep the game out; those of players are never closed for room.
TEST_F(HostileClient, ConnectionsBeyondTheBoundMakeRoomOrAreRefused) {
    enterAsNewRole();
    constexpr size_t Bound = 32;
    const auto logIn = [&](TestClient& client) { return client.call(Reconnect, Writer().str(token)).status == 0; };
    std::vector<std::unique_ptr<TestClient>> idle;
    for (size_t i = 0; i < Bound + 4; ++i) idle.push_back(std::make_unique<TestClient>(server->gamePort()));
    auto retry = std::make_unique<TestClient>(server->gamePort());
    EXPECT_TRUE(logIn(*retry)) << "a Retry gets in";
    EXPECT_TRUE(logIn(*client)) << "a player is not closed for room";
    EXPECT_EQ(idle.front()->next().command, -1) << "the oldest that had not logged in";
    EXPECT_EQ(idle.back()->call(Reconnect, Writer().str("")).status, 1);

    idle.clear();
    std::vector<std::unique_ptr<TestClient>> players;
    while (players.size() < Bound - 2) {
        players.push_back(std::make_unique<TestClient>(server->gamePort()));
        ASSERT_TRUE(logIn(*players.back())) << players.size();
    }
    EXPECT_EQ(TestClient(server->gamePort()).next().command, -1) << "refused at once while all have logged in";

    players.pop_back();
    EXPECT_TRUE(eventually([&] {
        TestClient another(server->gamePort());
        return logIn(another);
    }));
}

// Every descriptor is taken while a connection comes, so the server cannot accept it; once some are free again, the
// port is served as before.
TEST_F(HostileClient, ThePortAcceptsAgainAfterTheFileDescriptorsRanOut) {
#ifdef __SANITIZE_ADDRESS__
    // The sanitizers' own checks open descriptors as they look at memory, and report a fault where none can be had.
    GTEST_SKIP() << "the sanitizers need descriptors that this test takes away";
#endif
    enterAsNewRole();
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
    const rlimit usual = limit;
    std::vector<int> taken;
    for (int fd; (fd = open("/dev/null", O_RDONLY)) >= 0 && taken.size() < 64;) taken.push_back(fd);
    // The lowest free descriptor comes first, so a limit just above them leaves none.
    limit.rlim_cur = static_cast<rlim_t>(taken.back()) + 1;
    LogRecorder log;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);
    close(taken.back());
    taken.pop_back();
    auto stranded = std::make_unique<TestClient>(server->gamePort());
    const bool failed = eventually([&] { return log.count("cannot accept") > 0; });
    for (const int fd : taken) close(fd);
    setrlimit(RLIMIT_NOFILE, &usual);
    ASSERT_TRUE(stranded->connected());
    ASSERT_TRUE(failed);

    EXPECT_EQ(stranded->call(Reconnect, Writer().str(token)).status, 0);
    client = std::make_unique<TestClient>(server->gamePort());
    EXPECT_EQ(client->call(Reconnect, Writer().str(token)).status, 0);
}

TEST_F(HostileClient, OnlyRequestsThatTheGameCanSendAreReadAndKept) {
    enterAsNewRole();
    const Bytes longest(10240, 7);
    for (const int unknown : {12, 998, 999}) {
        EXPECT_EQ(client->call(unknown, Writer().raw(longest)).command, unknown + 1000);
        EXPECT_TRUE(server->lastRequest(unknown).empty()) << unknown;
        EXPECT_EQ(server->requestCount(unknown), 0) << unknown;
    }
    client->call(RefillOffer, Writer().i8(1));
    EXPECT_THAT(server->lastRequest(RefillOffer), testing::ElementsAre(1));

    // A header that announces more than the game ever sends ends its connection before anything is read for it.
    std::string header = requestBytes(RefillOffer, Writer());
    header[0] = static_cast<char>(20000 >> 8);
    header[1] = static_cast<char>(20000 & 0xff);
    client->send(header);
    EXPECT_EQ(client->next().command, -1);
}

// Each byte of these comes long after the last, as from a program that means to hold the service.
TEST_F(HostileClient, EachHttpServiceAnswersWhileSlowClientsAreConnected) {
    const std::string centre = fmt::format("127.{}.{}.{}", 1 + (getpid() >> 16), getpid() >> 8 & 255, getpid() & 255);
    start({.loginCentreHost = centre});
    const std::string url = server->loginUrl();
    const int platformPort = std::stoi(url.substr(url.rfind(':') + 1));

    std::vector<int> slow;
    for (int i = 0; i < 4; ++i) {
        slow.push_back(connectTo("127.0.0.1", platformPort));
        slow.push_back(connectTo(centre, 8081));
    }
    std::jthread trickle([&](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            for (const int socket : slow) ::send(socket, "G", 1, MSG_NOSIGNAL);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });

    const std::string path = url.substr(url.find('/', url.find("//") + 2));
    const auto login = httplib::Client("127.0.0.1", platformPort).Get(path);
    ASSERT_TRUE(login);
    EXPECT_EQ(login->status, 200);
    EXPECT_NE(login->body.find("token"), std::string::npos);
    const auto realms = httplib::Client(centre, 8081).Post("/DroviLogin/GameLoginCenter",
                                                           requestBytes(7, Writer().str("0").str("0")),
                                                           "application/octet-stream");
    ASSERT_TRUE(realms);
    EXPECT_EQ(Received::from(realms->body).command, 8);

    trickle.request_stop();
    trickle.join();
    for (const int socket : slow) close(socket);
}

// A query's escapes are read as the game's HTTP library writes them; anything else in it is taken as it stands.
TEST_F(HostileClient, AQueryIsDecodedOnlyWhereItHoldsAnEscape) {
    const auto service = HttpService::start("127.0.0.1", 0, "/echo", "text/plain", [](const std::string& user) {
        return std::optional<std::string>("<" + user + ">");
    });
    ASSERT_TRUE(service);
    const std::string url = service->urlFor("");
    const int port = std::stoi(url.substr(url.rfind(':') + 1));
    const auto answer = [&](const std::string& query) {
        const int socket = connectTo("127.0.0.1", port);
        const std::string request = "GET /echo?" + query + " HTTP/1.1\r\nHost: game\r\n\r\n";
        ::send(socket, request.data(), request.size(), MSG_NOSIGNAL);
        std::string response(256, '\0');
        response.resize(std::max<ssize_t>(recv(socket, response.data(), response.size(), MSG_WAITALL), 0));
        close(socket);
        return response.substr(std::min(response.size(), response.find("\r\n\r\n") + 4));
    };
    const std::pair<std::string, std::string> cases[] = {
        {"user=a%2Bb+c%41", "<a+b cA>"}, {"x=1&user=%7e&user=2", "<~>"},   {"user=%-1", "<%-1>"},
        {"user=%+1%4", "<% 1%4>"},       {"user=%zz%", "<%zz%>"},            {"other=1", "<>"},
    };
    for (const auto& [query, echoed] : cases) EXPECT_EQ(answer(query), echoed) << query;
}

}  // namespace
}  // namespace server
