#include "server/model/MysteryShop.h"

namespace server {

namespace {

constexpr int VisitSeconds = 3600;
constexpr int VisitPercent = 15;
constexpr int FirstLevel = 13;  // Until then, each level opens a feature that wants the player's attention.

}  // namespace

void maybeMeetMerchant(Role& role) {
    MerchantVisit& visit = role.state<MerchantVisit>();
    if (role.profile().level < FirstLevel || visit.secondsLeft() > 0 || !role.world().chance(VisitPercent)) return;
    visit.endsAt = World::now() + VisitSeconds;
    role.push(push::MysteryShop, Writer().i32(VisitSeconds));
}

void remindOfMerchant(Role& role) {
    if (const int seconds = role.state<MerchantVisit>().secondsLeft(); seconds > 0)
        role.push(push::MysteryShop, Writer().i32(seconds), PendingPush::AfterReply);
}

}  // namespace server
