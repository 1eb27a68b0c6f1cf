/*
 * Runs the friend screen: it asks for the list on entering, builds one row per entry and shows the
 * selected one's details. Button taps become requests, and replies change _friends or the points
 * before the widgets are rebuilt from them. Replies about one friend are matched through the role
 * id noted when asking, and the selection is kept as an id as well, because pointers into _friends
 * do not survive a new list. Row positions and indices in _friends must stay equal, since a tapped
 * row is turned into its friend by index. Incoming whispers are not replies here but are polled
 * from FriendMgr.
 */
#include "social/friends/HaoYouLayer.h"

#include <fmt/format.h>

#include "base/Saturating.h"
#include "data/MajorInfo.h"
#include "engine/base/Log.h"
#include "engine/services/KeyValueStore.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Layouts.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextField.h"
#include "social/debug/Mydebug.h"
#include "social/friends/JiaHaoYou.h"
#include "ui/cast/Cast.h"
#include "ui/items/Items.h"
#include "ui/popups/MessageBoxTest.h"
#include "ui/widgets/ScrollBar.h"

using namespace eng;

namespace text_id {
enum {
    CollectGift = 122,
    GiftIsSent = 123,
    DeleteFriend = 125,
    FriendshipPoints = 126,
    GiftSent = 127,
    AlsoFound = 128
};
}

namespace {

namespace tag {
enum {
    Close = 4,
    Details = 5,
    Whispers = 6,
    AllGifts = 8,
    Count = 9,
    List = 10,
    SearchField = 11,
    Search = 12,
    Points = 13,
    Shop = 14,
    Head = 15,
    Name = 16,
    FightValue = 17,
    Level = 18,
    About = 19,
    Formation = 20,
    Delete = 21,
    WhisperList = 34,
    WhisperField = 35,
    SendWhisper = 36,
    Feedback = 341,
    SendFeedback = 347,
    FeedbackField = 374,
    Viewer = 1000,
};
}
namespace row_tag {
enum { Gift = 31, Name = 32, Mark = 57, Level = 214, Head = 215 };
}
namespace whisper_tag {
enum { Head = 218, Name = 219, Words = 220, Time = 340 };
}

constexpr int MostFriends = 30;
constexpr int AllGiftsVip = 9;
constexpr const char* DefaultDebugCode = "30462vbtorn";

// "Gift sent!", with what was found on the way if that is known goods.
std::string giftSentText(int goodsId, const std::string& amount = {}) {
    // An id the goods table does not know gives an empty item, and the toast then says only that
    // the gift was sent.
    const Item found = items::goods(goodsId);
    return lang::text(text_id::GiftSent) + (found ? lang::text(text_id::AlsoFound) + found.name + amount : "");
}

std::string pointsText(int points) { return fmt::format("{}*{}", lang::text(text_id::FriendshipPoints), points); }

}  // namespace

HaoYouLayer::HaoYouLayer() { log("Begin hao you layer..."); }

void HaoYouLayer::onEnter() {
    SocialLayer::onEnter();
    loadLayout("scenes/quorvel_haoyou/quorvel_haoyou_1.ExportJson", true);
    // Sending and collecting all at once is offered from VIP level 9: at 8 the button is hidden,
    // at 9 it shows.
    _root->get(tag::AllGifts).setVisible(MajorInfo::getInstance()->vip >= AllGiftsVip);
    addChild(ScrollBar::create(&_root->get<ListView>(tag::List)));
    sendBuddyListReq();
    // Polls for whispers for as long as the layer runs, as they arrive through the store and not
    // through socketEventHandler.
    schedule("whispers", 0, [this](float) { liaoTianUpdate(); });
}

// The pointer goes into _friends, so it must not be kept across a reload of the list or an erase.
HaoYouData* HaoYouLayer::withId(const std::string& roleId) {
    const auto found = std::ranges::find(_friends, roleId, &HaoYouData::roleId);
    return found == _friends.end() ? nullptr : &*found;
}

// The handlers read no role id from these replies, so it is noted here before the request goes
// out; handleReplyAbout gets its subject from it.
void HaoYouLayer::requestAbout(Command command, const std::string& roleId) {
    _askedAbout = roleId;
    request(command, roleId);
}

void HaoYouLayer::buttonCallback(Widget& button) {
    switch (button.tag()) {
    case tag::Close: close(); break;
    case tag::AllGifts: sendAutoGiftReq(); break;
    case tag::Search: search(); break;
    case tag::Shop: addChild(routes::createHonourShop()); break;
    case tag::SendFeedback:
        if (const auto text = written(tag::FeedbackField)) sendFeedBackReq(*text);
        break;
    default:
        // The remaining buttons act on the selected friend and do nothing while there is none.
        if (HaoYouData* chosen = selected()) friendButtonCallback(button.tag(), *chosen);
    }
}

void HaoYouLayer::friendButtonCallback(int buttonTag, HaoYouData& chosen) {
    switch (buttonTag) {
    case tag::Formation:
        // The formation is asked for once per loaded list; after that the stored one is shown
        // without a request.
        chosen.formation ? showZhenXing(*chosen.formation, chosen.level, chosen.fightValue)
                         : sendLoolFmtReq(chosen.roleId);
        break;
    case tag::Delete:
        // The deletion is sent only from the callback of the question.
        MessageBoxTest::ask(this, lang::format(text_id::DeleteFriend, chosen.name), [this] { duanJiaoCallback(); });
        break;
    case tag::SendWhisper:
        if (const auto text = written(tag::WhisperField)) sendWhisperReq(chosen.roleId, *text);
        break;
    }
}

void HaoYouLayer::duanJiaoCallback() {
    // Looks the selection up again, since the list may have been replaced while the question was
    // open, which would leave an earlier pointer dangling.
    if (const HaoYouData* chosen = selected()) sendBuddyBreakReq(chosen->roleId);
}

void HaoYouLayer::search() {
    const std::string& text = _root->get<TextField>(tag::SearchField).text();
    // An empty search never opens the debug layer, even if the setting itself is empty.
    if (!text.empty() && text == settings().getString(DebugCodeKey, DefaultDebugCode)) {
        addChild(Mydebug::create());
    } else {
        addChild(JiaHaoYou::create(text));
    }
}

void HaoYouLayer::socketEventHandler(RecvPackage* reply) {
    switch (const int command = accept(reply)) {
    case replyTo(Command::FriendList):
        if (auto list = parse(reply, readFriendList)) {
            // The old entries go away here, so the rows must be rebuilt at once to match the new
            // indices.
            _friends = std::move(list->entries);
            setDatas();
            setYouQingNum(list->points);
        }
        break;
    case replyTo(Command::FriendAllGifts):
        if (const auto gifts = parse(reply, readAllGifts)) showAllGifts(*gifts);
        break;
    // The field is cleared by the reply and not on sending, so the words stay in place until the
    // server has answered.
    case replyTo(Command::Whisper): _root->get<TextField>(tag::WhisperField).setText(""); break;
    case replyTo(Command::Feedback): _root->get<TextField>(tag::FeedbackField).setText(""); break;
    default:
        // If the friend has left the list in the meantime, the reply is dropped.
        if (HaoYouData* subject = withId(_askedAbout)) handleReplyAbout(*subject, command, reply);
    }
}

void HaoYouLayer::handleReplyAbout(HaoYouData& subject, int command, RecvPackage* reply) {
    switch (command) {
    case replyTo(Command::FriendDelete):
        // The subject must be an element of _friends: its distance from the start is its index, so
        // the third entry gives 2. The reference is not to be used after this line.
        _friends.erase(_friends.begin() + (&subject - _friends.data()));
        setDatas();
        break;
    case replyTo(Command::FriendSendGift):
        if (const auto goodsId = parse(reply, &ReadBuffer::GetInt)) {
            routes::showToast(giftSentText(*goodsId));
            // Answering a friend's gift makes hers collectable (2 becomes 3), while a gift sent
            // first only becomes Sent (0 becomes 1).
            subject.gift = subject.gift == GiftState::CanSendBack ? GiftState::CanCollect : GiftState::Sent;
            // The row's button captured the old state by value, so a rebuild is needed for the
            // next tap to send the right request.
            setDatas();
        }
        break;
    case replyTo(Command::FriendCollectGift):
        if (const auto points = parse(reply, &ReadBuffer::GetInt)) {
            // The reply carries only the gain: with 120 points and a reply of 5 the total becomes
            // 125, held at the limit instead of overflowing.
            setYouQingNum(saturatingAdd(_points, *points));
            routes::showToast(pointsText(*points));
            subject.gift = GiftState::Collected;
            setDatas();
        }
        break;
    case replyTo(Command::PlayerFormation):
        if (const auto rival = parse(reply, readRivalFormation)) {
            // Kept so that the next press needs no request. This first showing takes the fight
            // value from the reply, later ones take it from the list entry.
            subject.formation = rival->zhen;
            showZhenXing(rival->zhen, subject.level, rival->fightValue);
        }
        break;
    }
}

void HaoYouLayer::showAllGifts(const AllGifts& gifts) {
    setYouQingNum(saturatingAdd(_points, gifts.points));
    routes::showToast(giftSentText(gifts.goodsId, fmt::format("*{}", gifts.count)) + "    " + pointsText(gifts.points));
    // The reply does not say whose gifts were sent or collected, so the states are fetched anew
    // with the whole list.
    sendBuddyListReq();
}

void HaoYouLayer::setYouQingNum(int points) {
    _points = points;
    _root->get<Text>(tag::Points).setNumber(points);
}

// Rebuilds all rows in the order of _friends, then selects the first entry, so a selection further
// down is not kept.
void HaoYouLayer::setDatas() {
    _root->get<Text>(tag::Count).setText(fmt::format("{}/{}", _friends.size(), MostFriends));
    _root->get<ListView>(tag::List).removeAllItems();
    for (const HaoYouData& entry : _friends) addRow(entry);
    selectHaoYou(0);
}

void HaoYouLayer::addRow(const HaoYouData& entry) {
    const Ref<Widget> row = layouts::load("scenes/quorvel_haoyou/quorvel_haoyou_3.ExportJson");
    cast::showHead(row->get<ImageView>(row_tag::Head), entry.iconCardId);
    row->get<Text>(row_tag::Name).setText(entry.name);
    row->get<Text>(row_tag::Level).setNumber(entry.level);
    row->onTap([this](Widget& tapped) { viewSelectCallback(tapped); });

    auto& gift = row->get<Button>(row_tag::Gift);
    // The id and state are copied, because the entry may be gone by the time the button is tapped.
    // Collecting is chosen for CanCollect alone.
    gift.onTap([this, roleId = entry.roleId, state = entry.gift](Widget&) {
        state == GiftState::CanCollect ? sendRiceiveGiftReq(roleId) : sendSendGiftReq(roleId);
    });
    gift.setVisible(entry.gift != GiftState::None);
    // Sent and Collected leave nothing to do, so their buttons stay visible as a notice but cannot
    // be pressed.
    gift.setEnabled(entry.gift != GiftState::Sent && entry.gift != GiftState::Collected);
    if (entry.gift == GiftState::Sent) gift.setTitle(lang::text(text_id::GiftIsSent));
    if (entry.gift == GiftState::CanCollect) gift.setTitle(lang::text(text_id::CollectGift));
    if (entry.gift == GiftState::Collected) gift.setTitle(lang::text(text_id::Claimed));
    _root->get<ListView>(tag::List).pushItem(row);
}

void HaoYouLayer::viewSelectCallback(Widget& row) {
    const int index = _root->get<ListView>(tag::List).indexOf(&row);
    // A row that is not in the list gives a negative index, and a second tap on the selected
    // friend would only redraw the same details.
    if (index < 0 || &_friends[index] == selected()) return;
    // The viewer still shows the formation of the friend selected before.
    if (_viewer) _viewer->close();
    selectHaoYou(index);
}

void HaoYouLayer::selectHaoYou(int index) {
    const auto& list = _root->get<ListView>(tag::List);
    // With an empty list there is no row 0, so the details and the selected id stay as they were.
    if (!list.item(index)) return;
    for (Widget* row : list.items()) row->get(row_tag::Mark).setVisible(row == list.item(index));

    const HaoYouData& chosen = _friends[index];
    // From here on selected() finds this entry, also after a new list if the friend is still in
    // it.
    _selectedId = chosen.roleId;
    Node& details = _root->get(tag::Details);
    details.setVisible(true);
    cast::showHead(details.get<ImageView>(tag::Head), chosen.iconCardId);
    details.get<Text>(tag::Name).setText(chosen.name);
    details.get<Text>(tag::FightValue).setNumber(chosen.fightValue);
    details.get<Text>(tag::Level).setNumber(chosen.level);
    details.get<Text>(tag::About).setText(chosen.about);
    // The contact has the feedback panel in place of whispers and cannot be deleted.
    layoutTemp(!chosen.isContact());
    setLiaoTianDatas(chosen.whispers);
}

void HaoYouLayer::layoutTemp(bool showWhispers) {
    _root->get(tag::Whispers).setVisible(showWhispers);
    _root->get(tag::Delete).setVisible(showWhispers);
    _root->get(tag::Feedback).setVisible(!showWhispers);
}

void HaoYouLayer::setLiaoTianDatas(const std::vector<game_data_chat>& lines) {
    auto& list = _root->get<ListView>(tag::WhisperList);
    list.removeAllItems();
    for (const game_data_chat& line : lines) {
        Widget* row = list.pushItem(layouts::load("scenes/quorvel_haoyou/quorvel_haoyou_4.ExportJson"));
        cast::showHead(row->get<ImageView>(whisper_tag::Head), line.iconCardId);
        row->get<Text>(whisper_tag::Name).setText(line.senderName);
        row->get<Text>(whisper_tag::Words).setText(line.text);
        row->get<Text>(whisper_tag::Time).setText(line.time);
        // A picture follows each line as a separator, so the list holds two items per whisper and
        // its indices do not match those of the lines.
        list.pushItem(ImageView::create("ui_lt12.png"));
    }
    // The newest whisper is at the bottom.
    list.jumpToPercent(100);
}

void HaoYouLayer::liaoTianUpdate() {
    FriendMgr& store = *FriendMgr::getInstance();
    if (!store.getUpdate()) return;
    // Marked as handled before anything else, so that the next poll does not add the same whisper
    // again.
    store.setAlReadyUpdate();
    HaoYouData* chosen = selected();
    if (!chosen) return;

    // The player's own whisper comes back from no listed friend, and belongs with the one it went to.
    const game_data_chat line = store.getChatData();
    HaoYouData* partner = withId(line.senderId);
    if (!partner) partner = chosen;
    // Appending keeps the oldest first. A whisper for another friend is only stored, and appears
    // once she is selected.
    partner->whispers.push_back(line);
    if (partner == chosen) setLiaoTianDatas(chosen->whispers);
}

void HaoYouLayer::showZhenXing(const Zhen& formation, int level, int fightValue) {
    // The viewer is made on first use and then reused for other friends.
    if (!_viewer) _viewer = addChild(ZhenXingLayer::create(), 0, tag::Viewer);
    if (const HaoYouData* chosen = selected()) _viewer->setOwnerName(chosen->name);
    _viewer->setZhenXing(formation, level, fightValue, false);
}
