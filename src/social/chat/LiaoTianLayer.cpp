/*
 * Shows the chat as two lists, one per channel, of which one is visible. onEnter() fills both from
 * the lines in ChatMgr, and update() then watches the store's flag and adds a new line to the list
 * of its channel, shown or not. Sending goes through the base's request, and the reply arrives in
 * socketEventHandler().
 */
#include "social/chat/LiaoTianLayer.h"

#include "data/ConstantsLoader.h"
#include "data/MajorInfo.h"
#include "data/sheets/PlayerRows.h"
#include "engine/base/Log.h"
#include "engine/widgets/Layouts.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextField.h"
#include "social/Portraits.h"
#include "social/friends/JiaHaoYou.h"
#include "ui/cast/Cast.h"
#include "ui/widgets/ScrollBar.h"

using namespace eng;

namespace {

namespace tag {
enum { Close = 4, List = 6, WorldTab = 7, GuildTab = 8, Field = 10, Send = 11, Empty = 12 };
enum { Head = 56, Name = 57, Words = 58, Time = 59, Sender = 60, VipFrame = 63 };
}  // namespace tag

Color chatColour(int vip) {
    const dic_data_vip* row = ConstantsLoader::vipConf(vip);
    const std::vector<int> parts = row ? sheet::numbers(row->chatColour, ',') : std::vector<int>();
    // Anything but three numbers falls back to white, as does a level without a row: "255,0,0"
    // gives red, "255,0" white.
    if (parts.size() != 3) return Color::White;
    return {static_cast<uint8_t>(parts[0]), static_cast<uint8_t>(parts[1]), static_cast<uint8_t>(parts[2])};
}

const std::vector<game_data_chat>& linesOf(enum_chattype channel) {
    const ChatMgr& store = *ChatMgr::getInstance();
    return channel == enum_chattype::Guild ? store.guildLines : store.worldLines;
}

}  // namespace

void LiaoTianLayer::onEnter() {
    SocialLayer::onEnter();
    loadLayout("scenes/quorvel_liaotian/quorvel_liaotian_1.ExportJson", true);
    auto& world = _root->get<ListView>(tag::List);
    // The guild list is a copy of the world list, taken while that is still empty, so both start
    // without rows. Both must be in _lists before setMsgData() looks them up.
    _lists = {{enum_chattype::World, &world}, {enum_chattype::Guild, _root->addChild(world.clone<ListView>())}};
    for (const auto& [channel, list] : _lists) {
        addChild(ScrollBar::create(list));
        for (const game_data_chat& line : linesOf(channel)) setMsgData(line, channel);
    }
    _root->get<Widget>(tag::GuildTab).setBright(MajorInfo::getInstance()->inGuild);
    // Comes after the filling: it clears the store's flag and notes its count, so that update()
    // does not add a line already listed.
    showChannel(enum_chattype::World);
    scheduleUpdate();
}

void LiaoTianLayer::update(float) {
    ChatMgr& store = *ChatMgr::getInstance();
    if (!store.getUpdate()) return;
    store.setAlReadyUpdate();
    const auto channel = static_cast<enum_chattype>(store.lastChannel);
    // A line of some other channel raises the flag too, without adding to either list.
    if (std::exchange(_linesSeen, store.linesStored) != store.linesStored) setMsgData(linesOf(channel).back(), channel);
}

void LiaoTianLayer::buttonCallback(Widget& button) {
    switch (button.tag()) {
    case tag::Close: close(); break;
    case tag::WorldTab: showChannel(enum_chattype::World); break;
    case tag::GuildTab:
        // Without a guild the tab is dim, and a tap on it is ignored.
        if (MajorInfo::getInstance()->inGuild) showChannel(enum_chattype::Guild);
        break;
    case tag::Send:
        if (const auto text = written(tag::Field)) sendMessage(*text);
        break;
    }
}

void LiaoTianLayer::socketEventHandler(RecvPackage* reply) {
    // The field is emptied only when the chat request has been answered, so until then the player
    // keeps what she typed.
    if (accept(reply) == replyTo(Command::Chat)) _root->get<TextField>(tag::Field).setText("");
}

void LiaoTianLayer::showChannel(enum_chattype channel) {
    _channel = channel;
    for (const auto& [each, list] : _lists) list->setVisible(each == channel);
    _root->get<Widget>(tag::WorldTab).setFocused(channel == enum_chattype::World);
    _root->get<Widget>(tag::GuildTab).setFocused(channel == enum_chattype::Guild);
    ChatMgr::getInstance()->setAlReadyUpdate();
    _linesSeen = ChatMgr::getInstance()->linesStored;
    showWhetherEmpty();
}

// Judges the channel on show, even when a line has just gone to the other one.
void LiaoTianLayer::showWhetherEmpty() { _root->get(tag::Empty).setVisible(_lists.at(_channel)->items().empty()); }

void LiaoTianLayer::setMsgData(const game_data_chat& line, enum_chattype channel) {
    ListView& list = *_lists.at(channel);
    // Each line adds two items, the row and a spacer below it, so the item count is not the number
    // of lines.
    Widget* row = list.pushItem(layouts::load("scenes/quorvel_liaotian/quorvel_liaotian_2.ExportJson"));
    cast::showHead(row->get<ImageView>(tag::Head), line.iconCardId);
    portrait::showVipFrame(row->get<ImageView>(tag::VipFrame), line.vip);
    row->get<Text>(tag::Name).setText(line.senderName);
    row->get<Text>(tag::Words).setText(line.text);
    row->get<Text>(tag::Words).setColor(chatColour(line.vip));
    row->get<Text>(tag::Time).setText(line.time);
    // The id is copied, since the tap comes long after this call and the line belongs to the
    // store.
    row->get<Widget>(tag::Sender).onTap([this, senderId = line.senderId](Widget&) { messageCallback(senderId); });

    const Ref<ImageView> spacer = ImageView::create("ui_lt12.png");
    // Stretched to the list's width, with the picture's own height as the gap.
    spacer->setSize({list.width(), spacer->height()});
    list.pushItem(spacer);
    // Keeps the newest line in view.
    list.jumpToPercent(100);
    showWhetherEmpty();
}

void LiaoTianLayer::messageCallback(const std::string& senderId) {
    log("Message call back : %s", senderId.c_str());
    // A tap on the player's own line opens nothing.
    if (senderId != MajorInfo::getInstance()->roleId) addChild(JiaHaoYou::create(senderId));
}
