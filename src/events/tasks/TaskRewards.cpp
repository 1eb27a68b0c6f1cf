/*
 * Shows rewards as rows of small cells and books them to the player. Both functions look up a
 * reward's item through items::ofReward(), one for the icon and the other for the name, while the
 * amount comes from the reward itself.
 */
#include "events/tasks/TaskRewards.h"

#include "base/Saturating.h"
#include "core/StudioUtils.h"
#include "data/MajorInfo.h"
#include "events/EventPage.h"
#include "ui/items/Items.h"

namespace {

struct CellLayout {
    const char* file;
    int picture;
    int count;
};

constexpr CellLayout AchievementCell{"scenes/quorvel_renwu/quorvel_renwu_4.ExportJson", 614, 455};
constexpr CellLayout TaskCell{"scenes/quorvel_renwu/quorvel_renwu_3.ExportJson", 261, 260};
constexpr float PictureScale = 0.3f;
constexpr float CellPadding = 20;

}  // namespace

void daoJuLayout(eng::ListView& list, const RewardList& rewards, RewardCell kind) {
    const CellLayout& layout = kind == RewardCell::OfTask ? TaskCell : AchievementCell;
    // Old cells go first, so the list can be refilled with other rewards and an empty vector
    // leaves it empty.
    list.removeAllItems();
    for (const quorvel_daoju_data& reward : rewards) {
        const auto cell = StudioUtils::widgetFromJsonFile(layout.file);
        auto& picture = cell->get<eng::ImageView>(layout.picture);
        picture.setPicture(items::ofReward(reward).icon);
        picture.setScale(PictureScale);
        auto& count = cell->get<eng::Text>(layout.count);
        count.setNumber(reward.count);
        // The width depends on the picture's scale and the number's digits, so this follows both
        // setters: a picture 30 wide and a count 45 wide give 30 + 45 + 20 = 95.
        if (kind == RewardCell::OfAchievement)
            cell->setSize({picture.bounds().width + count.width() + CellPadding, cell->height()});
        list.pushItem(cell);
    }
}

// Each call adds the amounts again, so call it once per reply. The sums stop at the type's limit
// instead of wrapping round. Rewards of other types only appear in the text.
std::string takeRewards(const RewardList& rewards) {
    MajorInfo& player = *MajorInfo::getInstance();
    std::string text;
    for (const quorvel_daoju_data& reward : rewards) {
        if (reward.type == quorvel_daoju_data::Premium) player.premium = saturatingAdd(player.premium, reward.count);
        if (reward.type == quorvel_daoju_data::Coins) player.coins = saturatingAdd(player.coins, reward.count);
        if (const Item item = items::ofReward(reward)) text += amountText(item.name, reward.count);
        text += "   ";
    }
    return text;
}
