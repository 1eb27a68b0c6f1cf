#pragma once

#include <string_view>
#include <vector>

class ReadBuffer;

// One reward. Fights and mails use the record with type numbers of their own.
struct quorvel_daoju_data {
    enum Type { Premium = 1, Coins = 2, Item = 3 };

    int type = 0;
    int id = 0;
    int count = 0;

    // A 1-byte type, the id and the count.
    static quorvel_daoju_data read(ReadBuffer& in);
    // "type_id_count" entries separated by ","; one of any other shape is skipped.
    static std::vector<quorvel_daoju_data> parseList(std::string_view text);

    bool operator==(const quorvel_daoju_data&) const = default;
};
