#pragma once

#include "base/BaseService.h"
#include "base/Singleton.h"
#include "data/GameRecords.h"
#include "data/ServiceEvents.h"

// The payload of a bag event.
struct BagChange {
    int itemId = 0;
    bool removed = false;  // The last piece went.
};

// Selections and edits over the player's bag. An edit of an item that is not there posts no bag event.
class servicePack : public Singleton<servicePack>, public BaseService {
public:
    enum Change { Used = 0, Sold = 1 };
    static constexpr int MaxCount = 9999;

    // Both replace `out`, in item id order. Goods include gems.
    void selAllGoods(std::vector<GoodsRef>& out) const;
    void selGoodsByType(std::vector<GoodsRef>& out, enum_quorvel_goods type) const;
    GoodsRef selGoodById(int id) const;

    void useGoods(int id);
    void useExpGoods(int id, int remaining);
    void sellGood(int id, int count, int coins);

    // These post nothing.
    void addGoods(game_data_goods item, int count);
    void addOldGoods(int id, int count);
    void updateGoods() {}

private:
    void setCount(GoodsRef item, int count, Change change);
};
