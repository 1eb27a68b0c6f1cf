/*
 * Fetches the ranking on entering and turns each entry into a tappable row. A tap asks for that
 * player's formation, and the reply opens a viewer over the list, from which a friend request can
 * be sent. The index of a row ties everything together: it is the place in _rows, the offset of
 * the tag and the rank less one.
 */
#include "social/ranking/paihangLayer.h"

#include "engine/widgets/Layouts.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"

using namespace eng;

namespace {

namespace tag {
enum {
    List = 19,
    Close = 21,
    Value = 26,
    Level = 27,
    Name = 28,
    RankPlate = 30,
    Rank = 31,
    FirstMedal = 33,
    FirstRow = 9000
};
}

constexpr int Medals = 3;

std::vector<paihangLayer::mData> readRanking(ReadBuffer& body) {
    return readList(body, body.GetShort(), [](ReadBuffer& in) {
        // The braces make the reads run in the order of the struct's fields.
        return paihangLayer::mData{in.GetString(), in.GetShort(), in.GetString(), in.GetInt()};
    });
}

}  // namespace

bool paihangLayer::init() {
    if (!SocialLayer::init()) return false;
    loadLayout("scenes/quorvel_paihang/quorvel_paihang_1.ExportJson", false);
    return true;
}

void paihangLayer::onEnter() {
    SocialLayer::onEnter();
    sendGetList();
}

void paihangLayer::buttonCallback(Widget& button) {
    if (button.tag() == tag::Close) close();
}

void paihangLayer::socketEventHandler(RecvPackage* reply) {
    switch (accept(reply)) {
    case replyTo(Command::Ranking): setBufferData(reply); break;
    case replyTo(Command::PlayerFormation):
        if (const auto rival = parse(reply, readRivalFormation)) showFormation(*rival);
        break;
    case replyTo(Command::FriendAdd):
        routes::showToast(lang::text(text_id::FriendRequestSent));
        if (_viewer) _viewer->hideAddFirendBtn();
        break;
    }
}

void paihangLayer::setBufferData(RecvPackage* reply) {
    const auto rows = parse(reply, readRanking);
    // An unreadable reply adds no rows.
    if (!rows) return;
    for (const mData& entry : *rows) {
        // The size before the push is the new entry's index, so entries of a further reply
        // continue the ranks.
        createInfo(static_cast<int>(_rows.size()), entry);
        _rows.push_back(entry);
    }
}

void paihangLayer::createInfo(int index, const mData& entry) {
    const Ref<Widget> row = layouts::load("scenes/quorvel_paihang/quorvel_paihang_2.ExportJson");
    row->setTag(tag::FirstRow + index);
    row->onTap([this, index](Widget&) { openWindows(index); });
    row->get<Text>(tag::Name).setText(entry.name);
    row->get<Text>(tag::Level).setNumber(entry.level);
    row->get<Text>(tag::Value).setNumber(entry.value);
    row->get<Text>(tag::Rank).setNumber(index + 1);
    // The first three show a medal in place of the plate and number: index 0 uses tag 33, index 2
    // tag 35.
    if (index < Medals) {
        row->get(tag::RankPlate).setVisible(false);
        row->get(tag::Rank).setVisible(false);
        row->get(tag::FirstMedal + index).setVisible(true);
    }
    _root->get<ListView>(tag::List).pushItem(row);
}

void paihangLayer::openWindows(int index) {
    // Copied because showFormation needs the name and level, which it takes from here and not from
    // the reply.
    _viewed = _rows[index];
    sendArenaRivalInfo(_viewed.roleId);
}

void paihangLayer::showFormation(const RivalFormation& rival) {
    // The viewer is made once and refilled for later players.
    if (!_viewer) {
        _viewer = addChild(ZhenXingLayer::create(), 100);
        _viewer->setPosition({215, 0});
        // Reads _viewed when called, so one callback serves whichever player was tapped last.
        _viewer->setOverFun([this] { addFirend(); });
    }
    _viewer->setOwnerName(_viewed.name);
    _viewer->setZhenXing(rival.zhen, _viewed.level, rival.fightValue, true);
}
