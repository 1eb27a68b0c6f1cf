/*
 * Plays the show that follows a rank or weapon advance and ends in a popup comparing old values
 * with new. Both entry points note the kind of advance and lock the input, then reach adv1Timer
 * through different opening effects. From there a chain of timers runs: adv1Timer puts up the
 * overlay, adv2Timer fills it with the result and unlocks the input, and adv3Timer repeats the
 * fireworks until a tap on the overlay ends them. The card must already hold her new values, since
 * the popups read them from card().
 */
#include "data/sheets/BattleRows.h"
#include "data/sheets/ItemRows.h"
#include "data/sheets/SystemRows.h"
#include "engine/actions/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Text.h"
#include "heroines/Rows.h"
#include "heroines/cards/CardTags.h"
#include "heroines/cards/layerQuorvel.h"
#include "ui/Layout.h"
#include "ui/Sounds.h"
#include "ui/cast/Cast.h"
#include "ui/effects/effectsMgr.h"

namespace {

namespace rank_tag {
enum { Figure = 669, Title = 668, Prize = 688, NewSkill = 689, NewAvatar = 1332 };
}
namespace weapon_tag {
enum { Picture = 897, Title = 898, Star = 911, Unlocked = 912, UnlockedText = 913 };
}

// The tag of the old value; the new one's is the next.
constexpr std::pair<int, int CardAttributes::*> RankRows[] = {
    {671, &CardAttributes::fightValue}, {674, &CardAttributes::health},     {677, &CardAttributes::attack},
    {680, &CardAttributes::defence},    {683, &CardAttributes::resistance}, {686, &CardAttributes::speed},
};
// The tag of the attribute's name, which the old and the new text follow.
constexpr std::array WeaponRows{899, 904};

constexpr const char* Burst = "particle/chouka_baozha2.plist";
constexpr const char* Fireworks = "fireworks";

// Which of three skills or weapon traits the rank brings.
std::optional<size_t> prizeOfRank(int rank) {
    // Kinds 1 to 3 become the indices 0 to 2 of exSkillId or rankText, so kind 2 gives 1. Another
    // kind gives no index, which callers have to check first.
    const int kind = orBlank(ConstantsLoader::rankConf(rank)).rewardKind;
    return kind >= 1 && kind <= 3 ? std::optional<size_t>(kind - 1) : std::nullopt;
}

void showRankResult(eng::Node& overlay, const game_data_quorvel& card, const CardAttributes& old) {
    eng::Widget& popup = ui::addLayout(overlay, "scenes/quorvel_soldier/quorvel_soldier_11.ExportJson");
    popup.get(rank_tag::Figure).addChild(cast::showcase(card.id, card.rank));
    popup.get<eng::Text>(rank_tag::Title).setText(orBlank(ConstantsLoader::rankConf(card.rank)).name);
    for (const auto& [tag, attribute] : RankRows) {
        popup.get<eng::Text>(tag).setNumber(old.*attribute);
        popup.get<eng::Text>(tag + 1).setNumber(card.attributes.*attribute);
    }

    const dic_data_soldier& row = soldierRow(card.id);
    const bool newAvatar = card.rank == row.avatarRank;
    const auto skill = prizeOfRank(card.rank);
    popup.get(rank_tag::NewAvatar).setVisible(newAvatar);
    popup.get(rank_tag::NewSkill).setVisible(skill.has_value());
    auto& prize = popup.get<eng::ImageView>(rank_tag::Prize);
    prize.setVisible(newAvatar || skill);
    // The one picture shows the skill when a rank brings both a skill and an avatar. With neither,
    // the picture set here stays hidden.
    prize.setPicture(skill ? orBlank(ConstantsLoader::exSkillConf(row.exSkillId[*skill])).icon : row.headIcon);
}

void showWeaponResult(eng::Node& overlay, const game_data_quorvel& card,
                      const std::vector<game_data_quorvel_weapon>& old) {
    eng::Widget& popup = ui::addLayout(overlay, "scenes/quorvel_soldier/quorvel_soldier_12.ExportJson");
    const auto& weapon = orBlank(ConstantsLoader::weaponConf(card.weaponId));
    popup.get<eng::ImageView>(weapon_tag::Picture).setPicture(weapon.icon);
    popup.get<eng::Text>(weapon_tag::Title).setText(weapon.name);
    // The layout has two rows, so a third line of the weapon would be left out. The first row has
    // its name at 899, the old text at 900 and the new one at 901; a line that the weapon lacked
    // before leaves 900 as the layout has it.
    for (size_t line = 0; line < std::min(WeaponRows.size(), card.weaponLines.size()); ++line) {
        popup.get<eng::Text>(WeaponRows[line]).setText(attributeName(card.weaponLines[line].kind));
        if (line < old.size()) popup.get<eng::Text>(WeaponRows[line] + 1).setText(old[line].text);
        popup.get<eng::Text>(WeaponRows[line] + 2).setText(card.weaponLines[line].text);
    }

    const auto trait = prizeOfRank(card.weaponRank);
    for (const int tag : {weapon_tag::Star, weapon_tag::Unlocked, weapon_tag::UnlockedText})
        popup.get(tag).setVisible(trait.has_value());
    if (trait) popup.get<eng::Text>(weapon_tag::UnlockedText).setText(weapon.rankText[*trait]);
}

}  // namespace

void layerQuorvel::presentAdvance(AdvanceKind kind) {
    // Set before the effects start, because adv1Timer and adv2Timer choose by it later. The lock
    // taken next is released in adv2Timer, so a changed chain must still get there.
    _advanceKind = kind;
    lockInput(true);
    if (kind == AdvanceKind::Rank) {
        after(effectsMgr::addEffect4(this, {60, 75}), [this] { bombStartTimer(); });
        sound::play(sound::RankAdvance);
    } else {
        // On the screen itself, or the popup with the materials would hide the trails.
        after(effectsMgr::addEffect7(this, _materials.hasBoth() ? 2 : 1), [this] { adv1Timer(); });
        sound::play(sound::WeaponAdvance);
    }
}

void layerQuorvel::presentRankWithWings() {
    _advanceKind = AdvanceKind::Rank;
    lockInput(true);
    // The banner takes this overlay's place.
    eng::Panel* shade = _root->addChild(eng::Panel::create(eng::windowSize()), card_z::Overlay);
    shade->setBackgroundColor(eng::Color::Black.withAlpha(190));
    _advanceOverlay = shade;
    effectsMgr::addEffectSky(shade);
    effectsMgr::addParticle(shade, "particle/cb_gs1.plist", {eng::windowCentre().x, eng::windowSize().height})
        ->runAction(eng::act::moveTo(0.6f, eng::windowCentre()));
    // Joins the chain after bombStartTimer, once the particles have had their 0.6 seconds to reach
    // the centre.
    after(0.8f, [this] { adv1Timer(); });
}

void layerQuorvel::bombStartTimer() {
    effectsMgr::addParticle(this, Burst, {210, 305})->setZOrder(card_z::Burst);
    after(0.5f, [this] { adv1Timer(); });
}

void layerQuorvel::adv1Timer() {
    // This takes away the shade that presentRankWithWings left here.
    if (_advanceOverlay) _advanceOverlay->removeFromParent();
    _advanceOverlay = effectsMgr::addEffect5(_root, {320, 370}, false);
    _advanceOverlay->setZOrder(card_z::Overlay);
    _advanceOverlay->onTap([this](eng::Widget&) { advEffectEventSelector(); });
    // adv2Timer fills this same overlay, so it has to stay in place for these 1.6 seconds.
    after(1.6f, [this] { adv2Timer(); });
    after(0.2f, [this] { closeWeaponPopup(); });
    if (_advanceKind != AdvanceKind::Weapon) return;

    eng::Node* burst =
        effectsMgr::addParticle(this, Burst, _materials.hasBoth() ? eng::Vec2(475, 285) : eng::Vec2(395, 280));
    burst->setScale(0.5f);
    burst->setZOrder(card_z::OverPopup);
}

void layerQuorvel::adv2Timer() {
    if (_advanceKind == AdvanceKind::Rank)
        showRankResult(*_advanceOverlay, card(), _oldStats);
    else
        showWeaponResult(*_advanceOverlay, card(), _oldWeaponLines);
    lockInput(false);
    // Repeats under this key until advEffectEventSelector unschedules it.
    schedule(Fireworks, 1, [this](float) { adv3Timer(); });
    showGuide();
}

void layerQuorvel::adv3Timer() {
    effectsMgr::addEffect6(this, 1);
    effectsMgr::addEffect6(this, 2);
}

void layerQuorvel::advEffectEventSelector() {
    // The field is emptied along with the removal, or the next adv1Timer would take the same
    // overlay away again.
    std::exchange(_advanceOverlay, nullptr)->removeFromParent();
    showGuide();
    unschedule(Fireworks);
}
