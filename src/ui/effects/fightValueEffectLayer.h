#pragma once

#include <set>

#include "engine/scene/Node.h"

// A change of battle power that pops up and drifts away. The caller adds it to its screen.
class fightValueEffectLayer : public eng::Node {
public:
    static constexpr int Always = -1;

    // Both give null, which addChild() ignores, while an effect with the same key (other than Always) is alive.
    static eng::Ref<fightValueEffectLayer> CreateAndPlay(int change, int onceKey, eng::Vec2 start,
                                                         eng::Vec2 move = {0, 100}, float seconds = 0.5f);
    static eng::Ref<fightValueEffectLayer> OnlyCreate(int change, int onceKey, eng::Vec2 start, eng::Vec2 move,
                                                      float seconds);
    ~fightValueEffectLayer() override { s_vMagicValue.erase(_onceKey); }

    void Play();

private:
    static inline std::set<int> s_vMagicValue;

    eng::Node* _label = nullptr;
    eng::Vec2 _move{0, 0};
    float _seconds = 0;
    int _onceKey = Always;
};
