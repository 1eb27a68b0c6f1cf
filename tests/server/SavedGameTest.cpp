#include <sqlite3.h>

#include <fstream>
#include <random>

#include "server/model/Accounts.h"
#include "tests/server/ServerTest.h"
#include "tests/support/LogRecorder.h"

namespace server {
namespace {

// Requests without a body that read the most of a role's and the world's state.
constexpr int Readers[] = {15, 20, 24, 28, 40, 301, 303, 350, 371, 395, 400, 420, 500, 651, 671, 691, 720, 741};

struct SavedGame : ServerTest {
    std::filesystem::path file() const { return dataDir.path() / "practice-server.db"; }

    std::string readFile() const {
        std::ifstream in(file(), std::ios::binary);
        return {std::istreambuf_iterator(in), {}};
    }

    void writeFile(const std::string& bytes) const {
        for (const char* left : {"-wal", "-shm"}) std::filesystem::remove(file().string() + left);
        std::ofstream(file(), std::ios::binary | std::ios::trunc) << bytes;
    }

    // Changes `count` bytes, each in a row and at a place of its own chosen by `random`.
    void damageRows(std::mt19937& random, int count) const {
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open(file().c_str(), &database), SQLITE_OK);
        std::vector<std::pair<int64_t, std::string>> rows;
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(database, "SELECT rowid, bytes FROM state", -1, &select, nullptr);
        while (sqlite3_step(select) == SQLITE_ROW) {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(select, 1));
            rows.emplace_back(sqlite3_column_int64(select, 0), std::string(bytes, sqlite3_column_bytes(select, 1)));
        }
        sqlite3_finalize(select);
        ASSERT_FALSE(rows.empty());

        for (int i = 0; i < count; ++i) {
            auto& [rowid, bytes] = rows[random() % rows.size()];
            if (bytes.empty()) continue;
            bytes[random() % bytes.size()] = static_cast<char>(random());
            sqlite3_stmt* update = nullptr;
            sqlite3_prepare_v2(database, "UPDATE state SET bytes = ? WHERE rowid = ?", -1, &update, nullptr);
            sqlite3_bind_blob64(update, 1, bytes.data(), bytes.size(), SQLITE_STATIC);
            sqlite3_bind_int64(update, 2, rowid);
            EXPECT_EQ(sqlite3_step(update), SQLITE_DONE);
            sqlite3_finalize(update);
        }
        sqlite3_close(database);
    }

    // Starts on the saved game, fetches the login document and enters the veterans' realm. Gives false when the
    // server did not answer all of that, and every request after it.
    void playOn(const std::string& round) {
        start({.veteran = true});
        const eng::Json document = connect();
        ASSERT_TRUE(document["userId"].isString() && document["serverList"].isArray()) << round;
        const Received entry = client->call(1, login(2));
        ASSERT_EQ(entry.command, 1001) << round;
        for (const int command : Readers) ASSERT_NE(client->call(command).command, -1) << round << ", " << command;
    }
};

// Each round changes a few bytes of the rows of one saved game, which must still start, let the veteran in and
// answer her. Under the sanitizers this finds what a damaged value overflows.
TEST_F(SavedGame, DamagedRowsNeverKeepThePlayerOut) {
    constexpr int Rounds = 80, MostChanges = 8;
    enterAsVeteran();
    for (const int command : Readers) client->call(command);
    client.reset();
    server.reset();
    const std::string saved = readFile();

    std::mt19937 random(20261229);
    for (int round = 0; round < Rounds; ++round) {
        server.reset();
        writeFile(saved);
        damageRows(random, 1 + static_cast<int>(random() % MostChanges));
        playOn(fmt::format("round {}", round));
    }
}

// The login document is the one thing that a saved game's text reaches outside the game's own packages.
TEST_F(SavedGame, AnAccountWhoseIdIsDamagedStillGetsALoginDocumentThatReads) {
    start();
    connect();
    server->withWorld([](World& world) {
        for (auto& [id, account] : world.state<Accounts>().byUserId) account.userId = id + "\",\"\x01\xff";
    });
    start();
    const eng::Json document = connect();
    ASSERT_TRUE(document["userId"].isString() && document["serverList"].isArray());
    EXPECT_EQ(userId.find_first_not_of("0123456789"), std::string::npos) << userId;
    EXPECT_EQ(client->call(2, login().str("Ann").i8(0).i16(53).str("channel")).status, 0);
}

// One account's id is damaged and another's key is no number: the first is repaired, the second dropped, and a new
// account takes neither's id nor anyone else's.
TEST_F(SavedGame, ADamagedAccountNeverHandsItsIdToAnotherPlayer) {
    const std::vector<std::string> players = {"first", "second", "third", "fourth"};
    std::map<std::string, std::string> ids;
    start();
    for (size_t i = 0; i + 1 < players.size(); ++i) {
        connect(players[i]);
        ids[players[i]] = userId;
        ASSERT_EQ(createRole(std::string("Ann") + char('a' + i)).status, 0);
    }
    server->withWorld([&](World& world) {
        auto& byId = world.state<Accounts>().byUserId;
        byId.at(ids["first"]).userId += "x";
        byId["70x2"] = std::move(byId.at(ids["second"]));
        byId.erase(ids["second"]);
    });
    start();
    connect("fourth");
    ids["fourth"] = userId;
    EXPECT_EQ(client->call(1, login()).body.GetBool(), false) << "the fourth has no role yet";
    for (const std::string player : {"first", "third"}) {
        connect(player);
        EXPECT_EQ(userId, ids[player]) << player;
        const Received entry = client->call(1, login());
        ASSERT_EQ(entry.command, 1001) << player;
        const size_t index = std::ranges::find(players, player) - players.begin();
        EXPECT_EQ(profile().name, std::string("Ann") + char('a' + index)) << player;
    }
    connect("second");
    for (const std::string player : {"first", "third", "fourth"}) EXPECT_NE(userId, ids[player]) << player;
}

// A file that is no saved game, or one whose pages are damaged, is set aside with one log line, and a new world begins.
TEST_F(SavedGame, AnUnreadableSaveIsSetAsideAndANewWorldBegins) {
    enterAsVeteran();
    client.reset();
    server.reset();
    const std::string saved = readFile();

    std::string pages = saved;
    for (size_t at = 4096; at < pages.size(); at += 512) pages[at] ^= 0x5a;
    for (const auto& [what, damaged] : {std::pair{"no saved game", std::string("not a saved game at all")},
                                        {"damaged pages", pages},
                                        {"cut short", saved.substr(0, saved.size() / 2)}}) {
        server.reset();
        for (const auto& entry : std::filesystem::directory_iterator(dataDir.path()))
            std::filesystem::remove(entry.path());
        writeFile(damaged);
        LogRecorder log;
        playOn(what);
        EXPECT_EQ(log.count("set aside"), 1) << what;
        size_t files = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dataDir.path())) {
            const std::string name = entry.path().filename().string();
            if (name.find("damaged") == std::string::npos) continue;
            ++files;
            std::ifstream in(entry.path(), std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator(in), {}), damaged) << what;
        }
        EXPECT_EQ(files, 1u) << what;
    }
}

// A healthy save that another program holds locked is not damaged: the server does not start, and leaves it alone.
TEST_F(SavedGame, ALockedSaveIsLeftAloneAndTheServerDoesNotStart) {
    enterAsVeteran();
    client.reset();
    server.reset();
    const std::string saved = readFile();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; CREATE TABLE t(x)", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    LogRecorder log;
    EXPECT_FALSE(PracticeServer::start({.dataDir = dataDir.path()}));
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_EQ(log.count("practice server"), 1) << testing::PrintToString(log.lines());
    EXPECT_EQ(log.count("locked"), 1) << testing::PrintToString(log.lines());
    for (const auto& entry : std::filesystem::directory_iterator(dataDir.path()))
        EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path().filename();
    EXPECT_EQ(readFile(), saved);
    playOn("once the lock is gone");
}

}  // namespace
}  // namespace server
