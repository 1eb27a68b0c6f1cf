/*
 * Gives names to the integer tags of widgets; the enum is unscoped, so a name converts to int
 * without a cast, while the namespace keeps short names such as Go or Close from clashing.
 */
#pragma once

// The widgets of the tasks screen.
namespace task_tag {
enum {
    AchievementTab = 6,
    DailyTab = 7,
    Achievements = 8,
    DailyPanel = 9,
    Close = 451,
    NoAchievements = 452,
    ListBox = 453,

    Board = 20,
    Roll = 37,
    RollsLeft = 162,
    FirstCell = 375,
    FirstDie = 7000,

    NoTask = 657,
    Task = 21,
    TaskText = 22,
    TaskName = 23,
    TaskProgress = 127,
    TaskRewards = 25,
    InstantOffer = 715,
    InstantComplete = 27,
    Go = 28,
    ClaimTask = 477,
    Skip = 1209,

    Chests = 126,
    FirstChestBar = 166,
    FirstChestMark = 182,
};
}
