/*
 * Builds reward records from a reply's bytes or from a sheet-style text.
 */
#include "data/Reward.h"

#include "base/ReadBuffer.h"
#include "base/StrUtils.h"

// Braces evaluate from left to right, which keeps the three reads in wire order.
quorvel_daoju_data quorvel_daoju_data::read(ReadBuffer& in) { return {in.GetChar(), in.GetInt(), in.GetInt()}; }

std::vector<quorvel_daoju_data> quorvel_daoju_data::parseList(std::string_view text) {
    std::vector<quorvel_daoju_data> rewards;
    for (const std::string& entry : StrUtils::split(text, ',')) {
        const std::vector<std::string> fields = StrUtils::split(entry, '_');
        // "3_12_5" gives type 3, id 12, count 5; "3_12" is dropped and the loop goes on.
        if (fields.size() != 3) continue;
        rewards.push_back({StrUtils::toInt(fields[0]), StrUtils::toInt(fields[1]), StrUtils::toInt(fields[2])});
    }
    return rewards;
}
