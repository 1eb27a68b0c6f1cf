/*
 * Writes the player's values into the widgets of the hub's status panel, which it finds by tag.
 * show passes on every value in one go, and each setter also works alone when a single value
 * changes. The constructor hangs tips on stamina, energy and the experience bar. Since the object
 * keeps a reference and a pointer into the layout, the layout has to outlive it.
 */
#include "hub/StatusBar.h"

#include <fmt/format.h>

#include "data/ConstantsLoader.h"
#include "data/sheets/CardRows.h"
#include "data/sheets/PlayerRows.h"
#include "engine/widgets/LoadingBar.h"
#include "hub/HubTags.h"
#include "ui/Layout.h"
#include "ui/Palette.h"
#include "ui/widgets/MyTipsNode.h"

using namespace eng;

StatusBar::StatusBar(Widget& root) : _panel(root.get(hub_tag::Status)) {
    addTip(root, hub_tag::Stamina, "scenes/quorvel_main/quorvel_main_3.ExportJson");
    addTip(root, hub_tag::Energy, "scenes/quorvel_main/quorvel_main_4.ExportJson");

    Node& bar = _panel.get(hub_tag::Experience);
    // Created here because setJingYan writes to this label without a check. It stays hidden until
    // its tip node shows it.
    _experienceTip = bar.addChild(Text::create("", 16));
    _experienceTip->setOutline(palette::Night, 2);
    _experienceTip->setPosition(bar.size().centre());
    _experienceTip->setVisible(false);
    root.addChild(MyTipsNode::create(&bar, _experienceTip));
}

void StatusBar::addTip(Widget& root, int tag, const std::string& layout) {
    constexpr int TipOrder = 100;
    Widget& tip = ui::addCentred(root, layout);
    tip.setZOrder(TipOrder);
    tip.setVisible(false);
    // The tip and its node belong to the root, while the widget that triggers them sits in the
    // panel.
    root.addChild(MyTipsNode::create(&_panel.get(tag), &tip));
}

void StatusBar::show(const MajorInfo& player) {
    setNiCheng(player.name);
    setTouXiang(player.avatar, player.vip);
    setDengJi(player.level);
    setJingYan(player.exp, player.nextLevelExp);
    setKeLa(player.premium);
    setNvBi(player.coins);
    setTiLi(player.stamina, player.staminaCap());
    setJingLi(player.energy);
    setVipLevel(player.vip);
    setFightValue(player.fightValue);
}

void StatusBar::setNiCheng(const std::string& nickname) { _panel.get<Text>(hub_tag::Nickname).setText(nickname); }

void StatusBar::setTouXiang(int cardId, int vip) {
    const dic_data_soldier* card = ConstantsLoader::soldierConf(cardId);
    // An unknown card falls back to the default avatar; if that has no row either, the previous
    // picture stays.
    if (!card) card = ConstantsLoader::soldierConf(PlayerState::DefaultAvatar);
    if (card) _panel.get<ImageView>(hub_tag::Head).setPicture(card->headIcon);

    // Level 0 has no frame, and a level without a row hides it too.
    const dic_data_vip* row = vip > 0 ? ConstantsLoader::vipConf(vip) : nullptr;
    auto& frame = _panel.get<ImageView>(hub_tag::HeadFrame);
    frame.setVisible(row != nullptr);
    if (row) frame.setPicture(row->frameImage);
}

void StatusBar::setDengJi(int level) { _panel.get<Text>(hub_tag::Level).setNumber(level); }

void StatusBar::setJingYan(int experience, int toNextLevel) {
    // A requirement of 0 leaves the bar as it is, because there is nothing to take a share of; the
    // label is still written.
    if (toNextLevel != 0) _panel.get<LoadingBar>(hub_tag::Experience).setProgress(experience, toNextLevel);
    _experienceTip->setText(fmt::format("{}/{}", experience, toNextLevel));
}

void StatusBar::setKeLa(int premium) { _panel.get<Text>(hub_tag::Premium).setNumber(premium); }

void StatusBar::setNvBi(int coins) { _panel.get<Text>(hub_tag::Coins).setNumber(coins); }

void StatusBar::setTiLi(int stamina, int cap) { setGauge(hub_tag::Stamina, stamina, cap); }

void StatusBar::setJingLi(int energy) { setGauge(hub_tag::Energy, energy, MajorInfo::EnergyCap); }

void StatusBar::setVipLevel(int vip) { _panel.get<Text>(hub_tag::VipLevel).setNumber(vip); }

void StatusBar::setFightValue(int value) { _panel.get<Text>(hub_tag::FightValue).setNumber(value); }

// Red says that it is full and has stopped growing.
void StatusBar::setGauge(int tag, int value, int cap) {
    auto& text = _panel.get<Text>(tag);
    text.setText(fmt::format("{}/{}", value, cap));
    // Reaching the cap is enough: 100/100 and 120/100 are red, 99/100 is not.
    text.setColor(value >= cap ? palette::Alert : palette::Text);
}
