/*
 * Shows the guild's boss chain and leads from it to a fight or to a boss's ranking. Entering the
 * screen requests the chain, and each reply that parses replaces `_chain` and redraws the buttons,
 * the Fight button and the rewards. The current boss is not stored but worked out from `_chain`
 * when needed, so that drawing and tapping follow the same rule. After a fight the chain is
 * requested again.
 */
#include "guild/boss/GangBoss.h"

#include "base/Routes.h"
#include "base/StrUtils.h"
#include "data/ConstantsLoader.h"
#include "data/Text.h"
#include "data/sheets/StageRows.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/Text.h"
#include "guild/GuildViews.h"
#include "guild/boss/GangArray.h"
#include "guild/boss/RankingGangMsg.h"
#include "ui/Layout.h"
#include "ui/cast/Cast.h"
#include "ui/items/HotnessView.h"
#include "ui/items/Items.h"
#include "ui/widgets/BGMgr.h"

using namespace eng;

namespace text_id {
enum { BossNotAppeared = 159 };
}

namespace {

namespace tag {
// The bosses, their bars and the reward slots are reached by adding an index to the first tag, so
// each series has to stay consecutive in the layout: the seven bosses take 470 to 476.
enum { Back = 425, Fight = 426, Spoils = 427, AllBeaten = 428, FirstReward = 431, FirstBoss = 470, FirstHpBar = 2284 };
// Within a boss's button.
enum { Stand = 480, Name = 481, Hp = 482, Halo = 483, Beaten = 484, Lock = 485 };
}  // namespace tag

constexpr int RewardSlots = 3;
constexpr Size TooltipInset{50, 20};

}  // namespace

bool GangBoss::init() {
    if (!RequestLayer::init()) return false;
    BGMgr::addBG(this, "ui_sc_bg.jpg");
    _root = &ui::addLayout(*this, guild::layout("5"), [this](Widget& button) { buttonCallback(button.tag()); });
    // The chain is still empty here, which hides the boss buttons until the first reply.
    showChain();
    return true;
}

void GangBoss::onEnter() {
    RequestLayer::onEnter();
    sendGangCopy();
}

void GangBoss::socketEventHandler(RecvPackage* reply) {
    if (accept(reply) != replyTo(Command::BossChain)) return;
    if (auto chain = parse(reply, readBossChain)) {
        _chain = std::move(*chain);
        showChain();
    }
}

void GangBoss::showChain() {
    const std::optional<int> current = currentBossOf(_chain);
    for (int index = 0; index < MostBosses; ++index) {
        auto& button = _root->get<Widget>(tag::FirstBoss + index);
        button.setVisible(index < std::ssize(_chain));
        if (button.isVisible()) showBoss(index, button, index == current);
    }
    // This only changes the look; a tap without a current boss is stopped in buttonCallback().
    _root->get<Widget>(tag::Fight).setBright(current.has_value());
    _root->get(tag::Spoils).setVisible(current.has_value());
    // An empty chain, as before the first reply, must not show this note.
    _root->get(tag::AllBeaten).setVisible(!current && !_chain.empty());
    if (current) showRewards(*current);
}

// Of several bosses that could be fought, only the current one, which Fight attacks, is in colour and has the halo.
void GangBoss::showBoss(int index, Widget& button, bool current) {
    const GangBossData& boss = _chain[index];
    // A state that is neither of the two named ones counts as beaten.
    const bool fightable = boss.state == GangBossData::Fightable, waiting = boss.state == GangBossData::NotAppeared;
    button.setBright(current);
    button.get(tag::Halo).setVisible(current);
    button.get(tag::Lock).setVisible(waiting);
    button.get(tag::Beaten).setVisible(!fightable && !waiting);
    // Unlike the other parts, the bar has a different tag in each button: the boss at index 3 has
    // 2287.
    button.get<LoadingBar>(tag::FirstHpBar + index).setProgress(boss.hp, boss.maxHp);
    button.get<Text>(tag::Hp).setText(guild::outOf(boss.hp, boss.maxHp));

    const dic_data_classboss* row = ConstantsLoader::classBossConf(index);
    if (!row) return;
    button.get<Text>(tag::Name).setText(items::card(row->cardId).name);
    Node& stand = button.get(tag::Stand);
    // The chain is redrawn after each reply; without this test every redraw would put another
    // figure on the stand.
    if (stand.children().empty()) stand.addChild(cast::fighter(row->cardId));
}

void GangBoss::showRewards(int index) {
    const dic_data_classboss* row = ConstantsLoader::classBossConf(index);
    const std::vector<std::string> ids = StrUtils::split(row ? row->rewardIds : "", ',');
    // Ids beyond the third are ignored, and a missing row gives an empty text instead of a null
    // access.
    for (int i = 0; i < std::min<int>(ids.size(), RewardSlots); ++i) {
        const Item reward = items::byId(StrUtils::toInt(ids[i]));
        // An unknown item leaves its slot as it was, and the later ids keep their own slots.
        if (!reward) continue;
        auto& slot = _root->get<ImageView>(tag::FirstReward + i);
        items::dress(slot, reward, 0, items::Tooltip::No);
        HotnessView::addHot(&slot, reward.description, TooltipInset);
    }
}

void GangBoss::buttonCallback(int button) {
    if (button == tag::Back) return removeFromParent();
    // The remaining buttons are taken for bosses: tag 472 becomes index 2. The range check in
    // setBossShowData() drops tags that belong to none.
    if (button != tag::Fight) return setBossShowData(button - tag::FirstBoss);
    if (const std::optional<int> current = currentBossOf(_chain))
        guild::openPage(*this, GangArray::create(*current, guarded(this, [this] { sendGangCopy(); })));
}

void GangBoss::setBossShowData(int index) {
    if (index < 0 || index >= std::ssize(_chain)) return;
    if (_chain[index].state == GangBossData::NotAppeared)
        return routes::showToast(lang::text(text_id::BossNotAppeared));
    guild::openPopup<RankingGangMsg>(this)->setShowData(_chain[index]);
}
