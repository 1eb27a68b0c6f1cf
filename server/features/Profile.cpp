// The profile: nickname, avatar, gift codes and invitations.
#include <fmt/format.h>

#include "server/core/Feature.h"
#include "server/model/Cards.h"
#include "server/model/Mail.h"
#include "server/model/Roster.h"

namespace server {

namespace status {
// Handles the requests of a player's profile page and keeps the state behind gift codes and
// invitations in Codes. Gifts and invitation rewards are not granted here but travel as parcels
// through sendMail. An invitation code is the prefix followed by the inviter's role id, so no
// table of codes is kept. Binding one writes to both roles: the invitee remembers her inviter, and
// the inviter gains an entry for the invitee.
enum { UnknownCode = 518, BoundAlready = 519 };
}

namespace {

enum Command {
    ChangeNickname = 5,
    ChangeAvatar = 7,
    RedeemCode = 17,
    ShowInvitations = 683,
    BindCode = 684,
    OpenInvitations = 685
};

constexpr int NicknamePrice = 100;
constexpr int InviterReward = 50, InviteeReward = 100;
constexpr std::string_view InvitationPrefix = "KV-";

struct Codes {
    static constexpr const char* Key = "codes";

    std::set<std::string> redeemed;
    // Empty until a code is bound. bindCode relies on that to let a role bind once.
    std::string inviterId;
    std::map<std::string, int> levelByInviteeName;  // As they were when they bound the code.

    void fields(Archive& a) { a(redeemed, inviterId, levelByInviteeName); }
};

void changeNickname(Call& call) {
    if (rename(call.role, call.in.GetString())) call.role.pay({Reward::Premium, NicknamePrice});
}

void changeAvatar(Call& call) {
    const int cardId = call.in.GetShort();
    const auto* row = call.world.row<dic_data_soldier>(cardId);
    const Card* card = findCard(call.role, cardId);
    // A card she does not own counts as rank 0, so an avatar whose avatarRank is 0 is open to
    // everyone. The test of row has to come first, because the rest reads through it.
    if (!row || (card ? card->rank : 0) < row->avatarRank) return call.refuse(status::BadRequest);
    call.role.profile().avatar = cardId;
}

void redeemCode(Call& call) {
    constexpr int MediumPotion = 10022, StaminaCake = 10031;
    static const std::map<std::string, std::vector<Reward>> Gifts = {
        {"WELCOME", {{Reward::Premium, 200}, Reward::item(StaminaCake, 2)}},
        {"HEROINES", {{Reward::Coins, 20000}, Reward::item(MediumPotion, 5)}},
    };
    std::string code = call.in.GetString();
    // Codes are matched in capitals, so "welcome" works as well. The inner cast matters: toupper
    // is undefined for negative values, which a plain char may hold.
    for (char& letter : code) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    if (!Gifts.contains(code)) return call.refuse(status::UnknownCode);
    // The insertion is both the test and the record: it fails if the role has used the code
    // before. Unknown codes are turned away above and so never enter the set.
    if (!call.role.state<Codes>().redeemed.insert(code).second) return call.refuse(status::AlreadyClaimed);
    sendMail(call.role,
             {Mail::Parcel, "Your gift", "For the code " + code, "Here is what your code was worth.", Gifts.at(code)});
}

void writeCodes(Call& call) {
    const auto codeOf = [](const std::string& roleId) {
        // No inviter gives an empty text and not a bare prefix; role id "42" gives "KV-42".
        return roleId.empty() ? "" : std::string(InvitationPrefix) + roleId;
    };
    call.out.str(codeOf(call.role.id())).str(codeOf(call.role.state<Codes>().inviterId));
}

void showInvitations(Call& call) {
    const auto& invitees = call.role.state<Codes>().levelByInviteeName;
    writeCodes(call);
    call.out.list8(invitees, [&](const auto& invitee) {
        call.out.str(invitee.first).str(fmt::format("level {}", invitee.second)).i32(InviterReward);
    });
    call.out.i32(static_cast<int>(invitees.size()));
}

// Rewards the inviter alone; the invitee's parcel is left to bindCode. The veteran's setup also
// comes through here, so her invited bot gets no parcel. Both roles change although they are
// passed as const, since a const Role still gives out changeable state.
void recordInvitation(const Role& inviter, const Role& invitee) {
    const std::string& name = invitee.profile().name;
    invitee.state<Codes>().inviterId = inviter.id();
    inviter.state<Codes>().levelByInviteeName[name] = invitee.profile().level;
    sendMail(inviter, {Mail::Parcel,
                       name + " took up your invitation",
                       "Your reward",
                       "Thank you for bringing a friend.",
                       {{Reward::Premium, InviterReward}}});
}

void bindCode(Call& call) {
    const std::string code = call.in.GetString();
    if (!call.role.state<Codes>().inviterId.empty()) return call.refuse(status::BoundAlready);
    // Cuts the prefix off and looks up the rest as a role id, so "KV-42" finds role "42". Unlike
    // gift codes, these are not put into capitals first.
    const auto inviter =
        code.starts_with(InvitationPrefix) ? findRole(call.world, code.substr(InvitationPrefix.size())) : std::nullopt;
    // Her own code is refused like an unknown one, so nobody can be her own inviter.
    if (!inviter || inviter->id() == call.role.id()) return call.refuse(status::UnknownCode);
    recordInvitation(*inviter, call.role);
    sendMail(call.role, {Mail::Parcel,
                         "A gift for the invited",
                         "From " + inviter->profile().name,
                         "Welcome aboard!",
                         {{Reward::Premium, InviteeReward}}});
    // Has to follow recordInvitation, so that the reply already shows the new inviter's code.
    writeCodes(call);
}

void invite(Role& newcomer) {
    // The world must have at least one bot, as back() has no meaning on an empty list. The Role is
    // copied because the list is a temporary.
    const Role host = bots(newcomer.world()).back();
    sendMail(newcomer, {Mail::Notice, host.profile().name + " invites you", "An invitation code",
                        fmt::format("Enter my code {}{} under Invitations in your profile, and we both get Diamonds.",
                                    InvitationPrefix, host.id())});
}

const Feature profile("profile", [](Registry& on) {
    on.request(ChangeNickname, changeNickname);
    on.request(ChangeAvatar, changeAvatar);
    on.request(RedeemCode, redeemCode);
    on.request(ShowInvitations, showInvitations);
    on.request(BindCode, bindCode);
    // The handler does nothing, but registering it gives the command a place among the known
    // requests.
    on.request(OpenInvitations, [](Call&) {});
    on.newRole(invite);
    on.veteran([](Role& role) { recordInvitation(role, bots(role.world()).front()); });
});

}  // namespace

}  // namespace server
