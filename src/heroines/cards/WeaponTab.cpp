/*
 * Draws the weapon tab and its popups, and handles the replies that change a weapon. Two flags,
 * owned and unlocked, decide between the weapon's controls, the button that leads to equipping it
 * and the lock. At most one popup is open at a time, held in _weaponPopup. Where a reply can open
 * a gem slot, its handler passes the update to apply before it looks at the level or rank.
 */
#include "base/Format.h"
#include "data/sheets/ItemRows.h"
#include "data/sheets/SystemRows.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "heroines/Rows.h"
#include "heroines/cards/CardTags.h"
#include "heroines/cards/layerQuorvel.h"
#include "ui/Palette.h"
#include "ui/Sounds.h"
#include "ui/effects/effectsMgr.h"
#include "ui/items/IconHelp.h"
#include "ui/items/Items.h"
#include "ui/widgets/MyTipsNode.h"

namespace {

namespace tag {
// The icon's dot sits beside its corner, clear of the rank mark.
enum {
    Icon = 67,
    Rank = 68,
    Name = 69,
    Level = 70,
    Story = 71,
    Cost = 74,
    Lock = 92,
    AdvanceHint = 93,
    IconDot = 4361
};
enum { FirstLineName = 76, FirstLineValue = 78, FirstPreview = 895 };
enum { EquipIcon = 103 };
enum { CountA = 115, CountB = 116, MaterialA = 418, MaterialB = 419, Weapon = 420 };
enum { SimpleWeapon = 641, OnlyMaterial = 642, OnlyCount = 643 };
}  // namespace tag

// The name labels have tags 76 and 77, the value labels 78 and 79. A third line would need tag 78
// for its name, which is already the first value.
constexpr int ShownLines = 2;
constexpr int ShownPreviews = 3;

void dressWeapon(eng::ImageView& slot, const game_data_quorvel& card) {
    slot.setPicture(items::weapon(card.weaponId).icon);
    IconHelp::setIconFrame(&slot, IconFrameType::Profession, soldierRow(card.id).profession, card.weaponRank);
}

// An empty text hides the label.
void showText(eng::Node& panel, int tag, const std::string& text) {
    auto& label = panel.get<eng::Text>(tag);
    label.setText(text);
    label.setVisible(!text.empty());
}

void showLines(eng::Node& panel, const game_data_quorvel& card, const dic_data_weapon& weapon) {
    for (int index = 0; index < ShownLines; ++index) {
        // A line that the card lacks gets empty texts, which also hides what an earlier card left
        // there. With a single line, index 1 hides tags 77 and 79.
        const bool exists = index < std::ssize(card.weaponLines);
        showText(panel, tag::FirstLineName + index, exists ? attributeName(card.weaponLines[index].kind) : "");
        showText(panel, tag::FirstLineValue + index, exists ? card.weaponLines[index].text : "");
    }
    for (int index = 0; index < ShownPreviews; ++index) {
        const bool exists = index < std::ssize(card.nextWeaponLines);
        showText(panel, tag::FirstPreview + index,
                 exists ? formatText(weapon.previewFormat, card.nextWeaponLines[index].text) : "");
    }
}

}  // namespace

void layerQuorvel::ShowQuorvelWQ() {
    eng::Widget& panel = tabPanel("scenes/quorvel_soldier/quorvel_soldier_wq.ExportJson");
    const auto& weapon = orBlank(ConstantsLoader::weaponConf(card().weaponId));
    // There are three cases: an owned weapon can be tapped and levelled up, one that is unlocked
    // but not owned offers OpenEquip, and one that is neither shows the lock.
    const bool owned = card().weaponOwned, unlocked = card().weaponUnlocked;

    auto& icon = panel.get<eng::ImageView>(tag::Icon);
    dressWeapon(icon, card());
    // The card is looked up at the time of the tap, not when the tab is drawn. Touch is off until
    // the weapon is owned.
    icon.onTap([this](eng::Widget&) { request(Command::WeaponAdvanceInfo, card().weaponId); });
    icon.setTouchEnabled(owned);
    // The card's own red dot is not enough here: it shows beside the icon only for a weapon that
    // is both owned and unlocked.
    MyTipsNode::setRedTag(&panel.get(tag::IconDot), owned && unlocked && card().redDot);
    panel.get(tag::AdvanceHint).setVisible(owned);
    panel.get(card_button::OpenEquip).setVisible(unlocked && !owned);
    panel.get(tag::Lock).setVisible(!unlocked && !owned);
    panel.get<eng::Widget>(card_button::WeaponLevelUp).setEnabled(owned);

    panel.get<eng::Text>(tag::Name).setText(weapon.name);
    panel.get<eng::Text>(tag::Story).setText(weapon.description);
    panel.get<eng::Text>(tag::Level).setNumber(card().weaponLevel);
    // The player counts ranks from 1, as the gem slots' texts do.
    panel.get<eng::Text>(tag::Rank).setNumber(card().weaponRank + 1);
    panel.get<eng::Text>(tag::Cost).setNumber(card().weaponLevelUpCost);
    showLines(panel, card(), weapon);
    createGemSlot();
}

eng::Widget& layerQuorvel::openWeaponPopup(const std::string& file) {
    // Closing first keeps a single popup open. The reference given back is therefore good only
    // until the next popup opens or this one closes.
    closeWeaponPopup();
    _weaponPopup = &addLayout(*this, file, card_z::Popup);
    _weaponPopup->setTouchEnabled(true);
    return *_weaponPopup;
}

void layerQuorvel::closeWeaponPopup() {
    // The member is cleared before the popup is removed, so a second call finds null and does
    // nothing.
    if (_weaponPopup) std::exchange(_weaponPopup, nullptr)->removeFromParent();
}

void layerQuorvel::ShowEuipWeapon() {
    eng::Widget& popup = openWeaponPopup("scenes/quorvel_soldier/quorvel_soldier_equip.ExportJson");
    dressWeapon(popup.get<eng::ImageView>(tag::EquipIcon), card());
}

void layerQuorvel::ShowAdvWeapon(const info_weapon_adv& materials) {
    _materials = materials;
    eng::Widget& popup =
        openWeaponPopup(materials.hasBoth() ? "scenes/quorvel_soldier/quorvel_soldier_adv.ExportJson"
                                            : "scenes/quorvel_soldier/quorvel_soldier_adv2.ExportJson");
    const auto showMaterial = [&](const info_weapon_adv::Material& material, int iconTag, int countTag) {
        auto& icon = popup.get<eng::ImageView>(iconTag);
        items::dress(icon, items::weapon(material.id), 0, items::Tooltip::No);
        // The id is copied into the handler, because the reference to the material ends with this
        // call while the icon stays on the screen.
        icon.onTap([this, id = material.id](eng::Widget&) { btnHowToGetCallback(id); });
        auto& count = popup.get<eng::Text>(countTag);
        count.setText(formatText("%d/%d", material.owned, material.needed));
        // Owning exactly the needed number is enough: 5/5 gets the good colour, 4/5 the alert one.
        count.setColor(material.owned >= material.needed ? palette::Good : palette::Alert);
    };
    if (materials.hasBoth()) {
        showMaterial(materials.a, tag::MaterialA, tag::CountA);
        showMaterial(materials.b, tag::MaterialB, tag::CountB);
        dressWeapon(popup.get<eng::ImageView>(tag::Weapon), card());
    } else {
        // The single material can be in either place: b is taken if its id is not 0, otherwise a.
        showMaterial(materials.b.id != 0 ? materials.b : materials.a, tag::OnlyMaterial, tag::OnlyCount);
        dressWeapon(popup.get<eng::ImageView>(tag::SimpleWeapon), card());
    }
}

void layerQuorvel::onWeaponLevelUp(const CardUpdate& update) {
    const int change = apply(update);
    effectsMgr::addEffect1(this, {490, 480});
    sound::play(sound::WeaponLevelUp);
    showFightValueChange(change, {550, 450});
    // The level has to match an opening level exactly: going from 29 to 30 asks for the sockets,
    // going from 30 to 31 does not.
    if (levelOpensGemSlot(card().weaponLevel)) request(Command::GemSockets, card().weaponId);
}

void layerQuorvel::onWeaponAdvance(const CardUpdate& update) {
    // The old lines and attributes are saved before apply brings the new ones into the card.
    // Afterwards there would be nothing left to compare with.
    _oldWeaponLines = card().weaponLines;
    _oldStats = card().attributes;
    apply(update);
    presentAdvance(AdvanceKind::Weapon);
    // weaponRank counts from 0, so a match at 3 is a weapon that the tab shows as rank 4.
    if (rankOpensGemSlot(card().weaponRank)) request(Command::GemSockets, card().weaponId);
}

void layerQuorvel::onWeaponEquip(const CardUpdate& update) {
    // Default slots are locked and empty, so no gem read earlier stays on show for the newly
    // equipped weapon.
    _slots = {};
    showFightValueChange(apply(update), eng::windowCentre());
}
