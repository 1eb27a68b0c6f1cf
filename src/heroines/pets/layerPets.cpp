/*
 * Lists the player's favour or pet records, shows the selected one in a panel and sends gifts to
 * it. Tabs and gift buttons leave the records alone: they send a request, and socketEventHandler
 * applies the reply. A list reply goes through showList, which rebuilds _ids, the cells and the
 * panel. A gift reply replaces one record, redraws it with refresh and only then plays react. The
 * list and panel code sees both kinds of record through companion(), with _mode choosing the
 * source.
 */
#include "heroines/pets/layerPets.h"

#include "base/Routes.h"
#include "base/Saturating.h"
#include "core/AudioMgr.h"
#include "data/ConstantsLoader.h"
#include "data/Text.h"
#include "data/serviceAllMsg.h"
#include "data/serviceMajor.h"
#include "data/sheets/ItemRows.h"
#include "data/sheets/PetRows.h"
#include "data/sheets/PlayerRows.h"
#include "engine/widgets/Panel.h"
#include "heroines/formation/FormationData.h"
#include "heroines/pets/PetPanels.h"
#include "heroines/pets/PetTags.h"
#include "ui/Layout.h"
#include "ui/Palette.h"
#include "ui/effects/Chance.h"
#include "ui/items/WhereToGet.h"
#include "ui/widgets/BGMgr.h"
#include "ui/widgets/MyTipsNode.h"

using namespace eng;
namespace tag = pet_tag;

namespace {

// Above the list and the panel, but below the popup and the floating texts.
constexpr int BlockerZOrder = 99;
constexpr int WhereToGetZOrder = 100;
constexpr int FloatingTextZOrder = 600;
// Counted from zero, so this is the favour button with tag 208 (205 + 3).
constexpr int InteractionWithCoins = 3;
constexpr int EggStage = 1;

MajorInfo& player() { return *MajorInfo::getInstance(); }

// Companions whose first gift is the same item share its count, though a reply gives it for one only.
void shareGiftCount(auto& records, const auto& changed) {
    // Read before the loop, which also visits the changed record itself and writes its own count
    // back to it.
    const int goodsId = Companion(changed).gifts.front().goodsId;
    for (auto& [id, record] : records) {
        if (Companion(record).gifts.front().goodsId == goodsId) record.giftCount = changed.giftCount;
    }
}

}  // namespace

bool layerPets::init() {
    if (!RequestLayer::init()) return false;
    BGMgr::addBG(this, "bg_1.jpg");
    _root = &ui::addLayout(*this, "scenes/quorvel_pet/quorvel_pet_1.ExportJson",
                           [this](Widget& button) { buttonCallback(button.tag()); });
    _list = ListViewExpand::attach(_root->get<ListView>(tag::List), 1, "scenes/quorvel_pet/quorvel_pet_2.ExportJson",
                                   [this](int index, Widget& cell) { fillCell(index, cell); });
    _tabs = TabButton::attach(*_root, {tag::FavourTab, tag::PetTab}, [this](int index) { selectTab(Mode(index)); });
    _tabs->setFocusedForItem(static_cast<int>(Mode::Pets));
    MyTipsNode::setRedTag(&_root->get(tag::FavourTab), (*serviceAllMsg::getInstance()->getAllMsg())[allmsg::Favour]);

    _blocker = addChild(Panel::create(windowSize()), BlockerZOrder);
    // A fixed pool for addTxtEffect. Being hidden marks a text as free, so all of them must start
    // hidden.
    for (Text*& text : _floatingTexts) {
        text = addChild(Text::create("", 20), FloatingTextZOrder);
        text->setColor(palette::Good);
        text->setOutline(palette::Night, 2);
        text->setVisible(false);
    }
    return true;
}

void layerPets::onEnter() {
    RequestLayer::onEnter();
    request(Command::PetList);
    player().showGuide(this);
}

// Leaves _mode as it is: showList switches it once the list has arrived. Tapping the tab already
// shown therefore requests nothing, and a failed request leaves the old list in place.
void layerPets::selectTab(Mode mode) {
    if (mode == Mode::Pets) {
        if (_mode != mode) request(Command::PetList);
        return;
    }
    // The feature is still locked, so the highlight goes back to the pets tab and nothing is
    // requested.
    if (!player().functionOpen(feature::Favour)) return _tabs->setFocusedForItem(static_cast<int>(Mode::Pets));
    if (_mode != mode) request(Command::FavourList);
    player().showGuide(this);
    MyTipsNode::removeRedTag(&_root->get(tag::FavourTab));
}

// Turns a button's tag into an interaction counted from zero. In favour mode tag 207 gives 207 -
// 205 = 2; in pets mode tag 213 gives 0. The gift buttons' tags must therefore stay consecutive
// and in the order of the gifts.
void layerPets::buttonCallback(int button) {
    if (button != tag::Back)
        return interact(button - (_mode == Mode::Favour ? tag::FirstFavourButton : tag::FirstPetButton));
    routes::returnToHub(this);
    removeFromParent();
    // The layer may be gone after removeFromParent, so from here on only the player's data may be
    // touched, no member.
    player().guideShown = false;
}

void layerPets::socketEventHandler(RecvPackage* reply) {
    switch (accept(reply)) {
    case replyTo(Command::FavourList):
        if (parse(reply, [](ReadBuffer& body) { player().cj2buffer(&body); })) showList(Mode::Favour);
        break;
    case replyTo(Command::PetList):
        if (parse(reply, [](ReadBuffer& body) { player().pet2buffer(&body); })) showList(Mode::Pets);
        break;
    case replyTo(Command::FavourInteract):
        if (const auto result = parse(reply, readFavourReply)) onFavourReply(*result);
        break;
    case replyTo(Command::PetInteract):
        if (const auto result = parse(reply, readPetReply)) onPetReply(*result);
        break;
    }
    // Runs after every reply. If a list could not be read, _mode is unchanged and the highlight
    // returns to the tab whose list is still on screen.
    _tabs->setFocusedForItem(static_cast<int>(_mode));
}

// The order matters: _mode and _ids must be set before reloadView, because fillCell reads both
// through companion(), and refresh needs the cells to exist.
void layerPets::showList(Mode mode) {
    _mode = mode;
    _selected = 0;
    _ids.clear();
    const auto list = [this](const auto& records) {
        for (const auto& [id, record] : records) _ids.push_back(id);
    };
    mode == Mode::Favour ? list(player().favours) : list(player().pets);
    _list->reloadView(_ids.size());
    // The first entry is selected, and refresh builds its panel.
    if (!_ids.empty()) return refresh();
    // The other tab's panel would offer gifts to nobody.
    if (_panel) std::exchange(_panel, nullptr)->removeFromParent();
}

// Builds a new view of the record at each call, so a Companion taken before a reply does not show
// the change. The index must be a valid position in _ids; it is not checked here.
Companion layerPets::companion(int index) const {
    return _mode == Mode::Favour ? Companion(player().favours[_ids[index]]) : Companion(player().pets[_ids[index]]);
}

// Fills a cell for the list and also redraws the selected one from refresh, so what can change is
// set both ways, such as the selection mark and the red dot.
void layerPets::fillCell(int index, Widget& cell) {
    const Companion entry = companion(index);
    auto& icon = cell.get<ImageView>(tag::CellIcon);
    icon.setPicture(entry.icon);
    icon.setBright(entry.owned);
    cell.get<Text>(tag::CellName).setText(entry.name);
    cell.get<Text>(tag::CellLevel).setNumber(entry.level);
    // One cell layout serves both tabs, so the other tab's mark is hidden.
    cell.get(_mode == Mode::Favour ? tag::CellPetMark : tag::CellFavourMark).setVisible(false);
    cell.get(tag::CellSelection).setVisible(index == _selected);
    MyTipsNode::setRedTag(&cell.get(tag::CellDot), entry.needsCare());
    cell.get<Widget>(tag::CellButton).onTap([this, index](Widget&) { select(index); });
}

void layerPets::select(int index) {
    const Companion entry = companion(index);
    // Tapping the selected entry again, or one the player doesn't own, does nothing.
    if (index == _selected || !entry.owned) return;
    // The exchange stores the new index and returns the old one, whose mark is cleared here. The
    // new mark is set when refresh fills the new cell.
    _list->getLayoutForItem(std::exchange(_selected, index))->get(tag::CellSelection).setVisible(false);
    AudioMgr::getInstance()->play(entry.voice, AudioType::Effect);
    refresh();
}

// The panel comes first because it creates the figure that animate plays. Animating without an
// interaction also switches the blocker off.
void layerPets::refresh() {
    _mode == Mode::Favour ? refreshCJ() : refreshPet();
    fillCell(_selected, *_list->getLayoutForItem(_selected));
    animate({});
}

// The text tells the figure to refuse touches until unlockLevel: if that is 5, level 4 gets the
// text and level 5 an empty one. Without a row the text is empty too.
void layerPets::refreshCJ() {
    const game_data_cj& favour = player().favours[_ids[_selected]];
    const dic_data_cj* row = ConstantsLoader::cjConf(favour.id);
    replacePanel("scenes/quorvel_pet/quorvel_pet_3.ExportJson", tag::FavourStage,
                 row && favour.level < row->unlockLevel ? row->lockedText : "");
    pet_panels::fill(*_panel, favour);
}

void layerPets::refreshPet() {
    const game_data_pets& pet = player().pets[_ids[_selected]];
    replacePanel("scenes/quorvel_pet/quorvel_pet_4.ExportJson", tag::PetStage,
                 pet.stage == EggStage ? petTooYoungText(pet.id) : "");
    pet_panels::fill(*_panel, pet);
    // The aura is a sibling of the figure, drawn behind it by order -1, and goes away with the
    // panel. animate finds it by its tag; favour panels get none here.
    _figure->parent()
        ->addChild(Armature::create("pets/m000/m000.ExportJson", "m000"), -1, tag::PetAura)
        ->setPosition(_figure->position());
}

// Swaps the whole panel. The old figure sits inside the old panel and goes with it, so _figure is
// set again before anything plays on it.
void layerPets::replacePanel(const std::string& layout, int stageTag, const std::string& tooEarlyToTouch) {
    if (_panel) _panel->removeFromParent();
    _panel = &ui::addLayout(*this, layout, [this](Widget& button) { buttonCallback(button.tag()); });

    const Companion entry = companion(_selected);
    Node& stage = _panel->get(stageTag);
    _figure = stage.addChild(Armature::create(entry.armatureFile, entry.armatureName));
    _figure->setPosition({stage.width() / 2, 0});
    // The text is captured by copy because the parameter is a reference that may not outlive this
    // call.
    _figure->addTouchListener({.began = [figure = _figure, tooEarlyToTouch](const Touch& touch) {
        if (tooEarlyToTouch.empty() || !figure->hitTest(touch.location)) return false;
        routes::showToast(tooEarlyToTouch);
        return true;
    }});
}

void layerPets::interact(int interaction) {
    const Companion entry = companion(_selected);
    const Companion::Gift& gift = entry.gifts.at(interaction);
    // Without a gift to give, nothing is sent and _interaction and _sound keep their values.
    if (gift.count == 0) return showWhereToGet(gift.goodsId);

    _interaction = interaction;
    // The sound is picked now, so for favour it follows the mood before the gift. react plays it
    // when the reply is in. An index past the end, or an empty list, gives an empty name and no
    // sound.
    const size_t sound = _mode == Mode::Favour ? moodBand(entry.mood) : randomBetween(0, gift.sounds.size());
    _sound = sound < gift.sounds.size() ? gift.sounds[sound] : "";
    request(_mode == Mode::Favour ? Command::FavourInteract : Command::PetInteract, int32_t{entry.id},
            static_cast<int8_t>(interaction));
    player().showGuide(this);
}

void layerPets::showWhereToGet(int goodsId) {
    const dic_data_goods* goods = ConstantsLoader::goodConf(goodsId);
    if (!goods) return;
    if (goods->whereKind == 0) return routes::showToast(goods->whereText);
    // Replaces a popup that is still open, so that only one exists.
    removeChildByTag(tag::WhereToGet);
    addChild(NavJumper::create(), WhereToGetZOrder, tag::WhereToGet)->setDatas(goods->whereText);
}

void layerPets::onFavourReply(const FavourReply& reply) {
    game_data_cj& favour = player().favours[_ids[_selected]];
    const game_data_cj before = std::exchange(favour, reply.favour);
    // The exchange replaced the whole record. The id is restored before the record is used again,
    // since refreshCJ looks up its row by it.
    favour.id = before.id;
    shareGiftCount(player().favours, favour);
    // Favour replies fill pPetGlobalData from the front and pet replies from the back, so the two
    // must not be swapped.
    std::ranges::copy(reply.sharedGifts, pPetGlobalData.begin());
    for (const quorvel_daoju_data& reward : reply.rewards) {
        if (reward.type == favour_reward::Premium) player().premium = saturatingAdd(player().premium, reward.count);
    }
    // The reply carries the new total, not the gain. With 1000 coins before and 1200 in the reply,
    // the exchange returns 1000 and the gain is 200.
    const int coinsGained = saturatingSubtract(reply.coins, std::exchange(player().coins, reply.coins));
    if (_interaction == InteractionWithCoins) routes::showToast(lang::format(text_id::ReceivedCoins, coinsGained));
    serviceMajor::getInstance()->setMajor();
    // Must precede react: refresh builds a new figure and puts it at rest, which would cut off a
    // reaction already playing.
    refresh();
    react(Companion(before),
          favour.level > before.level ? pet_panels::levelUp(before, favour, reply.rewards) : nullptr);
}

void layerPets::onPetReply(const PetReply& reply) {
    game_data_pets& pet = player().pets[_ids[_selected]];
    const game_data_pets before = std::exchange(pet, reply.pet);
    pet.id = before.id;
    shareGiftCount(player().pets, pet);
    std::ranges::copy_backward(reply.sharedGifts, pPetGlobalData.end());
    refresh();
    react(Companion(before), pet.level > before.level ? pet_panels::levelUp(before, pet) : nullptr);
}
