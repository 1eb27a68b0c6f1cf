#pragma once

#include "server/model/Role.h"

namespace server {

struct Attributes;
struct Card;

// A request from someone who need not have a role yet.
struct GuestCall {
    World& world;
    ReadBuffer& in;
    Writer& out;
    std::string& sessionRoleId;  // Setting it logs the connection in.

    // Answers with that status and no body, and undoes all that the handler changed.
    void refuse(int status) { world.refuse(status); }
};

// A request from a logged-in role.
struct Call : GuestCall {
    Role& role;
};

// What the hub marks with a red dot, and two values that some features' unlock rules test.
struct RedDots {
    bool formation = false, arena = false, mail = false, freeStamina = false, dailyTasks = false, achievements = false;
    bool friends = false, favour = false, pets = false;
    bool cardSummon = false, cardAdvance = false, cardWeapon = false, cardSkill = false;
    int featureValueA = 0, featureValueB = 0;
};

// The functions that features have added for one occasion.
template <class... Args>
class Hook {
public:
    void operator()(std::function<void(Args...)> function) { _functions.push_back(std::move(function)); }
    void run(Args... args) const {
        for (const auto& function : _functions) function(args...);
    }

private:
    std::vector<std::function<void(Args...)>> _functions;
};

// What the features answer and when they want to be called.
struct Registry {
    using GuestHandler = std::function<void(GuestCall&)>;

    // A game request. It is refused unless the connection is logged in.
    void request(int command, std::function<void(Call&)> handler);
    void guestRequest(int command, GuestHandler handler);
    void centreRequest(int command, GuestHandler handler);

    Hook<Role&> newRole;  // A player's role has been made.
    Hook<Role&> veteran;  // After newRole, for the well-advanced role.
    Hook<Role&> login;    // Push with PendingPush::AfterReply here.
    Hook<Role&> newDay;   // Before a role's first request of a day, its first day included.
    Hook<Role&, Deed, int> deed;
    Hook<Role&, RedDots&> redDots;
    Hook<Role&, const Card&, Attributes&> cardBonus;
    Hook<World&> tick;  // Whenever the clock shows another second; it may have jumped.

    std::map<int, GuestHandler> gameHandlers;
    std::map<int, GuestHandler> centreHandlers;
};

// A file registers its feature by defining one of these: `const Feature shop("shop", [](Registry& on) { ... });`.
class Feature {
public:
    Feature(const char* name, void (*describe)(Registry& on));

    // All features, in the order of their names.
    static const Registry& all();
};

}  // namespace server
