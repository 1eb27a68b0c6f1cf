#pragma once

#include <array>

#include "base/BaseService.h"
#include "base/Singleton.h"
#include "data/ServiceEvents.h"

class ReadBuffer;

// The red-dot flags: `dots[allmsg::Mail]`.
struct allmsg {
    enum Flag {
        Formation,
        Arena,
        Mail,
        FreeStamina,
        DailyTasks,
        Achievements,
        Friends,
        CardSummon,
        CardAdvance,
        CardWeapon,
        CardSkill,
        Favour,
        Pets,
        Bag,
        DailyRecharge,
        TotalRecharge,
        LevelActivity,
        LoginActivity,
        Count
    };

    bool& operator[](Flag flag) { return flags[flag]; }
    bool operator[](Flag flag) const { return flags[flag]; }

    std::array<bool, Count> flags{};
};

// Owns the red-dot flags, which users edit in place, and tells screens when they have changed.
class serviceAllMsg : public Singleton<serviceAllMsg>, public BaseService {
public:
    // The setting that holds the id of the bag's newest level pack.
    static constexpr const char* NewestPackKey = "packnewgood";

    allmsg* getAllMsg() { return &_dots; }
    // Clears the flags that the server sends afresh to the hub.
    void clearAllMsg();
    void forgetRole();

    // The push of all flags, the push of one, and the reply to the hub's request. A body that ends early changes
    // nothing and gives false.
    bool firstGetAllMsg(ReadBuffer* in);
    bool singleMsg(ReadBuffer* in);
    bool initiativeGetGameMsg(ReadBuffer* in);

    // Both post the flags.
    void setAllMsg(allmsg* = nullptr) { sendService(); }
    void sendService();

private:
    void getBattleCard() {}
    void getpackTishi();

    allmsg _dots;
};
