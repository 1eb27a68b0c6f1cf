// Friends, their daily gifts and their whispers. A bot accepts every request, and sends her gift every day.
#include <fmt/format.h>

#include "server/model/Mail.h"
#include "server/model/Roster.h"
#include "server/model/Talk.h"
#include "server/model/Team.h"

namespace server {

namespace status {
// Keeps friendships, daily gifts, whispers and friend requests between roles. A friendship is an
// entry in both roles' Friends, so befriend, removeFriend and say work on the two sides together.
// Gifts are kept per day: the sender notes whom she has sent to, and the receiver's view is worked
// out from the sender's record by giftState. Requests to players travel as mail until they are
// answered, while a bot becomes a friend at once.
enum {
    NobodyFound = 510,
    FriendsAlready = 511,
    TooManyFriends = 512,
    NotAFriend = 513,
    NotOneself = 514,
    NoRequest = 517
};
}

namespace {

enum Command {
    SendFeedback = 14,
    ListFriends = 510,
    FindPlayer = 511,
    AskFriend = 512,
    AnswerRequest = 513,
    RemoveFriend = 514,
    SendGift = 515,
    CollectGift = 516,
    ExchangeAllGifts = 517,
    Whisper = 518,
};
// Sent to the client as numbers, so the order counts.
enum GiftState { CanSend, Sent, CanSendBack, CanCollect, Collected };

constexpr size_t MostFriends = 29;  // The service contact takes the thirtieth place.
constexpr size_t WhispersKept = 10;
constexpr int HonourPerGift = 10;
constexpr int AllGiftsVip = 9;
constexpr int FoundGoods = 10021, FindPercent = 25;

// Holds the speaker's name and avatar as they were when the line was said; a later change of
// either does not alter it.
struct Line {
    std::string name;
    int avatar = 0;
    std::string words;
    std::string time;

    void fields(Archive& a) { a(name, avatar, words, time); }
};

struct Friends {
    static constexpr const char* Key = "friends";

    // The keys are the list of friends, so an entry with no lines still means a friendship.
    std::map<std::string, std::vector<Line>> whispersById;  // An entry for each friend.

    void fields(Archive& a) { a(whispersById); }
};

struct Gifts {
    static constexpr const char* Key = "friend gifts";

    // What others have sent to this role is not stored here; it is looked up in their sentTo.
    std::set<std::string> sentTo;
    std::set<std::string> collectedFrom;

    void fields(Archive& a) { a(sentTo, collectedFrom); }
};

// Gives the stored map itself, not a copy, even for a const Role, and callers change it through
// this.
auto& friendsOf(const Role& role) { return role.state<Friends>().whispersById; }

// Builds the list up front, so that callers go through roles rather than through the stored map.
std::vector<Role> friendRoles(const Role& role) {
    std::vector<Role> roles;
    for (const auto& [id, whispers] : friendsOf(role)) roles.emplace_back(role.world(), id);
    return roles;
}

// The friend that a request names; when she is none, refuses it.
std::optional<Role> readFriend(Call& call) {
    const std::string id = call.in.GetString();
    if (friendsOf(call.role).contains(id)) return Role(call.world, id);
    call.refuse(status::NotAFriend);
    return std::nullopt;
}

void befriend(const Role& one, const Role& other) {
    // The fuller of the two lists decides: with 29 friends on one side and 3 on the other, the
    // request is refused.
    if (std::max(friendsOf(one).size(), friendsOf(other).size()) >= MostFriends)
        one.world().refuse(status::TooManyFriends);
    // Indexing creates an empty entry, and leaves the whispers of an existing one untouched.
    friendsOf(one)[other.id()];
    friendsOf(other)[one.id()];
}

GiftState giftState(const Role& own, const Role& other) {
    const Gifts& gifts = own.daily<Gifts>();
    const bool sent = gifts.sentTo.contains(other.id());
    // A bot counts as having sent without any record of it.
    const bool received = other.profile().isBot || other.daily<Gifts>().sentTo.contains(own.id());
    if (gifts.collectedFrom.contains(other.id())) return Collected;
    // A gift can be collected after one has been sent in return: received alone gives CanSendBack,
    // received and sent gives CanCollect. Collected was ruled out above, as both conditions still
    // hold then.
    return received ? (sent ? CanCollect : CanSendBack) : (sent ? Sent : CanSend);
}

void writeContact(Call& call) {
    // The service contact borrows avatar, level and team from the last bot, so there must be at
    // least one.
    Role model = bots(call.world).back();
    const Team team = teamOf(model);
    call.out.str("Game Master").i32(model.profile().avatar).i16(model.profile().level).i8(0).i32(team.fightValue());
    call.out.str("Reads every piece of feedback.");
    call.out.list8(team.members, [&](const Member& member) { call.out.i32(member.cardId).i8(member.station); });
}

void listFriends(Call& call) {
    writeContact(call);
    call.out.list16(friendRoles(call.role), [&](Role other) {
        const Profile& her = other.profile();
        const int fightValue = teamOf(other).fightValue();
        // Bots have no connection of their own to go by, so they are shown as online.
        const bool online = her.isBot || other.isOnline();
        call.out.str(other.id())
            .i32(her.avatar)
            .str(her.name)
            .i16(her.level)
            .i32(fightValue)
            .i8(her.vip)
            .i32(fightValue);
        call.out.str(online ? "Online" : "Away").i8(online).i8(giftState(call.role, other));
        // Lines are stored oldest first and sent newest first.
        call.out.list8(friendsOf(call.role)[other.id()] | std::views::reverse, [&](const Line& line) {
            call.out.str(line.name).i32(line.avatar).str(line.words).str(line.time);
        });
    });
    call.out.i32(call.role.profile().third);
}

// An empty search suggests somebody.
void findPlayer(Call& call) {
    const std::string text = call.in.GetString();
    std::optional<Role> found = findRoleByName(call.world, text);
    // The name is tried first, then the text is taken as an id.
    if (!found) found = findRole(call.world, text);
    // Replaces whatever the two searches found for an empty text with a random bot who is not yet
    // a friend.
    if (text.empty()) {
        std::vector<Role> strangers = bots(call.world);
        std::erase_if(strangers, [&](const Role& bot) { return friendsOf(call.role).contains(bot.id()); });
        found = call.world.pick(strangers);
    }
    if (!found) return call.refuse(status::NobodyFound);
    const Profile& her = found->profile();
    call.out.str(found->id()).str(her.name).i16(her.level).i32(teamOf(*found).fightValue()).i32(her.avatar);
    call.out.i32(static_cast<int>(found->state<Cards>().owned.size()));
}

void sendRequest(const Role& from, const Role& to) {
    const auto& mails = to.state<Mailbox>().mails;
    // Any mail from the same sender that is still in the box stops a new one, so repeated asking
    // does not pile up requests.
    if (std::ranges::find(mails, from.id(), &Mail::senderId) != mails.end()) return;
    const std::string& name = from.profile().name;
    sendMail(to, {Mail::FriendRequest,
                  fmt::format("{} wants to be friends", name),
                  "A friend request",
                  fmt::format("{} would like to exchange gifts and whispers with you.", name),
                  {},
                  from.id()});
}

void askFriend(Call& call) {
    const auto other = findRole(call.world, call.in.GetString());
    if (!other) return call.refuse(status::NobodyFound);
    if (other->id() == call.role.id()) return call.refuse(status::NotOneself);
    if (friendsOf(call.role).contains(other->id())) return call.refuse(status::FriendsAlready);
    // A player has to agree first, so the friendship waits for answerRequest. The lines below are
    // for bots, who accept at once.
    if (!other->profile().isBot) return sendRequest(call.role, *other);

    befriend(call.role, *other);
    sendMail(call.role, {Mail::Notice, fmt::format("{} is your friend now", other->profile().name),
                         "Your request was accepted", "Send her a gift every day, and collect hers for Honour."});
}

void answerRequest(Call& call) {
    auto& mails = call.role.state<Mailbox>().mails;
    const auto request = std::ranges::find(mails, call.in.GetInt(), &Mail::id);
    // Read before the check, so that the whole request has been taken in whichever way it ends.
    const bool accepts = call.in.GetBool();
    if (request == mails.end() || request->kind != Mail::FriendRequest) return call.refuse(status::NoRequest);
    // Has to come before the erase, which makes the iterator and its senderId invalid. A declined
    // request is just deleted.
    if (accepts) befriend(call.role, Role(call.world, request->senderId));
    mails.erase(request);
}

void removeFriend(Call& call) {
    const auto other = readFriend(call);
    if (!other) return;
    // The whispers go with the entries, on both sides.
    friendsOf(call.role).erase(other->id());
    friendsOf(*other).erase(call.role.id());
}

// Whether the sender finds something on the way.
bool give(Role& from, const Role& to) {
    // The insertion is also the test: a second gift to the same friend on one day inserts nothing,
    // so it brings neither a deed nor another chance of a find.
    if (!from.daily<Gifts>().sentTo.insert(to.id()).second) return false;
    from.did(Deed::SendFriendGift);
    const bool finds = from.world().chance(FindPercent);
    if (finds) from.grant(Reward::item(FoundGoods));
    return finds;
}

// The honour that it brings.
int collect(Role& own, const Role& from) {
    // Covers three reasons for getting nothing: no gift has come, none was sent in return, or it
    // was collected already.
    if (giftState(own, from) != CanCollect) return 0;
    own.daily<Gifts>().collectedFrom.insert(from.id());
    own.grant({Reward::Third, HonourPerGift});
    return HonourPerGift;
}

void sendGift(Call& call) {
    const auto other = readFriend(call);
    // Checked here because give returns false both for a repeated gift and for one without a find.
    if (!other || call.role.daily<Gifts>().sentTo.contains(other->id())) return call.refuse(status::NoAttemptsLeft);
    call.out.i32(give(call.role, *other) ? FoundGoods : 0);
}

void collectGift(Call& call) {
    const auto other = readFriend(call);
    const int honour = other ? collect(call.role, *other) : 0;
    if (honour == 0) return call.refuse(status::AlreadyClaimed);
    call.out.i32(honour);
}

void exchangeAllGifts(Call& call) {
    if (call.role.profile().vip < AllGiftsVip) return call.refuse(status::FeatureLocked);
    int found = 0, honour = 0;
    for (const Role& other : friendRoles(call.role)) {
        // Giving must come before collecting, because collect asks for a gift sent in return.
        // Among three bots not yet served today, this one pass sends three gifts and brings 30
        // honour.
        found += give(call.role, other);
        honour += collect(call.role, other);
    }
    call.out.i32(found > 0 ? FoundGoods : 0);
    // The count follows only when something was found; after a 0 the next number is the honour.
    if (found > 0) call.out.i32(found);
    call.out.i32(honour);
}

// Both keep the line and both are sent it.
void say(const Role& from, const Role& to, const std::string& words) {
    const Line line{from.profile().name, from.profile().avatar, words, lineTime()};
    // Goes round twice, once for each side, with the two roles exchanged. The message names the
    // speaker both times, so she gets her own line back as well.
    for (const auto& [keeper, partner] : {std::pair(from, to), std::pair(to, from)}) {
        auto& lines = friendsOf(keeper)[partner.id()];
        // Makes room before adding: with 10 lines stored the oldest goes, and the new one brings
        // the number back to 10.
        if (lines.size() >= WhispersKept) lines.erase(lines.begin());
        lines.push_back(line);
        keeper.push(push::PrivateMessage,
                    Writer().str(from.id()).str(line.name).i32(line.avatar).str(words).str(line.time),
                    PendingPush::AfterReply);
    }
}

void whisper(Call& call) {
    const auto other = readFriend(call);
    const std::string words = readWords(call);
    if (!other) return;
    say(call.role, *other, words);
    // Comes after the player's own line, so the answer stands behind it in both lists.
    if (other->profile().isBot) say(*other, call.role, botAnswer(call.world));
}

void sendFeedback(Call& call) {
    // The text is returned to the player in a letter and is not stored anywhere else here.
    sendMail(call.role,
             {Mail::Letter, "Thank you for your feedback", "From the Game Master",
              "You wrote:\n" + readWords(call) + "\n\nThis is a practice server, so it has gone no further."});
}

void meetBots(Role& veteran) {
    const std::vector<Role> all = bots(veteran.world());
    // Needs at least 46 bots, since 45 is used as an index. The veteran starts with four friends
    // and, from the next line, two requests to answer.
    for (const size_t index : {20, 30, 38, 45}) befriend(veteran, all[index]);
    for (const size_t index : {25, 35}) sendRequest(all[index], veteran);
}

void markGifts(Role& role, RedDots& dots) {
    dots.friends = std::ranges::any_of(friendRoles(role), [&](const Role& other) {
        const GiftState state = giftState(role, other);
        // These are the two states with a gift that has arrived and is not yet collected. For a
        // bot that is so each day until her gift is taken.
        return state == CanSendBack || state == CanCollect;
    });
}

const Feature friends("friends", [](Registry& on) {
    on.request(ListFriends, listFriends);
    on.request(FindPlayer, findPlayer);
    on.request(AskFriend, askFriend);
    on.request(AnswerRequest, answerRequest);
    on.request(RemoveFriend, removeFriend);
    on.request(SendGift, sendGift);
    on.request(CollectGift, collectGift);
    on.request(ExchangeAllGifts, exchangeAllGifts);
    on.request(Whisper, whisper);
    on.request(SendFeedback, sendFeedback);
    on.veteran(meetBots);
    on.redDots(markGifts);
});

}  // namespace

}  // namespace server
