/*
 * Applies the server's pushes to the shared game data and tells the rest of the game through
 * notifications and toasts. globalMessageCallback() pairs a reader with an apply function by
 * command. For such a pair, the reader takes the body apart without touching game data, and the
 * apply function runs only if the body was whole. The result decides whether the package stops
 * here or goes on to the dispatcher.
 */
#include "replies/RadioMgr.h"

#include "bridge/GameJniHelper.h"
#include "bridge/NativeMethods.h"
#include "data/PushStores.h"
#include "data/Text.h"
#include "data/serviceAllMsg.h"
#include "data/serviceMajor.h"
#include "engine/base/Events.h"
#include "engine/base/Log.h"
#include "net/Command.h"
#include "replies/Parse.h"

namespace text_id {
enum { WarHasBegun = 194, WarIsOver = 199 };
}

namespace {

struct Payment {
    int premium;
    int vip;
};

// Items in braces are evaluated from left to right, so the reads follow the order of the fields in
// the body. As arguments in parentheses they could run in any order.
game_data_upgrade readLevelUp(ReadBuffer& body) {
    return {body.GetInt(), body.GetInt(), body.GetBool(), body.GetInt(), body.GetInt()};
}

game_data_chat readChatLine(ReadBuffer& body) {
    return {body.GetChar(),   body.GetString(), body.GetInt(),   body.GetInt(),
            body.GetString(), body.GetString(), body.GetString()};
}

// Fills the same type as readChatLine() from a shorter body in another order, so each field is set
// by name.
game_data_chat readPrivateMessage(ReadBuffer& body) {
    game_data_chat line;
    line.senderId = body.GetString();
    line.senderName = body.GetString();
    line.iconCardId = body.GetInt();
    line.text = body.GetString();
    line.time = body.GetString();
    return line;
}

std::vector<game_data_notice> readAnnouncements(ReadBuffer& body) {
    // The row count is an argument, so it is read before readList() starts on the rows.
    return readList(body, body.GetChar(), [](ReadBuffer& row) {
        return game_data_notice{row.GetChar(), row.GetString()};
    });
}

// The skipped fields still take up four bytes each: without the first skip, vip would be read from
// the wrong place.
Payment readPayment(ReadBuffer& body) {
    const int premium = body.GetInt();
    body.Skip(sizeof(int32_t));
    const int vip = body.GetShort();
    body.Skip(sizeof(int32_t));
    return {premium, vip};
}

MajorInfo& player() { return *MajorInfo::getInstance(); }
allmsg& redDots() { return *serviceAllMsg::getInstance()->getAllMsg(); }

void onLevelUp(const game_data_upgrade& upgrade) {
    redDots()[allmsg::Formation] = upgrade.formationDot;
    UpGradeMgr::getInstance()->setUpGradeData(upgrade);
    GameJniHelper::countPlayerLevel(upgrade.level);
}

void onChatLine(const game_data_chat& line) { ChatMgr::getInstance()->push(line); }

void onPrivateMessage(const game_data_chat& line) { FriendMgr::getInstance()->setChatData(line); }

// Each list replaces the one before. An empty list empties the store, but still sets marqueeOpen.
void onAnnouncements(const std::vector<game_data_notice>& notices) {
    NoticeMgr& store = *NoticeMgr::getInstance();
    store.notices.clear();
    store.marqueeOpen = true;
    for (const game_data_notice& notice : notices) store.push(notice);
}

void onGuildMembership(int isMember) {
    // Any other value leaves the membership as it was.
    if (isMember == 0 || isMember == 1) player().inGuild = isMember;
}

void onMysteryShop(int seconds) {
    // The shop stays for an hour, so about that much time left means that it has just come. High VIPs always have it.
    constexpr int VisitSeconds = 3600, Leeway = 15, VipWithLastingShop = 7;
    player().mysteryShopSeconds = seconds;
    player().mysteryShopOpen = true;
    // From 3585 to 3615 seconds counts as just come, so 3600 does and 3500 does not. setUpdate()
    // is called in either case, with false for the rest and from VIP 7 up.
    const bool hasJustCome = seconds >= VisitSeconds - Leeway && seconds <= VisitSeconds + Leeway;
    SpaceShopMgr::getInstance()->setUpdate(hasJustCome && player().vip < VipWithLastingShop);
}

void onActivityRedDot(int kind) {
    constexpr allmsg::Flag Flags[] = {allmsg::DailyRecharge, allmsg::TotalRecharge, allmsg::LevelActivity,
                                      allmsg::LoginActivity};
    // Kinds count from 1: kind 3 takes Flags[2], LevelActivity. An unknown kind sets no flag,
    // though setAllMsg() still runs.
    if (kind >= 1 && kind <= std::ssize(Flags)) redDots()[Flags[kind - 1]] = true;
    serviceAllMsg::getInstance()->setAllMsg();
}

// The new values are stored before the post, so a listener that reads them finds them up to date.
void onPayment(const Payment& payment) {
    player().premium = payment.premium;
    player().vip = payment.vip;
    serviceMajor::getInstance()->setMajor();
    eng::notifications().post(PayResultNotification);
}

void announce(int textId, const char* name) {
    routes::showToast(lang::text(textId));
    eng::notifications().post(name);
}

}  // namespace

bool RadioMgr::globalMessageCallback(RecvPackage* package) {
    eng::log("RadioMgr::globalMessageCallback: %d", package->GetCommand());
    // `read` may also be a pointer to a ReadBuffer member, since parse() calls it through
    // std::invoke. When the body ends early, `apply` is left out, but the package still counts as
    // dealt with.
    const auto handle = [package](auto read, auto apply) {
        if (const auto value = parse(package, read)) apply(*value);
    };

    switch (static_cast<Push>(package->GetCommand())) {
    case Push::LevelUp: handle(readLevelUp, onLevelUp); break;
    case Push::ChatLine: handle(readChatLine, onChatLine); break;
    case Push::Announcements: handle(readAnnouncements, onAnnouncements); break;
    case Push::PrivateMessage: handle(readPrivateMessage, onPrivateMessage); break;
    case Push::GuildMembership: handle(&ReadBuffer::GetChar, onGuildMembership); break;
    case Push::GuildApplication:
        player().guildApplicationPending = true;
        eng::notifications().post(notification::GuildApplication);
        break;
    case Push::MysteryShop: handle(&ReadBuffer::GetInt, onMysteryShop); break;
    case Push::AllRedDots:
        // This reader gives nothing, so parse() returns a bool. It can be ignored, as checkWhole()
        // has told the player by then.
        parse(package, [](ReadBuffer& body) { serviceAllMsg::getInstance()->firstGetAllMsg(&body); });
        break;
    case Push::OneRedDot:
        parse(package, [](ReadBuffer& body) { serviceAllMsg::getInstance()->singleMsg(&body); });
        break;
    // Unlike the other pushes named here, this one also goes on to the dispatcher after its flag
    // is set.
    case Push::ActivityRedDot: handle(&ReadBuffer::GetChar, onActivityRedDot); return false;
    case Push::PaymentResult: handle(readPayment, onPayment); break;
    case Push::ServerFull: routes::showToast("Service is full..."); break;
    // The body is left unread here and goes to the listeners with the package.
    case Push::WarInfo: eng::notifications().post(notification::WarInfo, package); break;
    case Push::WarStart: announce(text_id::WarHasBegun, notification::WarStart); break;
    case Push::WarEnd: announce(text_id::WarIsOver, notification::WarEnd); break;
    // Replies to requests end up here too, and false lets them reach their handlers.
    default: return false;
    }
    return true;
}
