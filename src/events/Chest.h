#pragma once

#include "engine/armature/Armature.h"

// A reward chest that stands on its position. It starts shut.
class Chest : public eng::Armature {
public:
    static constexpr int FirstTag = 6000;
    static constexpr float Spacing = 115;

    using Armature::Armature;
    static eng::Ref<Chest> create();

    // It rattles under a turning glow, and takes a tap if there is someone to tell.
    void showReady(std::function<void()> onTap = {});
    void showShut();
    void showOpen();
    void burstOpen();

private:
    // Ends the glow and the taps.
    void calm();

    int _listener = 0;
};

// Calls back for a touch that begins and ends on the node. Gives the listener's id.
int listenForTaps(eng::Node& node, std::function<void()> onTap);
