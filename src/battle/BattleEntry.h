#pragma once

#include <functional>

#include "battle/record/FightRecord.h"

namespace eng {
class Node;
}

// How a mode has a fight shown: one call with the reply's body.
//
//     case replyTo(Command::LadderFight): battle::open(FightTypeFrom::Ladder, reply->GetBuffer()); break;
namespace battle {

// Of the loading screen, and then the battle, on a host.
constexpr int OverlayTag = 9966;
// The completion codes. Only the trial tower tells of a loss.
enum Completion { Completed = 1, Lost = 2 };
// Posted when the player leaves the result of those fights.
inline constexpr const char* ExplorationOver = "CarmryFightResault";
inline constexpr const char* TreasureHuntOver = "IndianaFightResault";

struct Options {
    // The screen that the battle is laid over: exploration, treasure hunt, guild boss, guild war and tower. It shows
    // nothing else until the battle is gone. Without a host the battle replaces the scene.
    eng::Node* host = nullptr;
    // The guild boss's id, or the exploration's era.
    int extra = -1;
    // The replay has ended or was skipped. A guild war's battle then removes itself; the tower's is the callback's to
    // remove, by its tag.
    std::function<void(int completion)> onEnd;
    // The player has left the result screen and the battle is off its host. The host of a guild-boss fight, its
    // formation screen, is closed with it.
    std::function<void()> onLeave;
};

// Reads the record and shows the loading screen, then the battle. A record that ends early gives a toast and false,
// and changes nothing.
bool open(FightTypeFrom from, ReadBuffer& body, Options options = {});
// For a reply that goes on after its record, and so is parsed whole first.
void open(FightTypeFrom from, FightRecord record, Options options = {});

// The same for a stage, whose stamina it takes. The battle sends the tapped souls, and its result returns to the map.
bool openStage(int stageId, bool firstClear, ReadBuffer& body);

}  // namespace battle
