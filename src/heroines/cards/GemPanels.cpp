/*
 * Shows the weapon's gem slots and the list of gems that fit, and moves gems between the two.
 * Opening the weapon tab asks for the slots; onGemSlots draws them and asks for the gems, which
 * onGems lists. A tap on a slot or a gem notes _movingGemId and sends a request, and onGemMoved
 * uses that id to update _slots and _gems when the reply comes. cancelGemList takes the views down
 * again.
 */
#include "base/Saturating.h"
#include "data/MajorInfo.h"
#include "data/Text.h"
#include "data/sheets/ItemRows.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "heroines/Rows.h"
#include "heroines/cards/CardTags.h"
#include "heroines/cards/layerQuorvel.h"
#include "ui/items/IconHelp.h"
#include "ui/popups/MessageBoxTest.h"
#include "ui/widgets/ListViewExpand.h"

// The first of five, in the order of the gem types.
namespace text_id {
enum { FirstSlotName = 228, OpensAtRank = 233, OpensAtLevel = 234, FirstLockedTip = 237, FirstLackTip = 243 };
}

namespace {

namespace tag {
enum { Slots = 4376, Gems = 4145, NoGems = 4146, GemGrid = 41450 };
}
namespace slot_tag {
enum { Name = 3968, Bonus = 3971, Picture = 4371, Lock = 4372, Vacant = 4373, Opens = 5715 };
}
namespace gem_tag {
enum { Picture = 3951, Name = 3952, Bonus = 3955, Count = 4922 };
}

constexpr int GemColumns = 3;
constexpr eng::Vec2 GemListPlace{0, 10};

// What a locked slot says, by gem type.
struct Opening {
    int text;
    int number;
};
constexpr Opening Openings[] = {{text_id::OpensAtRank, 4},
                                {text_id::OpensAtRank, 12},
                                {text_id::OpensAtLevel, 60},
                                {text_id::OpensAtRank, 8},
                                {text_id::OpensAtLevel, 30}};

// Slots are not in the order of the types, so texts and openings go by this index from 0 to 4 and
// not by the slot's own.
int typeIndexOfSlot(int slot) { return static_cast<int>(gemTypeOfSlot(slot)) - 1; }

void dressGem(eng::ImageView& picture, const dic_data_goods* gem) {
    picture.setPicture(gem ? gem->icon : "kit_slot.png");
    IconHelp::setIconFrame(&picture, IconFrameType::Quality, 0, gem ? gemQuality(gem->id) : 0);
}

}  // namespace

void layerQuorvel::createGemSlot() {
    // The reply with the slots may arrive after the player has left the weapon tab, and then there
    // is no list to attach the grid to.
    if (_tab != Tab::Weapon || !_tabPanel) return;
    if (!_slotGrid) {
        // As many columns as slots puts them all in one row.
        _slotGrid = ListViewExpand::attach(_tabPanel->get<eng::ListView>(tag::Slots), static_cast<int>(_slots.size()),
                                           "scenes/quorvel_soldier/quorvel_soldier_17.ExportJson",
                                           [this](int index, eng::Widget& cell) { fillGemSlot(index, cell); });
        _slotGrid->setBarVisible(false);
    }
    _slotGrid->refreshView(static_cast<int>(_slots.size()));
}

void layerQuorvel::fillGemSlot(int index, eng::Widget& cell) {
    const int type = typeIndexOfSlot(index);
    // A slot without a type is locked. An open one without a gem row shows as vacant, with the
    // name of its type.
    const bool locked = _slots[index].type == enum_gem_type::None;
    const dic_data_goods* gem = locked ? nullptr : ConstantsLoader::goodConf(_slots[index].gemId);

    cell.get<eng::Text>(slot_tag::Name).setText(gem ? gem->name : lang::text(text_id::FirstSlotName + type));
    cell.get<eng::Text>(slot_tag::Bonus).setText(gem ? gem->shortText : "");
    auto& opens = cell.get<eng::Text>(slot_tag::Opens);
    // Type index 2, for one, takes the level text with 60, and its tip for a locked slot is text
    // 237 + 2 = 239.
    opens.setText(lang::format(Openings[type].text, Openings[type].number));
    opens.setVisible(locked);
    auto& picture = cell.get<eng::ImageView>(slot_tag::Picture);
    dressGem(picture, gem);
    picture.setBright(!locked);
    cell.get(slot_tag::Lock).setVisible(locked);
    cell.get(slot_tag::Vacant).setVisible(!locked && !gem);

    cell.onTap([this, index, type, locked](eng::Widget&) {
        if (locked) return MessageBoxTest::tell(this, lang::text(text_id::FirstLockedTip + type));
        gemSlotTouchEventSelector(index);
    });
}

void layerQuorvel::gemSlotTouchEventSelector(int index) {
    const info_gem_slot& slot = _slots[index];
    // Besides answering, this narrows the gem list to the slot's type. It comes before the
    // branches, so the list is narrowed when a gem is removed as well.
    const bool hasSuchGems = _gems.choose(slot.type);
    if (slot.gemId != 0) {
        _movingGemId = slot.gemId;
        request(Command::GemRemove, card().weaponId, slot.gemId);
    } else if (hasSuchGems) {
        createGemList();
    } else {
        MessageBoxTest::tell(this, lang::text(text_id::FirstLackTip + typeIndexOfSlot(index)));
    }
}

void layerQuorvel::createGemList() {
    // Later calls skip the building and only refresh the grid, which is how onGemMoved updates an
    // open list.
    if (!_gemList) {
        _gemList = &addLayout(*_root, "scenes/quorvel_soldier/quorvel_soldier_wq2.ExportJson", card_z::Panel);
        _gemList->setPosition(GemListPlace);
        _gemGrid = ListViewExpand::attach(_gemList->get<eng::ListView>(tag::Gems), GemColumns,
                                          "scenes/quorvel_soldier/quorvel_soldier_16.ExportJson",
                                          [this](int index, eng::Widget& cell) { fillGemCell(index, cell); });
        _gemGrid->setTag(tag::GemGrid);
    }
    // cancelGemList brings the left panel back, so the list should be closed through it.
    _left->setVisible(false);
    const int count = static_cast<int>(_gems.shown().size());
    _gemGrid->refreshView(count);
    _gemList->get(tag::NoGems).setVisible(count == 0);
}

void layerQuorvel::fillGemCell(int index, eng::Widget& cell) {
    const info_gem_inlist stack = _gems.shown()[index];
    const dic_data_goods* gem = ConstantsLoader::goodConf(stack.gemId);
    cell.setVisible(gem != nullptr);
    if (!gem) return;
    dressGem(cell.get<eng::ImageView>(gem_tag::Picture), gem);
    cell.get<eng::Text>(gem_tag::Name).setText(gem->name);
    cell.get<eng::Text>(gem_tag::Bonus).setText(gem->shortText);
    cell.get<eng::Text>(gem_tag::Count).setNumber(stack.count);
    // The tap keeps the gem's id and not its index, which may stand for another gem once the list
    // has changed.
    cell.onTap([this, gemId = stack.gemId](eng::Widget&) {
        _movingGemId = gemId;
        request(Command::GemInlay, card().weaponId, gemId);
    });
}

void layerQuorvel::cancelGemList(bool withSlots) {
    _left->setVisible(true);
    if (_gemList) std::exchange(_gemList, nullptr)->removeFromParent();
    // The grid belongs to the list removed above, so its pointer is only cleared.
    _gemGrid = nullptr;
    // Without the slots, just the gem list closes and the weapon tab stays usable. With them, the
    // slot data and the choice of type are reset too, as a change of tab needs.
    if (!withSlots) return;
    if (_slotGrid) std::exchange(_slotGrid, nullptr)->removeFromParent();
    _slots = {};
    _gems.chooseAll();
}

void layerQuorvel::onGemSlots(const GemSlots& slots) {
    _slots = slots;
    createGemSlot();
    request(Command::GemList);
}

void layerQuorvel::onGems(std::vector<info_gem_inlist> gems) {
    _gems.fill(std::move(gems));
    if (_gems.empty() || !card().weaponOwned)
        cancelGemList(false);
    else
        createGemList();
}

void layerQuorvel::onGemMoved(const CardUpdate& update, bool inlaid) {
    // The reply brings attributes but no gem, so the stock is adjusted here by the noted id: one
    // less when set, one more when removed.
    _gems.add(_movingGemId, inlaid ? -1 : 1);
    const auto type = enum_gem_type(gemType(_movingGemId));
    if (info_gem_slot* slot = gemSlotOfType(_slots, type)) {
        *slot = inlaid ? info_gem_slot{type, _movingGemId, orBlank(ConstantsLoader::goodConf(_movingGemId)).value}
                       : info_gem_slot{type};
    }

    // Comes after the changes to the stock and the slots, because apply redraws the open details.
    const int change = apply(update);
    showFightValueChange(change, {620, 300});
    int& fightValue = MajorInfo::getInstance()->fightValue;
    // A card outside the formation does not count towards the player's total. Inside it, a change
    // of 150 takes 50000 to 50150, and the sum stops at the limit instead of overflowing.
    if (card().inFormation) fightValue = saturatingAdd(fightValue, change);
    if (!_gemList) return;
    // Shows the adjusted counts at once, and the request then replaces them with the server's
    // list.
    createGemList();
    request(Command::GemList);
}
