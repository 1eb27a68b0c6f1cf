#pragma once

#include <map>
#include <string>

#include "base/Singleton.h"

// Turns tutorial steps and uses of features into statistics marks for the Java side.
class StatisticsMgr : public Singleton<StatisticsMgr> {
public:
    StatisticsMgr() { initialize(); }

    // "guide_" and the step. A step that the statistics do not know gives the empty mark.
    void addGuideMark(const std::string& key) const;
    void addSystemMark(const std::string& name) const;

private:
    void initialize();

    std::map<std::string, std::string> allGuideKeyValue;
};
