/*
 * Shows the tower four floors at a time and runs its fights, purchases and rewards through
 * dialogs. The TowerInfo reply feeds the whole screen: it is stored in _info, and show rebuilds
 * the layout from it. Most actions end by asking for that info again, while a purchase just
 * updates the fights left and the price. Each dialog is a child tagged with its Dialog value, by
 * which closeDialog finds it.
 */
#include "modes/tower/TowerMain.h"

#include <fmt/format.h>

#include "base/Routes.h"
#include "base/Saturating.h"
#include "battle/BattleEntry.h"
#include "data/ConstantsLoader.h"
#include "data/Text.h"
#include "data/serviceMajor.h"
#include "data/sheets/CardRows.h"
#include "engine/base/Log.h"
#include "engine/widgets/Text.h"
#include "modes/tower/TowerArray.h"
#include "modes/tower/TowerPages.h"
#include "ui/Layout.h"
#include "ui/cast/Cast.h"
#include "ui/effects/effectsMgr.h"
#include "ui/items/IconHelp.h"
#include "ui/items/Items.h"
#include "ui/widgets/ListViewExpand.h"

using namespace eng;

namespace text_id {
enum { FloorNumber = 242 };
}

namespace {

namespace tag {
enum {
    Fight = 13,
    Buy = 14,
    Floor = 25,
    BestFloor = 27,
    GuardianPower = 28,
    Cards = 35,
    Rewards = 37,
    Ranking = 117,
    Rules = 119,
    Back = 123,
    FloorLabel = 183,
    Chest = 218,
    CellIcon = 421,
    CellCount = 423,
    ConfirmBuy = 429,
    CancelBuy = 431,
    BuyPrice = 432,
    CloseConfirm = 443,
    TakeReward = 451,
    CloseNotice = 901,
    CloseSummit = 909,
    CancelReward = 912,
    OneKey = 926,
    FightsLeft = 1026,
    ConfirmOneKey = 1031,
    CancelOneKey = 1032,
    OneKeyPrice = 1035,
    Storeys = 9000,
    NoCards = 9001,
    NoRewards = 9002,
};
}

// One of the four floors on show, the lowest first.
struct Storey {
    Vec2 label, guardian, platform;
};
// The sides alternate: the guardian stands left of the label on the first and third storey, right
// of it on the second and fourth.
constexpr std::array<Storey, 4> Storeys{{
    {{795, 57}, {645, 70}, {768, 32}},
    {{705, 215}, {835, 225}, {683, 187}},
    {{795, 371}, {640, 370}, {773, 343}},
    {{703, 529}, {820, 520}, {678, 500}},
}};
// Each point comes with its z-order. All of these are below PlatformZ, which keeps the portals
// behind the platforms.
constexpr std::array<std::pair<Vec2, int>, 3> Portals{{{{826, 406}, 0}, {{635, 244}, 0}, {{825, 92}, 5}}};
constexpr Vec2 GuardianOffset{-10, -20};
constexpr float GuardianScale = 0.8f;
// OverlayZ orders the children of this screen; the other two order the armatures inside the tower
// node.
enum Depth { OverlayZ = 1, PlatformZ = 15, GuardianZ = 25 };
enum PlatformFrame { Cleared, Current };

constexpr int Columns = 3;
constexpr float ResultToastSeconds = 2;
constexpr float ReloadDelay = 0.2f;

// OneKey is the one dialog that takes the default.
const char* layoutOf(TowerMain::Dialog dialog) {
    switch (dialog) {
    case TowerMain::Dialog::Confirm: return "scenes/quorvel_Trial/quorvel_trial_qr.ExportJson";
    case TowerMain::Dialog::Notice: return "scenes/quorvel_Trial/quorvel_trial_ts.ExportJson";
    case TowerMain::Dialog::Reward: return "scenes/quorvel_Trial/quorvel_trial_jl.ExportJson";
    case TowerMain::Dialog::Buy: return "scenes/quorvel_Trial/quorvel_trial_cs.ExportJson";
    case TowerMain::Dialog::Summit: return "scenes/quorvel_Trial/quorvel_trial_td.ExportJson";
    default: return "scenes/quorvel_Trial/quorvel_trial_d.ExportJson";
    }
}

// Currencies carry no item id, so for them the kind alone decides. Goods take the default.
Item itemOf(const data_tower_reward& reward) {
    switch (reward.kind) {
    case data_tower_reward::Soul: return items::soul(reward.id);
    case data_tower_reward::Weapon: return items::weapon(reward.id);
    case data_tower_reward::Premium: return items::money(Currency::Premium);
    case data_tower_reward::Coins: return items::money(Currency::Coins);
    default: return items::goods(reward.id);
    }
}

void fillCardCell(Widget& cell, int cardId) {
    // Cards and rewards share one cell layout, and a card has no count to show. A card without a
    // row in the tables leaves the icon as it is.
    cell.get(tag::CellCount).setVisible(false);
    const dic_data_soldier* card = ConstantsLoader::soldierConf(cardId);
    if (!card) return;
    auto& icon = cell.get<ImageView>(tag::CellIcon);
    icon.setPicture(card->headIcon);
    IconHelp::setIconFrame(&icon, IconFrameType::Profession, card->profession, 0, card->quality);
}

void fillRewardCell(Widget& cell, const data_tower_reward& reward) {
    auto& icon = cell.get<ImageView>(tag::CellIcon);
    if (reward.kind == data_tower_reward::Weapon)
        items::dressWeapon(icon, reward.id);
    else
        items::dress(icon, itemOf(reward));
    cell.get<Text>(tag::CellCount).setText(fmt::format("x{}", reward.count));
}

}  // namespace

void TowerMain::onEnter() {
    RequestLayer::onEnter();
    // The layout has to exist before the first reply, since the handler writes into _root.
    loadLayout();
    request(Command::TowerInfo);
}

void TowerMain::loadLayout() {
    // Without this, each reload would stack another layout on the last. Dialogs and the formation
    // are children of this screen rather than of _root, so they survive the reload.
    if (_root) _root->removeFromParent();
    _root = &ui::addLayout(*this, "scenes/quorvel_Trial/quorvel_Trial_1.ExportJson",
                           [this](Widget& button) { buttonCallback(button); });
}

void TowerMain::buttonCallback(Widget& button) {
    // The main layout and all dialogs report here, so a tag must mean the same button in each of
    // them.
    switch (button.tag()) {
    case tag::Fight:
        // With no fights left, the button offers a purchase instead of the formation. The count is
        // the one from the last info or purchase reply.
        if (_info.fightsLeft <= 0) return openDialog(Dialog::Buy);
        _formation = addChild(TowerArray::create(_info.floor, *this), OverlayZ);
        break;
    case tag::Ranking: addChild(TowerRank::create(), OverlayZ); break;
    case tag::Rules: addChild(TowerRule::create(), OverlayZ); break;
    case tag::Back: return routes::showHub();
    case tag::Buy: return openDialog(Dialog::Buy);
    case tag::Chest: return openDialog(Dialog::Reward);
    case tag::OneKey: return openDialog(Dialog::OneKey);
    case tag::ConfirmBuy: return closeDialog(Dialog::Buy, Command::TowerBuyFight);
    case tag::CancelBuy: return closeDialog(Dialog::Buy);
    case tag::TakeReward: return closeDialog(Dialog::Reward, Command::TowerReward);
    case tag::CancelReward: return closeDialog(Dialog::Reward);
    case tag::ConfirmOneKey: return closeDialog(Dialog::OneKey, Command::TowerQuickFight);
    case tag::CancelOneKey: return closeDialog(Dialog::OneKey);
    // Closing one of these three also reloads the tower, whereas cancelling a purchase, a reward
    // or a quick fight sends nothing.
    case tag::CloseConfirm: return closeDialog(Dialog::Confirm, Command::TowerInfo);
    case tag::CloseNotice: return closeDialog(Dialog::Notice, Command::TowerInfo);
    case tag::CloseSummit: return closeDialog(Dialog::Summit, Command::TowerInfo);
    }
}

void TowerMain::openDialog(Dialog dialog) {
    Widget& root = ui::addLayout(*this, layoutOf(dialog), [this](Widget& button) { buttonCallback(button); });
    // closeDialog removes the dialog by this tag.
    root.setTag(static_cast<int>(dialog));
    root.setZOrder(OverlayZ);
    // Both dialogs show the price as it stands on opening; a purchase reply does not change one
    // that is already open.
    if (dialog == Dialog::Buy) root.get<Text>(tag::BuyPrice).setNumber(_info.price);
    if (dialog == Dialog::OneKey) root.get<Text>(tag::OneKeyPrice).setNumber(_info.price);
}

void TowerMain::closeDialog(Dialog dialog, std::optional<Command> then) {
    removeChildByTag(static_cast<int>(dialog));
    if (then) request(*then);
}

void TowerMain::socketEventHandler(RecvPackage* reply) {
    switch (accept(reply)) {
    case replyTo(Command::TowerInfo):
        // A reply that can't be read leaves both _info and the screen as they were.
        if (auto info = parse(reply, readTowerInfo)) {
            _info = std::move(*info);
            show();
        }
        break;
    case replyTo(Command::TowerBuyFight):
        if (const auto purchase = parse(reply, readTowerPurchase)) {
            // The purchase needs no reload: the counter on screen is set here, and the next price
            // shows when a dialog is next opened.
            _info.fightsLeft = purchase->fightsLeft;
            _info.price = purchase->nextPrice;
            _root->get<AtlasText>(tag::FightsLeft).setNumber(_info.fightsLeft);
        }
        break;
    // The currencies must be added before the new info arrives, because that reply replaces the
    // reward list they are taken from. The quick fight shares only the reload.
    case replyTo(Command::TowerReward): takeCurrencies(); [[fallthrough]];
    case replyTo(Command::TowerQuickFight): request(Command::TowerInfo); break;
    }
}

// No reply carries the new totals.
void TowerMain::takeCurrencies() {
    MajorInfo& player = *MajorInfo::getInstance();
    // Souls, weapons and goods change nothing here. With rewards of 50 premium and 2000 coins, the
    // two totals grow by just these amounts.
    for (const data_tower_reward& reward : _info.rewards) {
        if (reward.kind == data_tower_reward::Premium) player.premium = saturatingAdd(player.premium, reward.count);
        if (reward.kind == data_tower_reward::Coins) player.coins = saturatingAdd(player.coins, reward.count);
    }
    serviceMajor::getInstance()->setMajor();
}

void TowerMain::FightEndResult(int outcome) {
    // The info is not reloaded yet, so floor is still the one that was fought. Floors count from
    // 0: with 100 guardians the top is floor 99, as 99 + 1 == 100.
    const bool atTop = _info.floor + 1 == std::ssize(_info.guardians);
    const char* victory = atTop ? "you go to top ding!!!" : "fight success!!!";
    routes::showToast(outcome == battle::Completed ? victory : "fight failed!!! ", ResultToastSeconds);
    // The board can be gone already through its own Back button; the weak handle is then empty.
    if (_formation) _formation->removeFromParent();
    // The delay puts the request after this callback has returned and the board has been taken
    // away.
    after(ReloadDelay, [this] { request(Command::TowerInfo); });
}

void TowerMain::show() {
    // A fresh layout drops the armatures of the previous display, which showFloors would otherwise
    // add to.
    loadLayout();
    // floor counts from 0 and is shown from 1; bestFloor is shown as it came.
    _root->get<Text>(tag::Floor).setNumber(_info.floor + 1);
    _root->get<Text>(tag::BestFloor).setNumber(_info.bestFloor);
    _root->get<Text>(tag::GuardianPower).setNumber(_info.guardianPower);
    _root->get<AtlasText>(tag::FightsLeft).setNumber(_info.fightsLeft);
    showFloors();
    showLists();
}

void TowerMain::showFloors() {
    Node& tower = _root->get(tag::Storeys);
    for (const auto& [point, depth] : Portals)
        effectsMgr::addArmature(&tower, "scenes/quorvel_Trial/Trial_pf/Trial_pf.ExportJson", "Trial_pf", point)
            ->setZOrder(depth);

    // The tower is shown in blocks of four. On floor 6 current is 6 % 4 = 2, the storeys stand for
    // floors 4 to 7, and the label reads 7.
    const int current = _info.floor % std::ssize(Storeys);
    auto& label = tower.get<Text>(tag::FloorLabel);
    label.setText(lang::format(text_id::FloorNumber, _info.floor + 1));
    label.setPosition(Storeys[current].label);

    // The chest stands on the floor below; on the lowest one it takes the guardian's place.
    const int chest = _info.floor > 0 ? std::max(current - 1, 0) : -1;
    // On floor 6 the chest stands on storey 1. On floor 4 it stands on storey 0, since max(-1, 0)
    // is 0. On floor 0 chest is -1, and it keeps the place the layout gave it.
    if (chest >= 0) tower.get(tag::Chest).setPosition(Storeys[chest].guardian);

    for (int i = 0; i < std::ssize(Storeys); ++i) {
        Armature* platform = effectsMgr::addArmature(&tower, "scenes/quorvel_Trial/Trial_pz/Trial_pz.ExportJson",
                                                     "Trial_pz", Storeys[i].platform);
        platform->setZOrder(PlatformZ);
        // Storeys below the current one show as cleared, and the platforms above it are hidden.
        platform->holdAt(i < current ? Cleared : Current);
        platform->setVisible(i <= current);

        // This turns the storey back into a floor number: on floor 6, storey 3 is 6 - 2 + 3 = 7.
        const int floor = _info.floor - current + i;
        // No guardian stands at or below the chest, and none above the last floor. On floor 6 that
        // leaves storeys 2 and 3, so a guardian above the current floor shows even though its
        // platform is hidden.
        if (i <= chest || floor >= std::ssize(_info.guardians)) continue;
        log("solider: %d", _info.guardians[floor]);
        Armature* guardian = tower.addChild(cast::fighter(_info.guardians[floor]), GuardianZ);
        guardian->setPosition(Storeys[i].guardian + GuardianOffset);
        guardian->setScale(GuardianScale);
    }
}

void TowerMain::showLists() {
    // The cell callback keeps its own copy of the entries, so a later reply that replaces _info
    // can't pull the list from under it. The note for an empty list shows only when there are no
    // entries.
    const auto fill = [this](int listTag, int emptyTag, const auto& entries, auto fillCell) {
        _root->get(emptyTag).setVisible(entries.empty());
        ListViewExpand::attach(_root->get<ListView>(listTag), Columns,
                               "scenes/quorvel_Trial/quorvel_Trial_5.ExportJson",
                               [entries, fillCell](int index, Widget& cell) { fillCell(cell, entries[index]); })
            ->refreshView(entries.size());
    };
    fill(tag::Cards, tag::NoCards, _info.cardIds, fillCardCell);
    fill(tag::Rewards, tag::NoRewards, _info.rewards, fillRewardCell);
}
