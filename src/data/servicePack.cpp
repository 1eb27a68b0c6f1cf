/*
 * Selects from and edits the bag in MajorInfo, which maps item ids to shared records. Using and
 * selling end in setCount(), which drops an emptied item and posts the bag event; adding changes
 * the bag silently.
 */
#include "data/servicePack.h"

#include <algorithm>

#include "base/Saturating.h"
#include "data/serviceMajor.h"

namespace {

auto& bag() { return MajorInfo::getInstance()->bag; }

}  // namespace

void servicePack::selAllGoods(std::vector<GoodsRef>& out) const {
    out.clear();
    for (const auto& [id, item] : bag()) out.push_back(item);
}

void servicePack::selGoodsByType(std::vector<GoodsRef>& out, enum_quorvel_goods type) const {
    selAllGoods(out);
    std::erase_if(out, [type](const GoodsRef& item) {
        // Asking for Goods keeps gems as well, while asking for Gem gives gems alone.
        return item->type != type && !(type == enum_quorvel_goods::Goods && item->type == enum_quorvel_goods::Gem);
    });
}

GoodsRef servicePack::selGoodById(int id) const {
    const auto found = bag().find(id);
    return found == bag().end() ? nullptr : found->second;
}

void servicePack::useGoods(int id) {
    if (const GoodsRef item = selGoodById(id)) setCount(item, saturatingSubtract(item->count, 1), Used);
}

void servicePack::useExpGoods(int id, int remaining) {
    if (const GoodsRef item = selGoodById(id)) setCount(item, remaining, Used);
}

void servicePack::sellGood(int id, int count, int coins) {
    const GoodsRef item = selGoodById(id);
    if (item) item->count = saturatingSubtract(item->count, count);
    // Removed before setMajor() posts, so listeners to the player event already see the bag
    // without it. The local reference keeps the record alive for setCount() below, whose own erase
    // then finds nothing.
    if (item && item->count <= 0) bag().erase(id);
    int& total = MajorInfo::getInstance()->coins;
    // The coins are added and the player event is posted even when the item is not in the bag.
    total = saturatingAdd(total, coins);
    serviceMajor::getInstance()->setMajor();
    if (item) setCount(item, item->count, Sold);
}

void servicePack::addGoods(game_data_goods item, int count) {
    if (selGoodById(item.id)) return addOldGoods(item.id, count);
    // The cap is for what the bag already holds; a new record takes the count as given.
    item.count = count;
    bag().emplace(item.id, std::make_shared<game_data_goods>(item));
}

void servicePack::addOldGoods(int id, int count) {
    // 9990 plus 20 is stored as 9999.
    if (const GoodsRef item = selGoodById(id)) item->count = std::min(saturatingAdd(item->count, count), MaxCount);
}

// The reference is taken by value so that the record, and the id read from it, outlive the erase.
// A negative count becomes 0 and counts as removed.
void servicePack::setCount(GoodsRef item, int count, Change change) {
    item->count = std::max(count, 0);
    BagChange payload{item->id, item->count == 0};
    if (payload.removed) bag().erase(item->id);
    execute({service_event::Bag, change, &payload});
}
