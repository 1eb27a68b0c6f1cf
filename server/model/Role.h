#pragma once

#include "server/core/World.h"
#include "server/model/Deed.h"
#include "server/model/Reward.h"

namespace server {

constexpr int HighestPlayerLevel = 60;
constexpr int EnergyCap = 100;

// A role's own numbers.
struct Profile {
    static constexpr const char* Key = "profile";

    std::string name;
    bool isBot = false;
    int sex = 0;
    int avatar = 0;  // A card id.
    int level = 1;
    int exp = 0;  // Within the level.
    int vip = 0;
    int vipExp = 0;
    int premium = 0;
    int coins = 0;
    int third = 0;
    int stamina = 0;
    int energy = 0;
    int64_t refilledAt = 0;  // When stamina and energy last grew.
    int universalFragments = 0;
    int guideStep = 0;
    int highestStage = 1;  // The furthest stage that may be fought.
    int highestEliteStage = 1001;
    int guildId = 0;
    int createdDay = 0;
    int lastDay = 0;

    void fields(Archive& a) {
        a(name, isBot, sex, avatar, level, exp, vip, vipExp, premium, coins, third, stamina, energy, refilledAt,
          universalFragments, guideStep, highestStage, highestEliteStage, guildId, createdDay, lastDay);
    }
    void checkLoaded();
};

// A role's goods, souls and weapons.
struct Bag {
    static constexpr const char* Key = "bag";

    std::map<int, int> counts;  // By item id; never 0.

    void fields(Archive& a) { a(counts); }
    void checkLoaded();
};

// A handle to a player's role or a bot; cheap to copy.
class Role {
public:
    Role(World& world, std::string id) : _world(&world), _id(std::move(id)) {}

    const std::string& id() const { return _id; }
    World& world() const { return *_world; }

    // A feature's state for this role; see Store::get.
    template <class T>
    T& state() const {
        return _world->store().get<T>(_id);
    }
    // Such a state that starts afresh each day.
    template <class T>
    T& daily() const {
        Daily<T>& kept = state<Daily<T>>();
        if (kept.day != World::today()) kept = {World::today(), {}};
        return kept.state;
    }
    Profile& profile() const { return state<Profile>(); }
    int itemCount(int itemId) const;

    // Gives a reward. Experience may push a level-up; a card that she has already becomes its souls.
    void grant(const Reward& reward);
    void grant(const std::vector<Reward>& rewards);
    // Takes a currency, stamina, energy or items; when there is too little, refuses the request and gives false.
    bool pay(const Reward& price);
    // Refuses the request and gives false unless the feature (see data/sheets/PlayerRows.h) is unlocked.
    bool requireFeature(int featureId);

    void did(Deed deed, int times = 1);
    int deeds(Deed deed) const;
    int deedsToday(Deed deed) const;

    bool isOnline() const { return _world->onlineRoleIds.contains(_id); }
    void push(int command, const Writer& body = {}, PendingPush::When when = PendingPush::BeforeReply) const;
    // Tells the client its premium total and VIP level, for a change that no reply carries.
    void pushPremium() const;

    static int expToLeave(int level);
    int nextLevelExp() const { return expToLeave(profile().level); }
    int staminaCap() const;
    // Lets stamina and energy grow and the day change. Runs before each of the role's requests.
    void catchUp();

private:
    template <class T>
    struct Daily {
        static inline const std::string Key = std::string("daily ") + T::Key;

        int day = 0;
        T state;

        void fields(Archive& a) { a(day, state); }
    };

    void gainExp(int exp);

    World* _world;
    std::string _id;
};

}  // namespace server
