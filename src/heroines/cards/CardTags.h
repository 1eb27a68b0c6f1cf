#pragma once

// The heroine screen's buttons, which all go to one handler, whichever layout they are in.
namespace card_button {
enum {
    Back = 4,
    Advance = 6,
    Synthesise = 7,
    Details = 8,
    WhereToGet = 10,
    FirstFilter = 17,
    AbilitiesTab = 41,
    SkillsTab = 42,
    WeaponTab = 43,
    WeaponLevelUp = 75,
    OpenEquip = 91,
    CloseEquip = 105,
    Equip = 106,
    AdvanceWeapon = 112,
    CloseAdvance = 114,
    CloseSimpleAdvance = 644,
    AdvanceWeaponSimply = 645,
    BondsTab = 3147,
    Bag = 3729,
};
}

namespace card_z {
enum { Burst = 5, Panel = 10, Popup = 10, OverPopup = 11, Overlay = 100, InputLock = 1000 };
}
