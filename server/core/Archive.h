#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace server {

// Saves or loads a struct through its one function `void fields(Archive& a) { a(x, y, z); }`. Fields are numbers,
// enums, strings, such structs, and vectors, arrays, sets and maps of them. Add new fields at the end: a saved game
// from before them leaves them at their initial values. A saved game may be damaged, so a struct whose values have a
// range brings them into it in `void checkLoaded()`, which loading calls once its fields are read.
class Archive {
public:
    // For checkLoaded: more than any count of a role's doings can reach in play.
    static constexpr int MostTimes = 999'999'999;

    // For checkLoaded: brings each value of a map into the range.
    template <class Map>
    static void clampValues(Map& values, int lowest, int highest) {
        for (auto& entry : values) entry.second = std::clamp(entry.second, lowest, highest);
    }

    template <class T>
    static std::string save(T& value) {
        Archive archive(false, {});
        value.fields(archive);
        return std::move(archive._written);
    }

    template <class T>
    static void load(std::string_view bytes, T& value) {
        Archive archive(true, bytes);
        value.fields(archive);
        if constexpr (requires { value.checkLoaded(); }) value.checkLoaded();
    }

    template <class... Fields>
    void operator()(Fields&... fields) {
        (..., (_loading && _unread.empty() ? void() : transfer(fields)));
    }

private:
    Archive(bool loading, std::string_view bytes) : _loading(loading), _unread(bytes) {}

    template <class T>
    void transfer(T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            // Any other byte is no bool.
            uint8_t byte = value;
            transferBytes(&byte, sizeof byte);
            value = byte != 0;
        } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
            transferBytes(&value, sizeof value);
        } else {
            std::string bytes = _loading ? std::string() : save(value);
            transfer(bytes);
            if (_loading) load(bytes, value);
        }
    }

    void transfer(std::string& text) {
        text.resize(transferCount(text.size()));
        transferBytes(text.data(), text.size());
    }

    template <class T>
    void transfer(std::vector<T>& items) {
        items.resize(transferCount(items.size()));
        for (T& item : items) transfer(item);
    }

    template <class T, size_t N>
    void transfer(std::array<T, N>& items) {
        for (T& item : items) transfer(item);
    }

    template <class T>
    void transfer(std::set<T>& items) {
        std::vector<T> list(items.begin(), items.end());
        transfer(list);
        if (_loading) items = {list.begin(), list.end()};
    }

    template <class Key, class Value>
    void transfer(std::map<Key, Value>& items) {
        std::vector<Key> keys;
        for (const auto& item : items) keys.push_back(item.first);
        transfer(keys);
        if (_loading) items.clear();
        for (const Key& key : keys) transfer(items[key]);
    }

    // A loaded count is never more than the bytes that are left.
    size_t transferCount(size_t size) {
        auto count = static_cast<uint32_t>(size);
        transfer(count);
        return _loading ? std::min<size_t>(count, _unread.size()) : size;
    }

    void transferBytes(void* bytes, size_t size) {
        if (!_loading) {
            _written.append(static_cast<const char*>(bytes), size);
        } else if (size <= _unread.size()) {
            _unread.copy(static_cast<char*>(bytes), size);
            _unread.remove_prefix(size);
        } else {
            _unread = {};
        }
    }

    bool _loading;
    std::string_view _unread;
    std::string _written;
};

}  // namespace server
