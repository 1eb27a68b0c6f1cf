#pragma once

#include <cstdint>

// Every request to the game server. The bodies are described by the protocol file of each feature.
enum class Command : int16_t {
    // Login
    Login = 1,
    CreateRole = 2,
    RandomName = 3,
    Reconnect = 4,

    // Hub and tutorial
    Buy = 6,
    BuyOffer = 8,
    GuideStep = 11,
    RedDots = 15,
    Rating = 18,

    // Profile
    ChangeNickname = 5,
    ChangeAvatar = 7,
    GiftCode = 17,
    Invitation = 683,
    BindInvitationCode = 684,
    InvitationPanel = 685,

    // Heroine cards
    CardList = 20,
    CardSynthesise = 22,
    CardAdvance = 23,
    SkillList = 24,
    SkillUpgrade = 25,

    // Weapons and gems
    WeaponLevelUp = 322,
    WeaponAdvanceInfo = 323,
    WeaponAdvance = 324,
    WeaponEquip = 325,
    GemSockets = 327,
    GemList = 328,
    GemInlay = 329,
    GemRemove = 330,

    // Formation
    Formation = 28,
    FormationPlace = 29,
    FormationSwap = 30,
    FormationAuto = 31,
    FormationPet = 32,
    FormationRemove = 33,

    // Favour and pets
    FavourList = 301,
    FavourInteract = 302,
    PetList = 303,
    PetInteract = 304,

    // Soul fusion
    Fuse = 393,
    FusionInfo = 394,

    // Card draw
    DrawBoard = 373,
    DrawRefresh = 374,
    DrawCards = 382,

    // Bag
    Bag = 350,
    UseItem = 351,
    SellItem = 352,
    UseExpPotions = 353,
    ComposeGem = 354,

    // Stages
    ChapterList = 200,
    StageInfo = 201,
    StageReset = 202,
    StageFight = 203,
    StageSweep = 204,
    StageReward = 205,

    // Arena
    Ladder = 400,
    RivalFormation = 401,
    LadderFight = 402,
    LadderRanking = 403,
    ArenaReports = 408,
    ArenaReplay = 409,
    Race = 420,
    RaceFight = 421,
    RevengeList = 422,
    RaceRanking = 424,

    // Exploration
    EraList = 620,
    ExploreEnter = 621,
    ExploreFight = 622,
    ExploreLeave = 623,
    ExploreClearFog = 624,

    // Treasure hunt
    TreasureList = 660,
    TreasureSnatch = 661,

    // Trial tower
    TowerInfo = 741,
    TowerCards = 742,
    TowerFormation = 743,
    TowerFight = 744,
    TowerReward = 745,
    TowerRanking = 746,
    TowerBuyFight = 747,
    TowerQuickFight = 748,

    // Guild
    GuildFound = 710,
    GuildNotice = 711,
    GuildJoinRule = 712,
    GuildDissolve = 713,
    GuildApplications = 714,
    GuildDecide = 715,
    GuildMemberOperation = 716,
    GuildShop = 717,
    GuildShopBuy = 718,
    GuildEntry = 721,
    GuildList = 722,
    GuildSearch = 723,
    GuildApply = 724,
    GuildQuit = 725,
    GuildLog = 726,
    GuildHandOver = 729,

    // Guild boss
    BossChain = 719,
    BossFight = 720,
    BossFormation = 727,
    BossAutoFormation = 728,

    // Guild war
    WarData = 730,
    WarRegister = 731,
    WarEnter = 732,
    WarAttack = 733,
    WarReports = 734,
    WarReplay = 735,
    WarRanking = 736,
    WarLeave = 737,
    WarRefresh = 738,

    // Friends
    Feedback = 14,
    FriendList = 510,
    FriendSearch = 511,
    FriendAdd = 512,
    FriendAnswer = 513,
    FriendDelete = 514,
    FriendSendGift = 515,
    FriendCollectGift = 516,
    FriendAllGifts = 517,
    Whisper = 518,
    PlayerFormation = 519,

    // Mail, ranking and chat
    MailList = 40,
    MailClaim = 41,
    MailRead = 43,
    Ranking = 50,
    Chat = 381,

    // Recharge
    ProductList = 631,
    Charge = 632,
    ChargeOrder = 633,
    ProductListRefresh = 634,  // never sent; its reply reads like the product list's
    IosCharge = 635,
    GooglePlayCharge = 636,
    GooglePlayChannelCharge = 637,
    PlatformCharge = 638,

    // Shops
    ShopList = 371,
    ShopBuy = 372,
    OfferList = 377,
    OfferFlush = 378,
    OfferBuy = 379,

    // Reward centre
    SignInList = 651,
    SignIn = 652,
    MonthCardReward = 653,
    MonthCardState = 654,
    RewardList = 671,
    RewardClaim = 672,
    VipGiftList = 673,
    VipGiftClaim = 674,

    // Activities
    ActivityCentre = 391,
    FreeStamina = 392,
    RoleActivityStates = 395,
    RoleActivityList = 396,
    RoleActivityClaim = 397,

    // Lucky wheel
    WheelState = 691,
    WheelSpin = 692,
    WheelExchange = 693,

    // Tasks and achievements
    AchievementList = 500,
    DailyBoard = 501,
    RollDice = 502,
    OpenChest = 503,
    TaskInstantComplete = 504,
    TaskClaim = 505,
    TaskSkip = 506,
};

// What the game server sends unasked.
enum class Push : int16_t {
    LevelUp = 2000,
    ChatLine = 2001,
    Announcements = 2003,
    PrivateMessage = 2004,
    GuildMembership = 2005,
    GuildApplication = 2006,
    MysteryShop = 2007,
    AllRedDots = 2008,
    OneRedDot = 2009,
    ActivityRedDot = 2010,
    PaymentResult = 2018,
    ServerFull = 2444,
    WarInfo = 3001,
    WarStart = 3002,
    WarEnd = 3003,
};

// Requests to the login centre, which travel over HTTP.
enum class CentreCommand : int16_t {
    QuickRegister = 1,
    Login = 3,
    ChangeAccount = 5,
    ServerList = 7,
    ChangePassword = 9,
};

// The command that the reply to a request carries.
constexpr int replyTo(Command request) { return static_cast<int>(request) + 1000; }
constexpr int replyTo(CentreCommand request) { return static_cast<int>(request) + 1; }
