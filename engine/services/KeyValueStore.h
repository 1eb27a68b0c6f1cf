#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

struct sqlite3;

namespace eng {

// Settings that outlive the run. A write is on its way to the disk when it returns, so it survives a kill.
class KeyValueStore {
public:
    // A damaged file is set aside under another name. Without a usable file the values last for the run.
    explicit KeyValueStore(const std::filesystem::path& file);

    std::string getString(const std::string& key, const std::string& fallback = {}) const;
    int getInt(const std::string& key, int fallback = 0) const;
    bool getBool(const std::string& key, bool fallback = false) const { return getInt(key, fallback) != 0; }

    void setString(const std::string& key, const std::string& value);
    void setInt(const std::string& key, int value) { setString(key, std::to_string(value)); }
    void setBool(const std::string& key, bool value) { setInt(key, value); }
    void remove(const std::string& key);

private:
    // Gives SQLite's result code.
    int open(const std::string& file);
    std::optional<std::string> run(const char* sql, std::initializer_list<std::string_view> arguments = {}) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
};

// The application's store, in files::writablePath(); in memory while no such folder is set. Main thread only.
KeyValueStore& settings();
// Closes it; the next use opens it again.
void closeSettings();

}  // namespace eng
