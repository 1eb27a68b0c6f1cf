#pragma once

#include <optional>

#include "data/PushStores.h"
#include "heroines/formation/FormationData.h"

enum class GiftState { None = -1, CanSend = 0, Sent = 1, CanSendBack = 2, CanCollect = 3, Collected = 4 };

// A friend, someone who asks to be one, or the result of a search.
struct HaoYouData {
    static constexpr const char* ContactId = "gm_id";

    std::string roleId;
    int iconCardId = 0;
    std::string name;
    int level = 0;
    int fightValue = 0;
    int vip = 0;
    int rankKey = 0;
    std::string about;
    bool online = false;
    GiftState gift = GiftState::CanSend;
    int heroineCount = 0;
    std::vector<game_data_chat> whispers;  // oldest first
    std::optional<Zhen> formation;         // once it has been asked for

    // The entry that takes feedback, and is no player.
    bool isContact() const { return roleId == ContactId; }
};

// Whether `a` is listed before `b`.
bool sorthaoyou(const HaoYouData& a, const HaoYouData& b);

struct FriendList {
    std::vector<HaoYouData> entries;  // sorted, the service contact first
    int points = 0;
};
FriendList readFriendList(ReadBuffer& body);

HaoYouData readSearchResult(ReadBuffer& body);

// What sending and collecting all gifts at once has brought.
struct AllGifts {
    int goodsId = 0;  // 0: none
    int count = 0;
    int points = 0;
};
AllGifts readAllGifts(ReadBuffer& body);
