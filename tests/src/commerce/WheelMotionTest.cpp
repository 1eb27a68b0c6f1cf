/*
 * Steps the wheel frame by frame and checks its state, speed and final angle when the result comes
 * early, during the spin or late.
 */
#include "commerce/wheel/WheelMotion.h"

#include <gtest/gtest.h>

namespace {

constexpr int FramesToTopSpeed = 70;
constexpr int LongestSpin = 10 * 60;

// Demands that the wheel keeps turning for all these frames, as advance() returns true once it has
// stopped.
void run(WheelMotion& wheel, int frames) {
    while (frames-- > 0) ASSERT_FALSE(wheel.advance());
}

TEST(WheelMotion, StopsOnEachSlotInGoodTimeWheneverTheResultComes) {
    for (int slot = 0; slot < WheelMotion::Slots; ++slot) {
        for (int delay = 0; delay < 130; ++delay) {
            WheelMotion wheel;
            // The second spin starts from the slot where the first ended, not from 0.
            for (const int target : {slot, (slot + 5) % WheelMotion::Slots}) {
                wheel.spin();
                run(wheel, delay);
                wheel.stopAt(target);
                int frames = 0;
                while (!wheel.advance()) ASSERT_LT(++frames, LongestSpin) << "slot " << target << ", delay " << delay;
                ASSERT_EQ(wheel.rotation(), 30 * target);
            }
        }
    }
}

TEST(WheelMotion, AnEarlyResultWaitsForTheCruiseAndALateOneBrakesAtOnce) {
    WheelMotion early;
    early.spin();
    early.stopAt(3);
    // After 70 + 61 = 131 frames the wheel still cruises; frame 132 begins the braking.
    run(early, FramesToTopSpeed + 61);
    EXPECT_EQ(early.state(), WheelMotion::State::Cruising);
    EXPECT_EQ(early.speed(), 10);
    run(early, 1);
    EXPECT_EQ(early.state(), WheelMotion::State::Braking);

    // A spin that was given up leaves no result behind.
    WheelMotion late;
    late.spin();
    late.stopAt(3);
    // Placing the wheel drops the waiting result, which would otherwise brake the next spin within
    // its 1000 frames.
    late.placeAt(0);
    late.spin();
    run(late, 1000);
    EXPECT_EQ(late.state(), WheelMotion::State::Cruising);
    late.stopAt(3);
    EXPECT_EQ(late.state(), WheelMotion::State::Braking);
}

}  // namespace
