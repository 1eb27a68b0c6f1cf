#pragma once

// The widgets of the hub's layout.
namespace hub_tag {
enum {
    Carousel = 6,

    // The status panel
    Status = 139,
    Head = 110,
    HeadFrame = 368,
    Nickname = 130,
    Level = 131,
    Premium = 132,
    Coins = 133,
    Stamina = 134,
    Energy = 135,
    Experience = 136,
    Vip = 123,
    VipLevel = 853,
    FightValue = 858,
    Recharge = 125,
    BuyCoins = 126,
    BuyStamina = 127,
    BuyEnergy = 128,

    // Features
    Chat = 111,
    Bag = 112,
    Formation = 113,
    Rewards = 114,
    Activities = 115,
    Friends = 116,
    Tasks = 117,
    Shop = 118,
    Heroines = 119,
    Stages = 120,
    Arena = 121,
    Exploration = 122,
    Mail = 124,
    Pets = 129,
    Guild = 553,
    MysteryShop = 554,
    MysteryShopOpen = 555,
    TreasureHunt = 590,
    Ranking = 592,
    FirstRecharge = 854,
    WebPay = 974,
    RoleActivities = 980,

    StatsLayer = 142,
    // The padlock on a feature's button
    Lock = 7700,

    // The announcements
    Banner = 283,
    HideBanner = 284,
    ShowBanner = 309,
    Marquee = 604,
};

// The hub's ways into a screen or a popup.
inline constexpr int Screens[] = {Head,  Chat, Bag,      Formation,    Rewards, Activities,    Friends,
                                  Tasks, Shop, Heroines, Stages,       Arena,   Exploration,   Vip,
                                  Mail,  Pets, Guild,    TreasureHunt, Ranking, RoleActivities};
}  // namespace hub_tag
