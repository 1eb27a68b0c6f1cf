/*
 * Lets a test speak the game's binary protocol to a server it can also reach into directly.
 * start() must run before connect(), which fetches userId and token over HTTP and opens the game
 * socket; login() then builds its body from both. Requests go out through call(), which reads
 * packages until one is a reply and stores the pushes met on the way. edit() and profile() bypass
 * the socket and work on the server's role itself.
 */
#include "tests/server/ServerTest.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <unistd.h>
#include <zlib.h>

#include "engine/base/Files.h"
#include "tests/support/FixedDate.h"

namespace server {

namespace {

constexpr size_t HeaderSize = 9;
constexpr int FirstPush = 2000;

// The casts keep a byte above 0x7F from being sign-extended where char is signed. The bytes 0x02
// 0xDB give 731, and results run from 0 to 65535.
int shortAt(const std::string& bytes, size_t at) { return uint8_t(bytes[at]) << 8 | uint8_t(bytes[at + 1]); }

std::string shortBytes(size_t value) { return {char(value >> 8), char(value)}; }

}  // namespace

Received Received::from(const std::string& package) {
    // A package cut short gives command -1, which lies below FirstPush and so ends the loop in
    // call().
    if (package.size() < HeaderSize) return {};
    Bytes body(package.begin() + HeaderSize, package.end());
    const bool compressed = package[HeaderSize - 1] != 0;
    if (compressed) {
        // uncompress takes this as the room for its output, 1 MiB, and overwrites it with the true
        // length, to which the body is then cut.
        uLongf size = 1 << 20;
        Bytes plain(size);
        EXPECT_EQ(uncompress(plain.data(), &size, body.data(), body.size()), Z_OK);
        body.assign(plain.begin(), plain.begin() + size);
    }
    return {shortAt(package, 2), shortAt(package, 4), shortAt(package, 6), compressed, {body, IO_Endian::Big}};
}

std::string requestBytes(int command, const Writer& body, int order) {
    const Bytes bytes = body.bytes();
    // The length counts the header as well, so 4 body bytes give 13.
    return shortBytes(HeaderSize + bytes.size()) + shortBytes(command) + shortBytes(0) + shortBytes(order) + '\0' +
           std::string(bytes.begin(), bytes.end());
}

TestClient::TestClient(int port) : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
    const timeval patience{30, 0};
    setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    _connected = ::connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

TestClient::~TestClient() { close(_socket); }

// Without MSG_NOSIGNAL, writing to a connection the server has closed could end the test process
// with SIGPIPE.
void TestClient::send(const std::string& bytes) { ::send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

std::string TestClient::receive(size_t count) {
    std::string bytes(count, '\0');
    // A connection closed before `count` bytes gives an empty string without failing the test;
    // running into the 30-second timeout does fail it.
    const ssize_t got = recv(_socket, bytes.data(), count, MSG_WAITALL);
    EXPECT_FALSE(got < 0 && errno == EAGAIN) << "the server stays silent";
    return got == ssize_t(count) ? bytes : "";
}

Received TestClient::next() {
    const std::string length = receive(2);
    return length.empty() ? Received{} : Received::from(length + receive(shortAt(length, 0) - 2));
}

Received TestClient::call(int command, const Writer& body) { return call(requestBytes(command, body)); }

Received TestClient::call(const std::string& request) {
    send(request);
    for (;;) {
        Received received = next();
        if (received.command < FirstPush) return received;
        pushes.push_back(received);
    }
}

ServerTest::ServerTest() {
    eng::files::setSearchPaths({std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets"});
    // From one o'clock on, so that no day ends by itself.
    stopClockOnFixedDate();
    eng::clock::advance(std::chrono::seconds(World::secondsUntilTomorrow()) + std::chrono::hours(1));
}

void ServerTest::start(Options options) {
    options.dataDir = dataDir.path();
    if (!options.seed) options.seed = 1;
    // The old server must be gone before the next one opens the same directory. The assignment
    // alone would start the new one first.
    server.reset();
    server = PracticeServer::start(options);
    if (!server) throw std::runtime_error("the server does not start");
}

eng::Json ServerTest::connect(const std::string& platformUser) {
    const std::string url = server->loginUrl(platformUser);
    const size_t path = url.find('/', std::size("http://"));
    const auto response = httplib::Client(url.substr(0, path)).Get(url.substr(path));
    const auto document = eng::Json::parse(response ? response->body : "");
    userId = document["userId"].asString();
    token = document["token"].asString();
    client = std::make_unique<TestClient>(server->gamePort());
    return document;
}

Writer ServerTest::login(int realmId) const { return Writer().str(userId).str(token).i32(realmId); }

Received ServerTest::createRole(const std::string& name) {
    return client->call(2, login().str(name).i8(0).i16(53).str("channel"));
}

void ServerTest::reconnect() {
    server->cutConnections();
    client = std::make_unique<TestClient>(server->gamePort());
    ASSERT_EQ(client->call(4, Writer().str(token)).status, 0);
}

ReadBuffer ServerTest::enterAsNewRole() {
    start();
    connect();
    return settle(createRole("Ann"));
}

ReadBuffer ServerTest::enterAsVeteran() {
    start({.veteran = true});
    connect();
    Received entry = client->call(1, login(2));
    // Reading this flag moves the body on to the role block, where the reader returned by settle()
    // then stands.
    EXPECT_TRUE(entry.body.GetBool());
    return settle(entry);
}

ReadBuffer ServerTest::settle(Received entry) {
    EXPECT_EQ(entry.status, 0);
    client->call(3);  // Any round trip passes the login's pushes.
    client->pushes.clear();
    return entry.body;
}

Profile ServerTest::profile() {
    Profile copy;
    edit([&](Role& role) { copy = role.profile(); });
    return copy;
}

}  // namespace server
