/*
 * Keeps accounts and proves who is asking. A login token is handed out once in plain text and
 * stored as a hash; a later request is matched by hashing its token again and searching for the
 * account that holds the result. Passwords go through a salted hash instead, so they can only be
 * verified against a known account, not searched for. Loaded data is repaired first, because the
 * look-ups rely on each account carrying the id it is filed under.
 */
#include "server/model/Accounts.h"

#include <sodium.h>

#include <algorithm>
#include <charconv>

namespace server {

namespace {

constexpr int FirstUserId = 7001;
constexpr size_t TokenLength = 32;

// Gives raw bytes, not text. There is no key or salt, so equal tokens give equal hashes, which
// `withToken` needs for its search.
std::string hashOfToken(const std::string& token) {
    std::string hash(crypto_generichash_BYTES, '\0');
    crypto_generichash(reinterpret_cast<unsigned char*>(hash.data()), hash.size(),
                       reinterpret_cast<const unsigned char*>(token.data()), token.size(), nullptr, 0);
    return hash;
}

// A linear search. An empty value finds nothing; otherwise it would match the first account whose
// field was never set, such as one without a name.
Account* findBy(Accounts& accounts, std::string Account::*field, const std::string& value) {
    for (auto& [userId, account] : accounts.byUserId)
        if (!value.empty() && account.*field == value) return &account;
    return nullptr;
}

}  // namespace

void Account::checkLoaded() {
    constexpr int MostNameChanges = 127;  // One byte on the wire.
    nameChanges = std::clamp(nameChanges, 0, MostNameChanges);
}

void Accounts::checkLoaded() {
    const auto isNumber = [](const std::string& text) {
        return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
    };
    // The key is kept apart from the account's bytes, so an account under a number is repaired, not dropped.
    std::erase_if(byUserId, [&](const auto& entry) { return !isNumber(entry.first); });
    for (auto& [userId, account] : byUserId) account.userId = userId;
    // Must follow the erasure above, so that links to accounts just dropped go too. A link left
    // behind would make `ofPlatformUser` create an account without an id.
    std::erase_if(userIdsByPlatformUser, [&](const auto& entry) { return !byUserId.contains(entry.second); });
}

std::vector<Realm> realms(const World& world) {
    // The first realm is listed unconditionally, so `suggestedRealm` can rely on `front()`.
    std::vector<Realm> list{{Realm::FirstId, "Dawn Valley", Realm::Open}};
    if (world.options.veteran) list.push_back({Realm::VeteransId, "Veterans' Hall", Realm::Busy});
    list.push_back({3, "Crowded Harbour", Realm::Full});
    list.push_back({4, "Sleeping Peaks", Realm::Closed});
    return list;
}

std::string Account::issueToken() {
    std::string token = randomSecret(TokenLength);
    tokenHash = hashOfToken(token);
    return token;
}

void Account::setPassword(const std::string& password) {
    char hash[crypto_pwhash_STRBYTES] = {};
    const int failed = crypto_pwhash_str(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                         crypto_pwhash_MEMLIMIT_INTERACTIVE);
    // When hashing fails, for instance for want of memory, the former password stays in force.
    if (!failed) passwordHash = hash;
}

// Without a stored hash no password fits, not even an empty one.
bool Account::hasPassword(const std::string& password) const {
    return !passwordHash.empty() &&
           crypto_pwhash_str_verify(passwordHash.c_str(), password.data(), password.size()) == 0;
}

bool Account::admitsChangeWith(const std::string& password) const {
    return passwordHash.empty() ? password.empty() : hasPassword(password);
}

Realm Account::suggestedRealm(const World& world) const {
    const auto list = realms(world);
    // The veteran option overrides the last realm. An id that is not listed, such as the initial
    // 0, falls back to the first realm.
    const auto found = std::ranges::find(list, world.options.veteran ? Realm::VeteransId : lastRealmId, &Realm::id);
    return found == list.end() ? list.front() : *found;
}

Account& Accounts::add() {
    // Above every id in use, so that no id is handed out twice even when accounts have been dropped.
    uint64_t next = FirstUserId;
    // Looks at every key because the map sorts them as text: "10000" comes before "7001", so the
    // last key need not be the highest. With 7001 and 7005 in use, the next id is 7006.
    for (const auto& [userId, account] : byUserId) {
        uint64_t used = 0;
        const auto [end, error] = std::from_chars(userId.data(), userId.data() + userId.size(), used);
        if (error == std::errc() && end == userId.data() + userId.size() && used >= next) next = used + 1;
    }
    while (next < FirstUserId || byUserId.contains(std::to_string(next))) ++next;
    const std::string userId = std::to_string(next);
    return byUserId[userId] = {userId};
}

Account& Accounts::ofPlatformUser(const std::string& platformUser) {
    // `operator[]` files an empty id for a new user, which the next line fills. The reference
    // survives `add`, which only touches the other map.
    std::string& userId = userIdsByPlatformUser[platformUser];
    if (userId.empty()) userId = add().userId;
    return byUserId[userId];
}

Account* Accounts::withUserId(const std::string& userId) { return findBy(*this, &Account::userId, userId); }

Account* Accounts::withName(const std::string& name) { return findBy(*this, &Account::name, name); }

Account* Accounts::withToken(const std::string& token) {
    return findBy(*this, &Account::tokenHash, hashOfToken(token));
}

Account* readLogin(World& world, ReadBuffer& in) {
    const std::string userId = in.GetString();
    Account* account = world.state<Accounts>().withToken(in.GetString());
    // A valid token is not enough: it must belong to the user id sent with it.
    if (account && account->userId == userId) return account;
    world.refuse(status::NotLoggedIn);
    return nullptr;
}

std::string randomSecret(size_t length) {
    constexpr std::string_view Digits = "0123456789abcdef";
    std::string secret(length, '0');
    // `randombytes_uniform` picks each of the 16 digits with equal chance, which a plain remainder
    // does not do for every alphabet size.
    for (char& digit : secret) digit = Digits[randombytes_uniform(Digits.size())];
    return secret;
}

}  // namespace server
