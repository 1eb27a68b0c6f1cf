#pragma once

#include "core/BaseLayer.h"
#include "engine/scene/Sprite.h"

// A battle's backdrop. A stage's has three bands that scroll at their own pace while the team runs in; an
// exploration's is the era's ground under a drifting sky.
class mapBackGround : public BaseLayer {
public:
    // `id`: the stage, or the era.
    mapBackGround(int id, bool exploration) : _id(id), _exploration(exploration) {}
    static eng::Ref<mapBackGround> create(int id, bool exploration) {
        return eng::make<mapBackGround>(id, exploration);
    }
    bool init() override;

    // Each call adds to the pace.
    void runner() { ++_runs; }
    void runnerEnd() { _runs = 0; }
    // A passer-by.
    void putNpc();

protected:
    void update(float dt) override;
    bool onTouchBegan(const eng::Touch& touch) override;

private:
    // Two copies of a picture, side by side.
    struct Band {
        std::array<eng::Sprite*, 2> copies;
        float speed;
    };

    void loadGameResource();
    void addBand(const std::string& picture, int zOrder, eng::Vec2 anchor, float y, float speed);
    void addEra();
    void runnerUpdate(float dt);
    // Puts a copy that has left the screen behind the other.
    void mapHandle();

    int _id;
    bool _exploration;
    int _runs = 0;
    std::vector<Band> _bands;
    eng::Sprite* _sky = nullptr;
    float _skyOffset = 0;
};
