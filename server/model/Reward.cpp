/*
 * Turns the reward text of a sheet into a list, skipping entries that are not three numbers.
 */
#include "server/model/Reward.h"

#include "base/StrUtils.h"
#include "data/sheets/SheetRow.h"

namespace server {

std::vector<Reward> Reward::parseList(const std::string& text) {
    constexpr int ItemType = 3;
    std::vector<Reward> rewards;
    for (const std::string& entry : StrUtils::split(text, ',')) {
        const std::vector<int> parts = sheet::numbers(entry, '_');
        if (parts.size() != 3) continue;
        // "3_10021_5" gives five of item 10021, and "2_0_500" gives 500 coins, whose id is
        // ignored. Other types add nothing.
        const int type = parts[0], id = parts[1], count = parts[2];
        if (type == ItemType) rewards.push_back(item(id, count));
        if (type == Premium || type == Coins) rewards.push_back({static_cast<Kind>(type), count});
    }
    return rewards;
}

}  // namespace server
