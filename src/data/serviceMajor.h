/*
 * Posts a player event that carries MajorInfo; it stores nothing itself, so callers edit the
 * numbers first and call setMajor() afterwards.
 */
#pragma once

#include "base/BaseService.h"
#include "data/MajorInfo.h"
#include "data/ServiceEvents.h"

// Tells screens that the player's numbers have changed.
class serviceMajor : public Singleton<serviceMajor>, public BaseService {
public:
    static constexpr int SummaryChanged = 6;

    MajorInfo* getMajor() { return MajorInfo::getInstance(); }
    void setMajor(MajorInfo* player = MajorInfo::getInstance()) {
        execute({service_event::Player, SummaryChanged, player});
    }
};
