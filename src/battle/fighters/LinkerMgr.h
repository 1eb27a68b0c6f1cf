#pragma once

#include "battle/fighters/FightLook.h"
#include "battle/fighters/OutCardMgr.h"
#include "battle/fighters/Stations.h"

// The effect that carries a hit from an attacker who stays where she is.
struct Link {
    enum class Kind { Flying, Placed };

    Figure effect;
    Kind kind = Kind::Placed;
    int zBase = field_z::LinkBase;
    std::vector<int> targets;
    std::string sounds;
};

// Sends the link effects of one station across the field.
class LinkerMgr {
public:
    LinkerMgr(eng::Node& layer, OutCardMgr& cutIn, Station from) : _layer(layer), _cutIn(cutIn), _from(from) {}

    // `onHit` runs once: at the effect's hit frame, or at its end if it has none.
    void link(const Link& link, std::function<void()> onHit);

private:
    eng::Armature* launch(const Link& link, int target);

    eng::Node& _layer;
    OutCardMgr& _cutIn;
    Station _from;
};
