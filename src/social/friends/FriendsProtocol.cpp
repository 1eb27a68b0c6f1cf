/*
 * Turns the friend replies into the structures the screens use, taking fields strictly in the
 * order they lie in the buffer. The list reply holds the service contact, then the friends, then
 * the points; the friends are sorted before the contact goes in front of them. Moving, adding or
 * dropping one read shifts all that follow it.
 */
#include "social/friends/FriendsProtocol.h"

#include <algorithm>

namespace {

game_data_chat readWhisper(ReadBuffer& in) {
    game_data_chat line;
    line.senderName = in.GetString();
    line.iconCardId = in.GetInt();
    line.text = in.GetString();
    line.time = in.GetString();
    return line;
}

HaoYouData readContact(ReadBuffer& in) {
    // With no gift state the contact gets no gift button, and its formation is filled from this
    // reply, so it need not be asked for later.
    HaoYouData contact{.roleId = HaoYouData::ContactId, .gift = GiftState::None, .formation = emptyZhen()};
    contact.name = in.GetString();
    contact.iconCardId = in.GetInt();
    contact.level = in.GetShort();
    contact.vip = in.GetChar();
    contact.fightValue = in.GetInt();
    contact.about = in.GetString();
    readCardEntries(in, in.GetChar(), *contact.formation);
    return contact;
}

HaoYouData readFriend(ReadBuffer& in) {
    // Braced initialisers run left to right, so the member order of HaoYouData is also the order
    // of reading here.
    HaoYouData entry{.roleId = in.GetString(),
                     .iconCardId = in.GetInt(),
                     .name = in.GetString(),
                     .level = in.GetShort(),
                     .fightValue = in.GetInt(),
                     .vip = in.GetChar(),
                     .rankKey = in.GetInt(),
                     .about = in.GetString(),
                     .online = in.GetBool(),
                     .gift = static_cast<GiftState>(in.GetChar())};
    entry.whispers = readList(in, in.GetChar(), readWhisper);
    // Puts the oldest first, so that a new whisper can simply be appended.
    std::ranges::reverse(entry.whispers);
    return entry;
}

}  // namespace

bool sorthaoyou(const HaoYouData& a, const HaoYouData& b) {
    // Greater comes first: online before offline, then the higher rankKey, with roleId settling
    // ties.
    return std::tie(a.online, a.rankKey, a.roleId) > std::tie(b.online, b.rankKey, b.roleId);
}

FriendList readFriendList(ReadBuffer& body) {
    const HaoYouData contact = readContact(body);
    FriendList list{readList(body, body.GetShort(), readFriend), body.GetInt()};
    std::ranges::sort(list.entries, sorthaoyou);
    // Inserted after sorting, so an online friend with a high rankKey cannot get above it.
    list.entries.insert(list.entries.begin(), contact);
    return list;
}

HaoYouData readSearchResult(ReadBuffer& body) {
    HaoYouData found;
    found.roleId = body.GetString();
    found.name = body.GetString();
    found.level = body.GetShort();
    found.fightValue = body.GetInt();
    found.iconCardId = body.GetInt();
    found.heroineCount = body.GetInt();
    return found;
}

AllGifts readAllGifts(ReadBuffer& body) {
    AllGifts gifts{body.GetInt()};
    // The count is in the reply only when there are goods; reading it regardless would swallow the
    // points.
    if (gifts.goodsId != 0) gifts.count = body.GetInt();
    gifts.points = body.GetInt();
    return gifts;
}
