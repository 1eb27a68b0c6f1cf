#include "bridge/StatisticsMgr.h"

#include "bridge/GameJniHelper.h"
#include "engine/base/Log.h"

namespace {

// The first and last step of each run of marked steps.
constexpr std::pair<int, int> MarkedSteps[] = {
    {1, 37},      {100, 103},   {200, 202},   {300, 303},   {400, 402},     {500, 503},      {600, 604},
    {700, 707},   {800, 805},   {900, 903},   {1000, 1007}, {1100, 1105},   {1300, 1304},    {1400, 1401},
    {1500, 1502}, {1600, 1603}, {1700, 1704}, {1800, 1802}, {10038, 10038}, {101402, 101402}};

}  // namespace

void StatisticsMgr::initialize() {
    for (const auto& [first, last] : MarkedSteps) {
        for (int step = first; step <= last; ++step) {
            const std::string key = "guide_" + std::to_string(step);
            allGuideKeyValue.emplace(key, key);
        }
    }
}

void StatisticsMgr::addGuideMark(const std::string& key) const {
    const auto entry = allGuideKeyValue.find(key);
    const std::string mark = entry == allGuideKeyValue.end() ? "" : entry->second;
    eng::log("mar: %s", mark.c_str());
    GameJniHelper::markStatistics(mark);
}

void StatisticsMgr::addSystemMark(const std::string& name) const { GameJniHelper::markStatistics(name); }
