/*
 * Turns three kinds of server message into red-dot flags and posts them to screens. Each reader
 * checks the buffer before it touches shared state, then ends in sendService(), which works out
 * the bag's dot anew and sends the flags out.
 */
#include "data/serviceAllMsg.h"

#include "base/ReadBuffer.h"
#include "data/ConstantsLoader.h"
#include "data/serviceMajor.h"
#include "data/sheets/ItemRows.h"
#include "engine/services/KeyValueStore.h"

namespace {

using enum allmsg::Flag;

// The order is that of the bytes in firstGetAllMsg(), which differs from the enum's; moving an
// entry would assign flags wrongly.
constexpr std::array PushedFlags{Formation,  Arena,       Mail,       FreeStamina, DailyTasks, Friends,
                                 CardSummon, CardAdvance, CardWeapon, CardSkill,   Favour,     Pets};

// By the single push's kind, counted from 1.
constexpr std::array FlagOfKind{Formation,  Mail,    FreeStamina, Arena, CardAdvance, CardWeapon,
                                DailyTasks, Friends, Favour,      Pets,  CardSummon,  CardSkill};

}  // namespace

void serviceAllMsg::clearAllMsg() {
    // Formation keeps its value, as do flags outside PushedFlags, such as Bag and Achievements.
    // Nothing is posted here.
    for (const auto flag : PushedFlags)
        if (flag != Formation) _dots[flag] = false;
}

void serviceAllMsg::forgetRole() {
    _dots = {};
    // With 0 stored, getpackTishi() keeps the bag's dot off.
    eng::settings().setInt(NewestPackKey, 0);
}

bool serviceAllMsg::firstGetAllMsg(ReadBuffer* in) {
    // Starts from the current flags so that those not in the body keep their values.
    allmsg read = _dots;
    for (const auto flag : PushedFlags) read[flag] = in->GetBool();
    if (in->failed()) return false;

    _dots = read;
    sendService();
    return true;
}

bool serviceAllMsg::singleMsg(ReadBuffer* in) {
    const int kind = in->GetChar();
    if (in->failed()) return false;

    // Kind 2 picks index 1, Mail. A kind outside 1 to 12 sets nothing, but the flags are still
    // posted.
    if (kind >= 1 && kind <= std::ssize(FlagOfKind)) _dots[FlagOfKind[kind - 1]] = true;
    sendService();
    return true;
}

bool serviceAllMsg::initiativeGetGameMsg(ReadBuffer* in) {
    const int stamina = in->GetShort();
    const int energy = in->GetShort();
    allmsg read = _dots;
    for (const auto flag : {Friends, FreeStamina, DailyTasks, Favour, Pets}) read[flag] = in->GetBool();
    const int featureValueA = in->GetChar();
    const int featureValueB = in->GetChar();
    read[Achievements] = in->GetBool();
    if (in->failed()) return false;

    MajorInfo& player = *MajorInfo::getInstance();
    player.stamina = stamina;
    player.energy = energy;
    player.featureValueA = featureValueA;
    player.featureValueB = featureValueB;
    _dots = read;
    // Numbers and flags are both stored by now, so a listener to either event finds the new
    // values.
    serviceMajor::getInstance()->setMajor();
    sendService();
    return true;
}

void serviceAllMsg::sendService() {
    getBattleCard();
    getpackTishi();
    // The payload is the live flags, not a copy.
    execute({service_event::RedDots, 0, &_dots});
}

void serviceAllMsg::getpackTishi() {
    const int packId = eng::settings().getInt(NewestPackKey);
    const auto* pack = packId != 0 ? ConstantsLoader::goodConf(packId) : nullptr;
    // A pack whose value is 10 lights the dot from level 10 on. No stored id, or an id without a
    // row, turns it off.
    _dots[Bag] = pack && MajorInfo::getInstance()->level >= pack->value;
}
