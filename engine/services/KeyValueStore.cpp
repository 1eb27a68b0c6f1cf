/*
 * Keeps settings as text in one SQLite table, with numbers and flags stored as their digits.
 * Opening falls back in steps: the file, a new file once a damaged one is out of the way, then a
 * database in memory. Reads and writes share run(), which logs a failure and gives nothing, so a
 * read that fails ends in the caller's fallback.
 */
#include "engine/services/KeyValueStore.h"

#include <sqlite3.h>

#include <charconv>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/services/SetAside.h"

namespace eng {
namespace {

constexpr const char* InMemory = ":memory:";
// How long a statement waits for another connection's lock before it fails as busy.
constexpr int LockWaitMilliseconds = 500;
constexpr const char* SetUp =
    "PRAGMA synchronous = NORMAL; PRAGMA secure_delete = ON;"
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value TEXT NOT NULL)";

std::unique_ptr<KeyValueStore> g_settings;
std::string g_settingsFolder;

}  // namespace

KeyValueStore::KeyValueStore(const std::filesystem::path& file) : _database(nullptr, sqlite3_close) {
    int result = open(file);
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) {
        // The connection is closed before the rename, so that SQLite does not go on holding the
        // damaged file under its new name.
        _database.reset();
        if (setAside(file)) result = open(file);
    }
    if (result != SQLITE_OK) {
        log("settings will not be saved: %s: %s", file.c_str(), sqlite3_errstr(result));
        open(InMemory);
    }
}

int KeyValueStore::open(const std::string& file) {
    sqlite3* database = nullptr;
    int result = sqlite3_open(file.c_str(), &database);
    // SQLite usually gives a handle even when opening fails, and that too must be closed, so it is
    // owned before the result is looked at.
    _database.reset(database);
    if (result != SQLITE_OK) return result;
    sqlite3_busy_timeout(database, LockWaitMilliseconds);
    result = sqlite3_exec(database, SetUp, nullptr, nullptr, nullptr);
    // A sound database answers with the one row "ok". Any other answer, or none, counts as damage,
    // which makes the constructor set the file aside.
    return result == SQLITE_OK && run("PRAGMA quick_check") != "ok" ? SQLITE_CORRUPT : result;
}

std::optional<std::string> KeyValueStore::run(const char* sql,
                                              std::initializer_list<std::string_view> arguments) const {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(_database.get(), sql, -1, &statement, nullptr);
    int index = 0;
    for (const std::string_view text : arguments) {
        // SQLITE_STATIC means that SQLite does not copy the text. The caller's strings outlive the
        // statement, which is finalized before this method returns. Parameters count from 1.
        sqlite3_bind_text(statement, ++index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }

    std::optional<std::string> value;
    const int result = sqlite3_step(statement);
    if (result == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        // The length comes from SQLite and not from a terminator, so a zero byte inside a value
        // does not cut it short.
        if (text) value.emplace(text, sqlite3_column_bytes(statement, 0));
    } else if (result != SQLITE_DONE) {
        log("settings: %s", sqlite3_errmsg(_database.get()));
    }
    sqlite3_finalize(statement);
    return value;
}

std::string KeyValueStore::getString(const std::string& key, const std::string& fallback) const {
    return run("SELECT value FROM settings WHERE key = ?", {key}).value_or(fallback);
}

int KeyValueStore::getInt(const std::string& key, int fallback) const {
    const std::string text = getString(key);
    // from_chars() leaves its target alone when it finds no number or one out of range: "12" gives
    // 12, while "abc" or a missing key keeps the fallback.
    std::from_chars(text.data(), text.data() + text.size(), fallback);
    return fallback;
}

void KeyValueStore::setString(const std::string& key, const std::string& value) {
    run("INSERT OR REPLACE INTO settings VALUES (?, ?)", {key, value});
}

void KeyValueStore::remove(const std::string& key) { run("DELETE FROM settings WHERE key = ?", {key}); }

KeyValueStore& settings() {
    const std::string folder = files::writablePath();
    // A change of folder replaces the store, so a reference from an earlier call must not be kept
    // across one, nor across closeSettings().
    if (!g_settings || folder != g_settingsFolder) {
        g_settingsFolder = folder;
        g_settings = std::make_unique<KeyValueStore>(folder.empty() ? InMemory : folder + "/settings.db");
    }
    return *g_settings;
}

void closeSettings() { g_settings.reset(); }

}  // namespace eng
