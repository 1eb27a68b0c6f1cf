#pragma once

namespace server {

// What tasks and achievements count. The feature where one happens calls Role::did(). Saved by number: add at the end.
enum class Deed {
    // Counted by Role itself.
    LogInOnADay,
    GainLevel,
    GainCard,
    GainPet,
    SpendPremium,
    SpendCoins,

    WinStage,
    WinEliteStage,
    ArenaFight,
    RaceFight,
    TreasureFight,
    ExplorationFight,
    FinishEra,
    AdvanceCard,
    UpgradeSkill,
    UpgradeWeapon,
    AdvanceWeapon,
    InlayGem,
    UsePotion,
    DrawCard,
    FuseSouls,
    GiveFavourGift,
    CareForPet,
    BuyInShop,
    BuyRefill,
    Recharge,
    SpinWheel,
    SignIn,
    FinishTask,
    SendFriendGift,
    Chat,
    GuildBossFight,
    GuildWarFight,
};

}  // namespace server
