#pragma once

namespace server {

// The statuses that several features use. A feature adds its own to this namespace, and their messages to a
// net.sheet.csv.
namespace status {
enum {
    Ok = 0,
    NotLoggedIn = 1,
    BadRequest = 2,
    UnknownCommand = 3,
    NotNow = 4,
    FeatureLocked = 5,
    NotEnoughItems = 6,
    AtHighestLevel = 7,
    AlreadyClaimed = 8,
    NoAttemptsLeft = 9,
    NotSaved = 10,
    NameTaken = 20,
    BadName = 21,
    NotEnoughPremium = 100,
    NotEnoughCoins = 101,
    NotEnoughThird = 102,
    NotEnoughEnergy = 103,
    NotEnoughStamina = 203,
};
}

namespace push {
enum {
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
    WarEvent = 3001,
    WarStarts = 3002,
    WarEnds = 3003,
};
}

}  // namespace server
