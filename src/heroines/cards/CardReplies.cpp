/*
 * Receives the screen's replies and carries their results into the data and the views.
 * socketEventHandler deals with the card list itself and passes the rest to onCardReply, which
 * needs a selected card. There a reply is parsed into a CardUpdate, and a handler uses apply to
 * store it and redraw what depends on it before any effect starts.
 */
#include "base/Saturating.h"
#include "data/serviceMajor.h"
#include "heroines/cards/CardTags.h"
#include "heroines/cards/layerQuorvel.h"
#include "heroines/draw/GetCardEffects.h"
#include "ui/effects/fightValueEffectLayer.h"

void layerQuorvel::socketEventHandler(RecvPackage* reply) {
    const int command = accept(reply);
    // Whatever the first reply is, the player needs the back button.
    _root->setVisible(true);
    if (command == replyTo(Command::CardList)) {
        if (parse(reply, [](ReadBuffer& body) { MajorInfo::getInstance()->quorvel2buffer(&body); })) {
            serviceQuorvel::getInstance()->selAllQuorvel(_cards);
            showList();
        }
        // Runs after a failed parse too, so that the left panel is hidden when no card is
        // selected.
        refreshQuorvelInfo();
    } else if (hasCard()) {
        onCardReply(command, reply);
    } else {
        _left->setVisible(false);
    }
}

void layerQuorvel::onCardReply(int command, RecvPackage* reply) {
    const auto updated = [&](auto read, auto... more) {
        // The reader gets a copy of the selected card, which stays as she was if the parse fails.
        // Of these readers only readSynthesis takes an id from the reply; the others build on
        // whichever card is selected when it arrives.
        return parse(reply, [&](ReadBuffer& body) { return read(body, card(), more...); });
    };
    switch (command) {
    case replyTo(Command::CardSynthesise):
        if (const auto update = updated(readSynthesis)) onSynthesis(*update);
        break;
    case replyTo(Command::CardAdvance):
        if (const auto update = updated(readRankAdvance)) onRankAdvance(*update);
        break;
    case replyTo(Command::SkillList):
        if (const auto update = updated(readSkillList)) apply(*update);
        break;
    case replyTo(Command::SkillUpgrade):
        if (const auto update = updated(readSkillUpgrade, _skillIndex)) onSkillUpgrade(*update);
        break;
    case replyTo(Command::WeaponLevelUp):
        if (const auto update = updated(readWeaponLevelUp)) onWeaponLevelUp(*update);
        break;
    case replyTo(Command::WeaponAdvanceInfo):
        if (const auto materials = parse(reply, readWeaponMaterials)) ShowAdvWeapon(*materials);
        break;
    case replyTo(Command::WeaponAdvance):
        if (const auto update = updated(readWeaponAdvance)) onWeaponAdvance(*update);
        break;
    case replyTo(Command::WeaponEquip):
        if (const auto update = updated(readWeaponEquip)) onWeaponEquip(*update);
        break;
    case replyTo(Command::GemSockets):
        if (const auto slots = parse(reply, readGemSlots)) onGemSlots(*slots);
        break;
    case replyTo(Command::GemList):
        // Not const like its neighbours, because the list is moved on into onGems.
        if (auto gems = parse(reply, readGems)) onGems(std::move(*gems));
        break;
    case replyTo(Command::GemInlay):
    case replyTo(Command::GemRemove):
        // Both replies have the same form, so the command has to tell which way the gem went.
        if (const auto update = updated(readGemChange)) onGemMoved(*update, command == replyTo(Command::GemInlay));
        break;
    }
}

int layerQuorvel::apply(const CardUpdate& update) {
    // Taken before the card is overwritten, or the difference would be 0. From 1200 to 1350 the
    // result is 150; a loss is negative.
    const int change = saturatingSubtract(update.card.attributes.fightValue, card().attributes.fightValue);
    card() = update.card;
    MajorInfo& player = *MajorInfo::getInstance();
    if (update.universalFragments) player.universalFragments = *update.universalFragments;
    if (update.coins) {
        player.coins = *update.coins;
        serviceMajor::getInstance()->setMajor();
    }
    refreshListItem2Id(_selected);
    redrawDetails();
    return change;
}

void layerQuorvel::showFightValueChange(int change, eng::Vec2 start) {
    addChild(fightValueEffectLayer::CreateAndPlay(change, serial(), start), card_z::Overlay);
}

void layerQuorvel::onSynthesis(const CardUpdate& update) {
    apply(update);
    // apply redraws the list item and the open details but not the left panel, which must now
    // change from summoning to advancing.
    refreshQuorvelInfo();
    GetCardEffects::create(this, card().id);
}

void layerQuorvel::onRankAdvance(const CardUpdate& update) {
    // Kept for showRankResult, which runs seconds later, when card() has long held the new values.
    _oldStats = update.before;
    apply(update);
    refreshQuorvelInfo();
    presentAdvance(AdvanceKind::Rank);
}
