/*
 * Searches for a player as soon as it is entered and shows her only when the reply can be read.
 * The add button then sends the request, and its reply gives a toast and ends the layer. Other
 * outcomes end it as well, so a successful search is the one reply that leaves it open.
 */
#include "social/friends/JiaHaoYou.h"

#include "engine/base/Log.h"
#include "engine/widgets/Text.h"
#include "social/SocialLayer.h"
#include "ui/Layout.h"
#include "ui/cast/Cast.h"

using namespace eng;

namespace {
namespace tag {
enum { Head = 23, Name = 24, Level = 25, FightValue = 26, Heroines = 27, Add = 28, Close = 29 };
}
}  // namespace

JiaHaoYou::JiaHaoYou(std::string searchText) : _searchText(std::move(searchText)) { log("Begin jia hao you..."); }

void JiaHaoYou::onEnter() {
    RequestLayer::onEnter();
    sendRoleSearchReq(_searchText);
}

void JiaHaoYou::socketEventHandler(RecvPackage* reply) {
    switch (accept(reply)) {
    case replyTo(Command::FriendSearch):
        // Returning here skips the removal below; an unreadable result falls through to it.
        if (const auto found = parse(reply, readSearchResult)) return show(*found);
        break;
    case replyTo(Command::FriendAdd): routes::showToast(lang::text(text_id::FriendRequestSent)); break;
    }
    removeFromParent();
}

void JiaHaoYou::show(const HaoYouData& found) {
    // The id is copied, because the result lives only as long as the reply is being handled, while
    // the buttons are tapped later.
    const auto onButton = [this, roleId = found.roleId](Widget& button) {
        if (button.tag() == tag::Add) sendAddBuddyReq(roleId);
        if (button.tag() == tag::Close) removeFromParent();
    };
    Widget& root = ui::addLayout(*this, "scenes/quorvel_haoyou/quorvel_haoyou_2.ExportJson", onButton);
    cast::showHead(root.get<ImageView>(tag::Head), found.iconCardId);
    root.get<Text>(tag::Name).setText(found.name);
    root.get<Text>(tag::Level).setNumber(found.level);
    root.get<Text>(tag::FightValue).setNumber(found.fightValue);
    root.get<Text>(tag::Heroines).setNumber(found.heroineCount);
}
