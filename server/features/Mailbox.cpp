// The mailbox. Friend requests are answered in Friends.cpp.
#include <fmt/format.h>

#include "server/core/Feature.h"
#include "server/model/Mail.h"
#include "server/model/Roster.h"
#include "server/model/Team.h"

namespace server {

namespace status {
// Lists, claims and marks the mails kept in a role's Mailbox state, and sends a new role her first
// two. Claiming and reading both find their mail through readMailId, which matches id and kind
// together. A claimed parcel leaves the mailbox, whereas a read mail stays with its flag set, and
// the red dot follows from those flags.
enum { NoSuchMail = 517 };
}

namespace {

enum Command { ListMails = 40, ClaimMail = 41, ReadMail = 43 };

// The format depends on the sender. A mail whose sender is a known role carries six facts about
// her, split by colons; otherwise it carries the gifts as id:count pairs split by commas, so five
// of item 10021 become "10021:5". Without gifts the text is empty.
std::string payloadOf(World& world, const Mail& mail) {
    if (auto sender = findRole(world, mail.senderId)) {
        const Profile& her = sender->profile();
        return fmt::format("{}:{}:{}:{}:{}:{}", sender->id(), her.avatar, her.level, her.vip,
                           teamOf(*sender).fightValue(), sender->state<Cards>().owned.size());
    }
    std::vector<std::string> entries;
    for (const Reward& gift : mail.gifts) {
        entries.push_back(
            fmt::format("{}:{}", gift.kind == Reward::Item ? gift.id : static_cast<int>(gift.kind), gift.count));
    }
    return fmt::format("{}", fmt::join(entries, ","));
}

void listMails(Call& call) {
    auto& mails = call.role.state<Mailbox>().mails;
    call.out.list8(mails | std::views::reverse, [&](const Mail& mail) {
        call.out.i32(mail.id).str(mail.title).i8(mail.kind).i8(mail.read).str(mail.summary);
        call.out.str(payloadOf(call.world, mail)).str(mail.body).str(timeText(mail.sentAt, "%Y-%m-%d %H:%M"));
    });
    // Notices count as read once they have been listed. This runs after the reply is written, so
    // the first listing still shows them as unread; other kinds keep their flag.
    for (Mail& mail : mails) mail.read |= mail.kind == Mail::Notice;
}

// The mail that a request names by id and kind; when there is none, refuses it and gives null.
Mail* readMailId(Call& call) {
    auto& mails = call.role.state<Mailbox>().mails;
    const auto found = std::ranges::find(mails, call.in.GetInt(), &Mail::id);
    const int kind = call.in.GetChar();
    // The pointer leads into the mailbox itself, so it must not be used after mails are added or
    // removed.
    if (found != mails.end() && found->kind == kind) return &*found;
    call.refuse(status::NoSuchMail);
    return nullptr;
}

void claimMail(Call& call) {
    const Mail* mail = readMailId(call);
    if (!mail || mail->kind != Mail::Parcel) return call.refuse(status::BadRequest);
    // The copy is needed because the erasure below invalidates what mail points to, while the
    // gifts are still to be granted. With the mail gone, a second claim finds nothing.
    const Mail parcel = *mail;
    std::erase_if(call.role.state<Mailbox>().mails, [&](const Mail& each) { return each.id == parcel.id; });
    call.role.grant(parcel.gifts);
    call.out.str("The gifts are yours.");
}

void readMail(Call& call) {
    if (Mail* mail = readMailId(call)) mail->read = true;
}

void sendWelcome(Role& role) {
    constexpr int SmallPotion = 10021;
    sendMail(role,
             {Mail::Letter, "A word before you set out", "Some advice, and a code",
              "Your heroines grow with every stage you clear, and with potions from your bag. Keep the sturdiest "
              "in the front row of your formation.\n\nTap your portrait in the hub and enter the gift code WELCOME."});
    sendMail(role, {Mail::Parcel,
                    "Welcome, Commander",
                    "Something for the road",
                    "The realm is glad of your help. Please accept these for your first journey.",
                    {{Reward::Premium, 100}, {Reward::Coins, 5000}, Reward::item(SmallPotion, 5)}});
}

const Feature mailbox("mailbox", [](Registry& on) {
    on.request(ListMails, listMails);
    on.request(ClaimMail, claimMail);
    on.request(ReadMail, readMail);
    on.newRole(sendWelcome);
    // One unread mail is enough for the dot. An empty mailbox shows none, since all_of holds for
    // an empty range.
    on.redDots(
        [](Role& role, RedDots& dots) { dots.mail = !std::ranges::all_of(role.state<Mailbox>().mails, &Mail::read); });
});

}  // namespace

}  // namespace server
