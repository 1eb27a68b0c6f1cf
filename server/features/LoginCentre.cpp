// The game's own accounts.
#include "base/StrUtils.h"
#include "server/core/Feature.h"
#include "server/model/Accounts.h"

namespace server {

namespace {

// Serves account requests through handlers that are registered by command number at the end. A
// handler takes its fields from call.in in the order the client sent them, finds or adds an
// account in the world's Accounts state, and writes its reply to call.out. Quick registration and
// login both issue a token and send the realms, while the two change requests identify the account
// through readLogin.
enum Command { QuickRegister = 1, LogIn = 3, ChangeName = 5, ListRealms = 7, ChangePassword = 9 };

constexpr size_t GeneratedPasswordLength = 12;

bool isFitCredential(const std::string& text) {
    constexpr size_t Shortest = 6, Longest = 32;
    // Bytes that begin no character are not counted, so they are capped on their own.
    constexpr size_t MostBytes = 4 * Longest;
    const size_t characters = StrUtils::characterCount(text);
    // Both ends are included: 6 and 32 characters pass, 5 and 33 do not. The byte cap is 128,
    // which 32 characters of four bytes each just reach.
    return characters >= Shortest && characters <= Longest && text.size() <= MostBytes;
}

// The client shows the list in reverse.
void writeRealms(GuestCall& call, const Account& account) {
    const auto write = [&](const Realm& realm) {
        call.out.i32(realm.id).str(realm.name).str(Realm::Address).i32(call.world.gamePort).i8(realm.state);
    };
    // The suggested realm goes out ahead of the list and in the same layout, so a change to the
    // fields in write alters both parts of the reply.
    write(account.suggestedRealm(call.world));
    const auto list = realms(call.world);
    call.out.list32(list | std::views::reverse, write);
}

// Requests that come before a login begin with a user id and a token that mean nothing yet.
std::string readUnprovenUserId(GuestCall& call) {
    std::string userId = call.in.GetString();
    call.in.GetString();
    return userId;
}

void quickRegister(GuestCall& call) {
    readUnprovenUserId(call);
    auto& accounts = call.world.state<Accounts>();
    Account& account = accounts.add();
    // A player may have renamed herself to such a name already. If "guest17" is taken, the loop
    // tries "guest17x", then "guest17xx", until one is free.
    std::string name = "guest" + account.userId;
    while (accounts.withName(name)) name += 'x';
    account.name = name;
    const std::string password = randomSecret(GeneratedPasswordLength);
    account.setPassword(password);

    call.out.str(account.userId).str(name).str(password).str(account.issueToken());
    writeRealms(call, account);
    call.out.str("");
}

void logIn(GuestCall& call) {
    readUnprovenUserId(call);
    Account* account = call.world.state<Accounts>().withName(call.in.GetString());
    const std::string password = call.in.GetString();
    // An unknown name and a wrong password get the same status, so the reply does not tell which
    // of the two failed.
    if (!account || !account->hasPassword(password)) return call.refuse(status::WrongPassword);

    call.out.str(account->userId).str(account->issueToken()).i8(account->nameChanges);
    writeRealms(call, *account);
}

void listRealms(GuestCall& call) {
    const Account* account = call.world.state<Accounts>().withUserId(readUnprovenUserId(call));
    // An unknown user id still gets an answer: a blank Account stands in for the missing one.
    writeRealms(call, account ? *account : Account{});
}

void changeName(GuestCall& call) {
    Account* account = readLogin(call.world, call.in);
    const std::string name = call.in.GetString();
    const std::string password = call.in.GetString();
    if (!account) return;
    if (!account->admitsChangeWith(password)) return call.refuse(status::WrongPassword);
    if (!isFitCredential(name)) return call.refuse(status::BadCredentials);
    // This comes after the password check, so a caller without the password does not learn which
    // names are taken. Asking for one's present name is refused here too, before nameChanges
    // grows.
    if (call.world.state<Accounts>().withName(name)) return call.refuse(status::NameTaken);

    account->name = name;
    ++account->nameChanges;
    call.out.str(name).str(password);
}

void changePassword(GuestCall& call) {
    Account* account = readLogin(call.world, call.in);
    const std::string oldPassword = call.in.GetString();
    const std::string newPassword = call.in.GetString();
    if (!account) return;
    if (!account->admitsChangeWith(oldPassword)) return call.refuse(status::WrongPassword);
    // The new password is judged after the old one is accepted, and nothing on the account changes
    // until both tests have passed.
    if (!isFitCredential(newPassword)) return call.refuse(status::BadCredentials);

    account->setPassword(newPassword);
    call.out.str(account->name).str(newPassword);
}

const Feature loginCentre("login centre", [](Registry& on) {
    on.centreRequest(QuickRegister, quickRegister);
    on.centreRequest(LogIn, logIn);
    on.centreRequest(ChangeName, changeName);
    on.centreRequest(ListRealms, listRealms);
    on.centreRequest(ChangePassword, changePassword);
});

}  // namespace

}  // namespace server
