#include "server/core/Store.h"

#include <sqlite3.h>

#include "engine/base/Log.h"

namespace server {

Store::Store(sqlite3* database) : _database(database, sqlite3_close) {}

std::unique_ptr<Store> Store::open(const std::filesystem::path& file) {
    constexpr int BusyTimeoutMs = 2000;
    sqlite3* database = nullptr;
    sqlite3_open(file.empty() ? ":memory:" : file.c_str(), &database);
    std::unique_ptr<Store> store(new Store(database));
    sqlite3_busy_timeout(database, BusyTimeoutMs);
    // A commit then survives a killed process without waiting for the disk.
    store->run("PRAGMA journal_mode = WAL");
    store->run("PRAGMA synchronous = NORMAL");
    store->run("CREATE TABLE IF NOT EXISTS state (owner BLOB, key BLOB, bytes BLOB, PRIMARY KEY (owner, key))");
    return store->_failed ? nullptr : std::move(store);
}

bool Store::commit() {
    run("BEGIN");
    for (const auto& [name, loaded] : _loaded) {
        const std::string bytes = loaded.save();
        if (bytes != loaded.original) run("REPLACE INTO state VALUES (?, ?, ?)", {name.first, name.second, bytes});
    }
    if (!_failed) run("COMMIT");
    const bool saved = !_failed;
    rollback();
    return saved;
}

void Store::rollback() {
    if (!sqlite3_get_autocommit(_database.get())) run("ROLLBACK");
    _loaded.clear();
    _failed = false;
}

std::optional<std::string> Store::read(const std::string& owner, const std::string& key) {
    return run("SELECT bytes FROM state WHERE owner = ? AND key = ?", {owner, key});
}

std::optional<std::string> Store::run(const char* sql, std::initializer_list<std::string_view> arguments) {
    sqlite3_stmt* statement = nullptr;
    int result = sqlite3_prepare_v2(_database.get(), sql, -1, &statement, nullptr);
    if (result == SQLITE_OK) {
        int index = 0;
        for (const auto argument : arguments)
            sqlite3_bind_blob64(statement, ++index, argument.data(), argument.size(), SQLITE_STATIC);
        result = sqlite3_step(statement);
    }

    std::optional<std::string> first;
    if (result == SQLITE_ROW) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, 0));
        first.emplace(bytes, bytes + sqlite3_column_bytes(statement, 0));
    } else if (result != SQLITE_DONE) {
        eng::log("practice server: the saved game failed: %s", sqlite3_errmsg(_database.get()));
        _failed = true;
    }
    sqlite3_finalize(statement);
    return first;
}

}  // namespace server
