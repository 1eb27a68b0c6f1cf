/*
 * Keeps the saved game in an SQLite table of blobs, found by owner and key. Store::open checks the
 * file and sets a damaged one aside. Every statement goes through run, which notes the first
 * failure in _failed and _error, so commit can issue several statements and test once. Both commit
 * and rollback end by dropping the loaded objects.
 */
#include "server/core/Store.h"

#include <sqlite3.h>

#include "engine/base/Log.h"

namespace server {

Store::Store(sqlite3* database) : _database(database, sqlite3_close) {}

namespace {

// A name beside the file that nothing has taken yet.
std::filesystem::path asideName(const std::filesystem::path& file) {
    // The first damaged "practice-server.db" becomes "practice-server.db.damaged-1", the next one
    // "-2". If the existence check itself fails, the name counts as free and the loop ends.
    for (int number = 1;; ++number) {
        std::filesystem::path aside = file;
        aside += ".damaged-" + std::to_string(number);
        std::error_code ignored;
        if (!std::filesystem::exists(aside, ignored)) return aside;
    }
}

}  // namespace

std::unique_ptr<Store> Store::open(const std::filesystem::path& file, std::string& refusal) {
    int error = SQLITE_OK;
    auto store = openAsItIs(file, error);
    if (store && file.empty()) return store;
    if (store) {
        const auto check = store->run("PRAGMA quick_check");
        if (check == "ok" && !store->_failed) return store;
        // quick_check reports damage as text in a row, not as an SQL error, so any answer but "ok"
        // is given the code for corruption here.
        error = store->_failed ? store->_error : SQLITE_CORRUPT;
        // Closes the database before its file is renamed below.
        store.reset();
    }
    // Only a file that is no database or is damaged is set aside; one that is locked, busy, read-only or on a full
    // or failing disk may be a healthy save, and is left alone.
    if (error != SQLITE_NOTADB && error != SQLITE_CORRUPT) {
        refusal = sqlite3_errstr(error);
        return nullptr;
    }

    const std::filesystem::path aside = asideName(file);
    std::error_code renamed;
    std::filesystem::rename(file, aside, renamed);
    // These side files belong to the old database. Left behind, the log could be taken for the new
    // file's own.
    for (const char* part : {"-wal", "-shm"}) {
        std::filesystem::path side = file;
        side += part;
        std::filesystem::path sideAside = aside;
        sideAside += part;
        std::error_code ignored;
        if (std::filesystem::exists(side, ignored)) std::filesystem::rename(side, sideAside, ignored);
    }
    if (renamed) {
        refusal = "it is damaged and cannot be set aside";
        return nullptr;
    }
    eng::log("practice server: the saved game cannot be read; it is set aside as %s and a new world begins",
             aside.filename().c_str());
    store = openAsItIs(file, error);
    if (!store) refusal = sqlite3_errstr(error);
    return store;
}

std::unique_ptr<Store> Store::openAsItIs(const std::filesystem::path& file, int& error) {
    constexpr int BusyTimeoutMs = 2000;
    sqlite3* database = nullptr;
    error = sqlite3_open(file.empty() ? ":memory:" : file.c_str(), &database) & 0xff;
    // SQLite usually hands out a handle even when opening fails, and it must be closed; wrapping
    // it before the test sees to that.
    std::unique_ptr<Store> store(new Store(database));
    // Opening does not yet read the contents, so a file that is no database usually passes here
    // and fails in the statements below.
    if (error != SQLITE_OK) return nullptr;
    sqlite3_busy_timeout(database, BusyTimeoutMs);
    // The reason is told once, by whoever refuses to start.
    store->_quiet = true;
    // A commit then survives a killed process without waiting for the disk.
    for (const char* sql : {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = NORMAL",
                            "CREATE TABLE IF NOT EXISTS state (owner BLOB, key BLOB, bytes BLOB, PRIMARY KEY (owner, key))"})
        if (!store->_failed) store->run(sql);
    store->_quiet = false;
    error = store->_error;
    return store->_failed ? nullptr : std::move(store);
}

bool Store::commit() {
    run("BEGIN");
    for (const auto& [name, loaded] : _loaded) {
        const std::string bytes = loaded.save();
        // Only objects whose bytes differ from those first read are written.
        if (bytes != loaded.original) run("REPLACE INTO state VALUES (?, ?, ?)", {name.first, name.second, bytes});
    }
    if (!_failed) run("COMMIT");
    const bool saved = !_failed;
    // After a successful COMMIT this only clears the loaded objects; after a failure it also
    // undoes the transaction. It resets _failed, which is why the result is taken first.
    rollback();
    return saved;
}

void Store::rollback() {
    // SQLite ends a transaction by itself after some errors, and a ROLLBACK would then fail. The
    // flags are cleared last, so a failure here does not carry over.
    if (!sqlite3_get_autocommit(_database.get())) run("ROLLBACK");
    _loaded.clear();
    _failed = false;
    _error = 0;
}

std::optional<std::string> Store::read(const std::string& owner, const std::string& key) {
    return run("SELECT bytes FROM state WHERE owner = ? AND key = ?", {owner, key});
}

// Steps the statement once and returns the first column of the first row, or nothing if there is
// no row or it failed; _failed tells these apart. The arguments are bound without copying, so they
// must live until the statement is finalized.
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
        // An empty blob gives a null pointer and length 0, which makes an empty string, still
        // distinct from no row.
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, 0));
        first.emplace(bytes, bytes + sqlite3_column_bytes(statement, 0));
    } else if (result != SQLITE_DONE) {
        if (!_quiet) eng::log("practice server: the saved game failed: %s", sqlite3_errmsg(_database.get()));
        // The low byte is the primary code: 266, a read error, becomes 10, the general I/O error.
        // Later failures do not replace the first.
        if (!_failed) _error = result & 0xff;
        _failed = true;
    }
    sqlite3_finalize(statement);
    return first;
}

}  // namespace server
