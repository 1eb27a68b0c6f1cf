#pragma once

#include "engine/armature/Armature.h"

// An armature, held at one frame, that works as a button.
class AnimateButton : public eng::Node {
public:
    using Callback = std::function<void(AnimateButton& sender)>;

    // Adds itself to the parent, if there is one.
    static eng::Ref<AnimateButton> create(eng::Node* parent, const std::string& file, const std::string& name,
                                          int frame, eng::Vec2 position, Callback onTap);
    eng::Armature& armature() const { return *_armature; }

private:
    void listen();

    eng::Armature* _armature = nullptr;
    Callback _onTap;
};
