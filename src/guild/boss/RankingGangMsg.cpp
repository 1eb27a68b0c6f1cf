/*
 * Fills the ranking popup of one boss with the names, damage and reward icons of its first three
 * hurts, which arrive already sorted.
 */
#include "guild/boss/RankingGangMsg.h"

#include "engine/widgets/Text.h"
#include "guild/GuildViews.h"
#include "ui/items/Items.h"

using namespace eng;

namespace {

struct PlaceTags {
    int name, damage, anchor;
};
constexpr PlaceTags Places[] = {{2542, 2543, 2539}, {2546, 2547, 2540}, {2552, 2553, 2541}};
constexpr int CloseTag = 2554;
constexpr float RewardScale = 0.68f;

}  // namespace

void RankingGangMsg::loadSource() {
    loadPanel(guild::layout("16"), [this](Widget& button) {
        if (button.tag() == CloseTag) quit();
    });
}

void RankingGangMsg::setShowData(const GangBossData& boss) {
    // With two hurts only two places are filled, and a fourth hurt is left out.
    for (size_t place = 0; place < std::min(boss.hurts.size(), std::size(Places)); ++place) {
        const BossHurtData& hurt = boss.hurts[place];
        get<Text>(Places[place].name).setText(hurt.name);
        get<Text>(Places[place].damage).setNumber(hurt.damage);

        const Item reward = items::byId(hurt.rewardId);
        // Name and damage are already set, so an unknown reward costs only the icon.
        if (!reward) continue;
        Node& anchor = get(Places[place].anchor);
        anchor.setZOrder(1);
        ImageView* icon = anchor.parent()->addChild(ImageView::create(reward.icon));
        // The icon is a sibling of the anchor, so the anchor's position holds for it unchanged.
        icon->setPosition(anchor.position());
        icon->setScale(RewardScale);
    }
}
