#pragma once

#include "server/model/Role.h"

namespace server {

// When a role's single card draw next costs nothing. The shop's list tells the client.
struct FreeDraw {
    static constexpr const char* Key = "free draw";
    static constexpr int Interval = 8 * 60 * 60;

    int64_t dueAt = 0;

    int secondsLeft() const { return static_cast<int>(std::clamp<int64_t>(dueAt - World::now(), 0, Interval)); }
    void fields(Archive& a) { a(dueAt); }
};

}  // namespace server
