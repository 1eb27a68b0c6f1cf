#pragma once

#include <map>
#include <optional>
#include <vector>

// The souls that the fusion screen offers.
class SoulBag {
public:
    static constexpr int SoulsPerFusion = 6;

    struct Entry {
        int id = 0;
        int count = 0;

        bool operator==(const Entry&) const = default;
    };

    // The quality of the soul's card; nothing when she has no row.
    static std::optional<int> starOf(int soulId);

    const std::vector<Entry>& entries() const { return _entries; }
    void replace(std::vector<Entry> entries);
    void JoinSoulPack(int soulId, int count);
    // Takes the souls of one fusion.
    void take(int soulId);
    // A soul of that star with enough copies. Each call starts its search one entry further on.
    std::optional<int> Chose345Star(int star);

private:
    void AddAndSub345StarList();

    std::vector<Entry> _entries;
    std::map<int, std::vector<Entry>> _byStar;
    std::map<int, size_t> _cursors;
};
