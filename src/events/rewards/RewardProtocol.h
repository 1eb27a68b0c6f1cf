#pragma once

#include <vector>

#include "base/ReadBuffer.h"

// Of a gift, a chest or a row of rewards.
enum class ClaimState { Locked = -1, Claimable = 0, Claimed = 1 };

// A day of the sign-in period.
struct QianDaoData {
    enum State { NotDue = 0, Missed = 1, Today = 2, Signed = 3 };
    enum RewardType { GoodsOrSoul = 1, Card = 2, Premium = 3, Coins = 4, Weapon = 5 };

    int day = 0;
    int state = NotDue;
    int rewardType = 0;
    int itemId = 0;
    int count = 0;
};

struct SignInList {
    std::vector<QianDaoData> days;
    int reSignCost = 0;
};

// Whether today's sign-in is done, as the hub's and the reward centre's red dots tell it. The setting "IsSigin" alone
// never turns false again, so the day that it was set is kept beside it.
namespace sign_in {
bool doneToday();
void markDone();
}  // namespace sign_in

struct SignInReply {
    int reSignCost = 0;
    int missedDay = 0;  // 0: none
};

struct MonthCardState {
    enum State { None = 0, Claimable = 1, Claimed = 2 };

    int cardDays = 0;
    int cardState = None;
};

struct MonthCardCharge {
    int premium = 0;
    int vip = 0;
};

// The gift of a VIP level.
struct vipDataConfig {
    int vipLevel = 0;
    int goodsId = 0;
    ClaimState giftState = ClaimState::Locked;
};

enum class RewardListType : int8_t { OpeningBoxes = 1, Levels = 2 };

// One reward of a server reward list.
struct openbagData {
    int rewardKind = 0;  // 1 premium currency, 2 coins, else an item's id
    int rewardCount = 0;
};

// A row of a server reward list.
struct openSysData {
    int rowId = 0;
    ClaimState rowState = ClaimState::Locked;
    std::vector<openbagData> rewards;
};

using OpenServiceBagData = openbagData;
using OpenServiceData = openSysData;

struct CurrencyTotals {
    int premium = 0;
    int coins = 0;
};

SignInList readSignInList(ReadBuffer& body);
SignInReply readSignIn(ReadBuffer& body);
MonthCardState readMonthCardState(ReadBuffer& body);
MonthCardCharge readMonthCardCharge(ReadBuffer& body);
std::vector<vipDataConfig> readVipGifts(ReadBuffer& body);
std::vector<openSysData> readRewardRows(ReadBuffer& body);
CurrencyTotals readCurrencyTotals(ReadBuffer& body);
