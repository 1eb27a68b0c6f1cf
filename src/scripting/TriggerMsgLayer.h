#pragma once

#include "engine/scene/Layer.h"

// Plays one drama: builds its scene file, feeds its triggers their events, and tells its opener when it is over.
class TriggerMsgLayer : public eng::Layer {
public:
    static constexpr const char* OpeningDrama = "publish/index_1.json";

    TriggerMsgLayer(std::string file, std::function<void()> onOver, bool loadNow)
        : _file(std::move(file)), _onOver(std::move(onOver)), _loadNow(loadNow) {}
    ~TriggerMsgLayer() override;

    // With `loadNow` the file is built at once, and null is given when it cannot be; otherwise it is built as the layer
    // enters the scene. `onOver` runs when the layer is destroyed, so it must not count on its opener: see
    // eng::guarded(). The file "-1" is a drama that is over at once.
    static eng::Ref<TriggerMsgLayer> create(std::string file, std::function<void()> onOver = {}, bool loadNow = false) {
        return eng::make<TriggerMsgLayer>(std::move(file), std::move(onOver), loadNow);
    }
    // A scene that plays the trial drama; nothing in the game asks for it.
    static eng::Ref<eng::Scene> createScene() {
        return eng::Scene::create(create("testscene/publish/FightScene.json"));
    }
    bool init() override;

    void setOverFun(std::function<void()> onOver) { _onOver = std::move(onOver); }
    // Seeds lrand48(), from which the actions draw.
    static void setRandomSeed();

protected:
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    bool onTouchBegan(const eng::Touch& touch) override;
    void onTouchMoved(const eng::Touch& touch) override;
    void onTouchEnded(const eng::Touch& touch) override;
    void onTouchCancelled(const eng::Touch& touch) override { onTouchEnded(touch); }

private:
    bool isEmpty() const;
    bool build();
    static void skipButtonCallback();

    std::string _file;
    std::function<void()> _onOver;
    bool _loadNow;
    bool _built = false;
};
