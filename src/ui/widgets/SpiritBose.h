#pragma once

#include "engine/armature/Armature.h"
#include "engine/scene/Layer.h"

// The fairy who floats over every scene. She can be dragged anywhere, and tapped for help.
class SpiritBose : public eng::Layer {
public:
    enum Click { Pressed = 0, Tapped = 1 };
    using ClickCallback = void (*)(int click);
    static constexpr int Tag = 896666;
    static constexpr int ZOrder = 10000000;

    static eng::Ref<SpiritBose> create() { return eng::make<SpiritBose>(); }
    bool init() override;
    // The figure that was made last, or null once she is gone.
    static SpiritBose* getInstance() { return pInstance; }
    static void addClickCallback(ClickCallback callback) { pSpiritCb = callback; }

    eng::Armature* getArmature() const { return _armature; }
    void setTouchEnable(bool enabled) { _touchable = enabled; }

protected:
    void onExit() override { pLastPoint = _armature->position(); }

private:
    void moveTo(eng::Vec2 point);
    bool press(const eng::Touch& touch);
    void drag(const eng::Touch& touch);
    void lift(const eng::Touch& touch);

    static inline eng::Weak<SpiritBose> pInstance;
    static inline ClickCallback pSpiritCb = nullptr;
    static inline eng::Vec2 pLastPoint{0, 0};

    eng::Armature* _armature = nullptr;
    bool _touchable = true;
    bool _dragged = false;
};
