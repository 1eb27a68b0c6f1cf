#pragma once

#include "core/BaseLayer.h"
#include "engine/widgets/Widget.h"

// Celebrates the player's new level and lists what it allows. After a moment a tap closes it.
class UserGradeEffect : public BaseLayer {
public:
    static constexpr int ZOrder = 100000;

    static eng::Ref<UserGradeEffect> create() { return eng::make<UserGradeEffect>(); }
    bool init() override;

private:
    void showDetails();
    void close();

    eng::Widget* _layout = nullptr;
};
