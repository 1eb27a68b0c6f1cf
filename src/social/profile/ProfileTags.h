/*
 * Numbers the widgets by which the profile code finds texts and fields and tells tapped buttons
 * apart. Each number has to agree with the tag in the layout. The button tags must also differ
 * among themselves, as they are case labels of one switch.
 */
#pragma once

// The widgets of the profile's layouts.
namespace profile_tag {
enum {
    MainPanel = 12,
    Head = 13, OpenAvatar = 14, Vip = 15, Name = 16, Level = 17, Experience = 18, UserId = 19, FightValue = 20,
    Formation = 21, OpenNickname = 22, OpenSettings = 23, Close = 24, OpenGiftCode = 63, VipLevel = 265, HeadFrame = 957,
    OpenInvitation = 2377,

    AvatarPanel = 26,
    CloseAvatar = 29, ConfirmAvatar = 415, PreviousAvatars = 416, NextAvatars = 417,

    NicknamePanel = 31,
    CloseNickname = 32, ConfirmNickname = 33, CancelNickname = 34, NicknameField = 35,

    SettingsPanel = 36,
    CloseSettings = 37, SwitchAccount = 38, EffectsOff = 42, MusicOff = 43, OpenAccount = 44, OpenPassword = 45,
    Video = 100, MusicKnob = 505, EffectsKnob = 506,

    AccountPanel = 46,
    AccountField = 49, AccountName = 50, CloseAccount = 51, ConfirmAccount = 52,

    PasswordPanel = 53,
    OldPasswordField = 56, NewPasswordField = 57, ClosePassword = 58, ConfirmPassword = 59,

    GiftCodePanel = 60,
    GiftCodeField = 61, ConfirmGiftCode = 62, CloseGiftCode = 65,

    // Found in the invitation popup and its rows, not under _root.
    CopyCode = 2778, OpenBind = 2779, CloseInvitation = 2787, OwnCode = 2788, Rebates = 2790, NoRebates = 2791,
    RebateLine = 2793, BindCount = 2797,
    // These belong to the bind popup.
    CloseBind = 2480, BindField = 2484, ConfirmBind = 2485,
};
}
