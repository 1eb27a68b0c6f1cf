// Entering the game: login, role creation and reconnecting.
#include "server/core/Feature.h"
#include "server/model/Accounts.h"
#include "server/model/NewRoles.h"
#include "server/model/Roster.h"
#include "server/model/Team.h"

namespace server {

namespace {

enum Command { LogIn = 1, CreateRole = 2, RandomName = 3, Reconnect = 4 };

// The day of creation counts as day 0, so the flag in the role block is set on days 0 to 13 and
// clear from day 14.
constexpr int OpeningRewardDays = 14;

void writeRoleBlock(Writer& out, Role& role) {
    const Profile& own = role.profile();
    const Team team = teamOf(role);
    out.i32(own.guideStep).str(role.id()).str(own.name).i16(own.level).i16(own.vip).i8(own.sex).i16(own.avatar);
    out.i16(own.energy).i16(own.stamina).i32(own.exp).i32(role.nextLevelExp());
    out.i32(own.premium).i32(own.coins).i32(own.third);
    out.list8(team.members, [&](const Member& member) { out.i8(member.station).i32(member.level).i16(member.cardId); });
    out.i32(own.highestStage).i32(own.highestEliteStage).i32(team.fightValue());
    out.i8(own.guildId != 0).i8(World::today() - own.createdDay < OpeningRewardDays);
}

// The block is written last, so it includes what catchUp and the login hooks change in the role.
void enter(GuestCall& call, Role role) {
    call.sessionRoleId = role.id();
    role.catchUp();
    Feature::all().login.run(role);
    writeRoleBlock(call.out, role);
}

// Reads the account and the realm that it enters; null when either is refused.
Account* readEntry(GuestCall& call) {
    Account* account = readLogin(call.world, call.in);
    // Read even if the login failed. The account may be null at this point and must not be used
    // before the check of refused below.
    const int realmId = call.in.GetInt();
    const bool admits = std::ranges::any_of(realms(call.world), [&](const Realm& realm) {
        return realm.id == realmId && (realm.state == Realm::Open || realm.state == Realm::Busy);
    });
    if (!admits) call.refuse(status::RealmUnavailable);
    if (call.world.refused()) return nullptr;
    // Remembered for reconnect, which gets a token but no realm.
    account->lastRealmId = realmId;
    return account;
}

std::string addVeteran(World& world) {
    // The first veteran gets the plain name, and later ones get a free name instead.
    const std::string name = findRoleByName(world, "Veteran") ? freeName(world, world.generator()) : "Veteran";
    Role role = addRole(world);
    rename(role, name);
    setUpVeteran(role);
    return role.id();
}

void logIn(GuestCall& call) {
    Account* account = readEntry(call);
    if (!account) return;
    // A reference into the account, so assigning to it below saves the new role there. An empty id
    // means that the account has no role in this realm yet.
    std::string& roleId = account->roleIds[account->lastRealmId];
    // Only the veterans' realm supplies a ready-made role. In the others the answer is 0, and a
    // role has to come from createRole.
    if (roleId.empty() && account->lastRealmId == Realm::VeteransId) roleId = addVeteran(call.world);

    // Clears any role the session had before, so that a login without a role doesn't keep acting
    // as the old one.
    call.sessionRoleId.clear();
    call.out.i8(!roleId.empty());
    if (!roleId.empty()) enter(call, {call.world, roleId});
}

void createRole(GuestCall& call) {
    Account* account = readEntry(call);
    // The fields are read before the account is checked, in the order in which the client sends
    // them.
    const std::string name = call.in.GetString();
    const int sex = call.in.GetChar();
    const int avatar = call.in.GetShort();
    call.in.GetString();  // The publishing channel.
    if (!account) return;
    std::string& roleId = account->roleIds[account->lastRealmId];
    if (!roleId.empty()) return call.refuse(status::HasRoleAlready);

    Role role = addRole(call.world);
    if (!rename(role, name)) return;
    setUpNewRole(role);
    role.profile().sex = sex;
    // The avatar is the id of a card, accepted only if she owns that card. This has to follow
    // setUpNewRole, and an avatar she has no card for leaves the default in place.
    if (findCard(role, avatar)) role.profile().avatar = avatar;
    // Stored only once the name has been accepted. From here on logIn finds the role, and another
    // createRole in this realm is refused.
    roleId = role.id();
    enter(call, role);
}

void randomName(GuestCall& call) { call.out.str(freeName(call.world, call.world.generator())); }

// An account that is still choosing its role's name reconnects too, without a role.
void reconnect(GuestCall& call) {
    Account* account = call.world.state<Accounts>().withToken(call.in.GetString());
    if (!account) return call.refuse(status::NotLoggedIn);
    // Only ties the session to the role again: there is no catching up, no login hooks and no role
    // block, unlike in enter.
    call.sessionRoleId = account->roleIds[account->lastRealmId];
}

const Feature login("login", [](Registry& on) {
    on.guestRequest(LogIn, logIn);
    on.guestRequest(CreateRole, createRole);
    on.guestRequest(RandomName, randomName);
    on.guestRequest(Reconnect, reconnect);
});

}  // namespace

}  // namespace server
