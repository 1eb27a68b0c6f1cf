/*
 * Decodes the bodies of reward replies into structs, and remembers in the device's settings
 * whether today's sign-in is done. The reads follow the order of the wire format, with each list
 * preceded by its count.
 */
#include "events/rewards/RewardProtocol.h"

#include "engine/base/Clock.h"
#include "engine/services/KeyValueStore.h"

namespace {

QianDaoData readDay(ReadBuffer& in) { return {in.GetChar(), in.GetChar(), in.GetChar(), in.GetInt(), in.GetInt()}; }

vipDataConfig readVipGift(ReadBuffer& in) { return {in.GetChar(), in.GetInt(), ClaimState{in.GetChar()}}; }

openbagData readReward(ReadBuffer& in) { return {in.GetInt(), in.GetInt()}; }

openSysData readRow(ReadBuffer& in) {
    // Braces keep the order: id, state, then the count that readList needs before the rewards.
    return {in.GetChar(), ClaimState{in.GetChar()}, readList(in, in.GetChar(), readReward)};
}

constexpr const char* SignedInKey = "IsSigin";
constexpr const char* SignedInDayKey = "IsSiginDay";

// Days since the epoch in UTC, as the server counts them.
int today() {
    constexpr int64_t SecondsPerDay = 24 * 60 * 60;
    // Whole days only: second 172,799 is still day 1 and second 172,800 is day 2, so the value
    // changes at midnight UTC.
    return static_cast<int>(eng::clock::seconds() / SecondsPerDay);
}

}  // namespace

bool sign_in::doneToday() {
    // Both settings must agree. Yesterday's flag lapses by itself because its day no longer
    // matches, and a day that was never stored reads as -1, which no current date equals.
    return eng::settings().getBool(SignedInKey) && eng::settings().getInt(SignedInDayKey, -1) == today();
}

void sign_in::markDone() {
    eng::settings().setBool(SignedInKey, true);
    eng::settings().setInt(SignedInDayKey, today());
}

SignInList readSignInList(ReadBuffer& body) { return {readList(body, body.GetChar(), readDay), body.GetInt()}; }

SignInReply readSignIn(ReadBuffer& body) { return {body.GetInt(), body.GetChar()}; }

MonthCardState readMonthCardState(ReadBuffer& body) { return {body.GetInt(), body.GetChar()}; }

MonthCardCharge readMonthCardCharge(ReadBuffer& body) {
    const int premium = body.GetInt();
    // Steps over a four-byte field; without this, the level would be read from its first two
    // bytes.
    body.Skip(sizeof(int32_t));
    const int vip = body.GetShort();
    body.Skip(sizeof(int32_t));
    return {premium, vip};
}

std::vector<vipDataConfig> readVipGifts(ReadBuffer& body) { return readList(body, body.GetChar(), readVipGift); }

std::vector<openSysData> readRewardRows(ReadBuffer& body) { return readList(body, body.GetChar(), readRow); }

CurrencyTotals readCurrencyTotals(ReadBuffer& body) { return {body.GetInt(), body.GetInt()}; }
