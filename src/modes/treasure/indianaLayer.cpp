/*
 * Requests the treasure list on entry, fills `_treasures` and `_people` from the reply, and builds
 * the weapon grid and the holder cards from them. Who holds a weapon is not in the reply: it is
 * drawn here, as indexes into `_people`, so both vectors are replaced together and the draw
 * follows at once. `_treasure` and `_holder` carry the choice from the taps to the snatch request,
 * whose reply opens a battle. When a hunt is reported over, the list is requested again and the
 * holders are drawn anew.
 */
#include "modes/treasure/indianaLayer.h"

#include "base/Routes.h"
#include "battle/BattleEntry.h"
#include "data/MajorInfo.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "modes/arena/RivalCard.h"
#include "modes/arena/RivalDraw.h"
#include "ui/Layout.h"
#include "ui/items/Items.h"
#include "ui/widgets/BGMgr.h"
#include "ui/widgets/ListViewExpand.h"

using namespace eng;

namespace {

namespace tag {
enum {
    NoTreasures = 8,
    NoHolders = 9,
    Back = 2632,
    Chosen = 2634,
    Snatch = 2645,
    Icon = 2656,
    Name = 2657,
    Chance = 2659,
    Rules = 2660,
    List = 2662,
    CellIcon = 2664,
    CellHighlight = 2665,
    CloseRules = 2675,
};
}

constexpr int Columns = 3;
constexpr int MostHolders = 5;
constexpr int ScrollBarPoint = 50;
constexpr int LayoutZOrder = 2;
constexpr int RulesZOrder = 20;

// The lists go into named locals because their order on the wire matters, and the arguments of a
// call may be evaluated in any order.
auto readTreasureList(ReadBuffer& body) {
    auto treasures = readList(body, body.GetShort(), [](ReadBuffer& in) {
        // Braces evaluate from left to right, so the fields are read in wire order. `holders`
        // stays empty until distributionWep().
        return indianaLayer::WepData{in.GetInt(), in.GetInt()};
    });
    auto people = readList(body, body.GetChar(), [](ReadBuffer& in) {
        return indianaLayer::PeopleData{in.GetString(), in.GetString(), in.GetShort(), in.GetInt(), in.GetInt()};
    });
    return std::pair(std::move(treasures), std::move(people));
}

}  // namespace

bool indianaLayer::init() {
    if (!RequestLayer::init()) return false;
    BGMgr::addBG(this);
    _holderTemplate = rival_card::loadTemplate();
    _root = &ui::addLayout(*this, "scenes/quorvel_arena/quorvel_duobao.ExportJson",
                           [this](Widget& button) { buttonCallback(button); });
    _root->setZOrder(LayoutZOrder);
    // The cell callback indexes `_treasures`, so the grid may be reloaded only after that vector
    // has its new contents.
    _grid = ListViewExpand::attach(_root->get<ListView>(tag::List), Columns,
                                   "scenes/quorvel_arena/quorvel_duobao_1.ExportJson",
                                   [this](int index, Widget& cell) { createWepInfo(index, cell); });
    _grid->setScrollBarPoint(ScrollBarPoint);
    return true;
}

void indianaLayer::onEnter() {
    RequestLayer::onEnter();
    _fightOver = notifications().listen(battle::TreasureHuntOver, [this](const auto&) { fightOver(); });
    request(Command::TreasureList);
    MajorInfo::getInstance()->showGuide(this);
}

void indianaLayer::onExit() {
    RequestLayer::onExit();
    // Drops the subscription made in onEnter(), whose callback holds a bare `this`.
    _fightOver = {};
}

void indianaLayer::buttonCallback(Widget& button) {
    switch (button.tag()) {
    case tag::Snatch: return snatch();
    case tag::Rules: return showRules();
    case tag::CloseRules: return _rules->setVisible(false);
    case tag::Back: routes::returnToHub(this); return routes::showHub();
    }
}

void indianaLayer::showRules() {
    // The panel is built on the first call; later calls only show it again.
    if (!_rules) {
        _rules = &ui::addCentred(*this, "scenes/quorvel_arena/quorvel_duobao_2.ExportJson",
                                 [this](Widget& button) { buttonCallback(button); });
        _rules->setZOrder(RulesZOrder);
    }
    _rules->setVisible(true);
}

void indianaLayer::snatch() {
    // Before the first list arrives both vectors are empty, so this also keeps the initial -1 of
    // `_treasure` and `_holder` from being used as an index.
    if (_treasures.empty() || _people.empty()) return;
    const WepData& treasure = _treasures[_treasure];
    // `_holder` is a place among the holders, not an index of a person. With holders {7, 2, 4} and
    // `_holder` 1, the id sent is that of `_people[2]`.
    request(Command::TreasureSnatch, _people[treasure.holders[_holder]].id, treasure.weaponId);
}

void indianaLayer::socketEventHandler(RecvPackage* reply) {
    switch (accept(reply)) {
    case replyTo(Command::TreasureList):
        // When parse() gives nothing, the previous lists and the screen stay as they were.
        if (auto lists = parse(reply, readTreasureList)) {
            std::tie(_treasures, _people) = std::move(*lists);
            // Must come before showTreasures(), which ends in selectPeople() reading the holders.
            distributionWep();
            showTreasures();
        }
        break;
    case replyTo(Command::TreasureSnatch):
        reply->GetBuffer().Skip(1);  // the outcome, which the record repeats
        battle::open(FightTypeFrom::TreasureHunt, reply->GetBuffer(), {.host = this});
        break;
    }
}

void indianaLayer::distributionWep() {
    for (WepData& treasure : _treasures) treasure.holders = drawRivals(static_cast<int>(_people.size()), MostHolders);
}

void indianaLayer::showTreasures() {
    _grid->reloadView(static_cast<int>(_treasures.size()));
    _root->get(tag::NoTreasures).setVisible(_treasures.empty());
    _root->get(tag::NoHolders).setVisible(_people.empty());
    _root->get(tag::Chosen).setVisible(!_treasures.empty());
    // Needed for an empty list: selectWep() is not called then, and the cards of the previous list
    // would stay.
    _root->removeChildByTag(rival_card::HolderTag);
    if (!_treasures.empty()) selectWep(0);
}

void indianaLayer::createWepInfo(int index, Widget& cell) {
    items::dressWeapon(cell.get<ImageView>(tag::CellIcon), _treasures[index].weaponId);
    // The index travels with the cell, so that a tap can tell listViewCallbak() which treasure it
    // means.
    cell.setUserData(index);
    cell.onTap([this](Widget& tapped) { listViewCallbak(tapped); });
}

void indianaLayer::selectWep(int index) {
    // The old highlight goes out before the new one is lit, so choosing the same cell twice leaves
    // it lit. Either index may have no cell, as with the initial -1.
    if (Widget* previous = _grid->getLayoutForItem(_treasure)) previous->get(tag::CellHighlight).setVisible(false);
    if (Widget* cell = _grid->getLayoutForItem(index)) cell->get(tag::CellHighlight).setVisible(true);
    _treasure = index;
    // A place in the previous weapon's holders means nothing in this one's, so the choice returns
    // to the first.
    _holder = 0;
    selectPeople();

    const WepData& treasure = _treasures[index];
    items::dressWeapon(_root->get<ImageView>(tag::Icon), treasure.weaponId);
    _root->get<Text>(tag::Name).setText(items::weapon(treasure.weaponId).name);
    _root->get<Text>(tag::Chance).setNumber(treasure.chance);
}

void indianaLayer::selectPeople() {
    _root->removeChildByTag(rival_card::HolderTag);
    // The cards hang under one tagged node, so a single removal clears them all.
    Node* holders = _root->addChild(Node::create(), 0, rival_card::HolderTag);
    for (int place = 0; const int index : _treasures[_treasure].holders) {
        const PeopleData& person = _people[index];
        // The arc's first place is off the screen.
        Widget* card = holders->addChild(rival_card::create(*_holderTemplate, place + 1, person.name, person.level));
        // The tag is the place counted from 0, while the arc counts from 1: holders {7, 2} get arc
        // places 1 and 2 but tags 0 and 1. A tap copies the tag into `_holder`.
        card->setTag(place++);
        card->onTap([this, holders](Widget& tapped) {
            _holder = tapped.tag();
            rival_card::select(*holders, _holder);
        });
    }
    rival_card::select(*holders, _holder);
}
