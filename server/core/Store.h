#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "server/core/Archive.h"

struct sqlite3;

namespace server {

// The saved game: one SQLite row for each owner and kind of state. A state is loaded when first asked for and lives
// until commit() has saved it or rollback() has dropped it.
class Store {
public:
    // An empty path keeps everything in memory. A file that is no database or is damaged is set aside under a name of
    // its own, and a new one begins. Null, with the reason in `refusal`, when the file cannot be used now (locked,
    // read-only...) or a new one cannot be written; the file is then left as it is.
    static std::unique_ptr<Store> open(const std::filesystem::path& file, std::string& refusal);

    // T names itself in `static constexpr const char* Key` and lists its fields for Archive.
    template <class T>
    T& get(const std::string& owner) {
        Loaded& loaded = _loaded[{owner, T::Key}];
        if (!loaded.state) {
            auto state = std::make_shared<T>();
            if (const auto bytes = read(owner, T::Key)) Archive::load(*bytes, *state);
            loaded = {state, [state] { return Archive::save(*state); }, Archive::save(*state)};
        }
        return *static_cast<T*>(loaded.state.get());
    }

    // Saves all that has changed, or, giving false, none of it.
    bool commit();
    void rollback();

private:
    struct Loaded {
        std::shared_ptr<void> state;
        std::function<std::string()> save;
        std::string original;
    };

    explicit Store(sqlite3* database);
    // Null when it fails, giving SQLite's primary result code in `error`.
    static std::unique_ptr<Store> openAsItIs(const std::filesystem::path& file, int& error);
    std::optional<std::string> read(const std::string& owner, const std::string& key);
    // Gives the first column of the first row, if any. A failure is logged and spoils the next commit.
    std::optional<std::string> run(const char* sql, std::initializer_list<std::string_view> arguments = {});

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
    std::map<std::pair<std::string, std::string>, Loaded> _loaded;
    bool _failed = false;
    int _error = 0;       // SQLite's primary result code of the first failure
    bool _quiet = false;  // while opening, whose failure is told once
};

}  // namespace server
