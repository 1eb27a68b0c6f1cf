#pragma once

#include "core/BaseLayer.h"
#include "engine/widgets/LoadingBar.h"

// The loading screen: loads the next screen's sheets in the background, and then moves on to it.
//
//     LoadLayer::open(LoadLayer::Battle, battle, cardIds);
//     LoadLayer::openOver(*this, LoadLayer::ExplorationFight, battle, cardIds);
class LoadLayer : public BaseLayer {
public:
    // What is loaded and what comes next. From ExplorationFight on, the battle is played over its opener.
    enum Type { Story, Hub, Battle, StageMap, ArenaHost, ExplorationFight, GuildFight, TreasureFight };
    static inline Type e_type = Story;

    // Of a loading screen that lies over its opener, and then of the battle that takes its place.
    static constexpr int OverlayTag = 9966;

    // Replaces the running scene. `next` is the screen to go on to; only Story and the fights need one.
    static void open(Type type, eng::Node* next = nullptr, std::vector<int> cardIds = {});
    // While the login waits for the player: loads ahead the pictures of the loading screen that leads into the hub, and
    // those of the one before fights and maps, which stay loaded since it opens so often.
    static void loadAhead();
    static void openOver(eng::Node& opener, Type type, eng::Node* battle, std::vector<int> cardIds, int zOrder = 0);

protected:
    void onEnter() override;
    bool onTouchBegan(const eng::Touch& touch) override;

private:
    static eng::Ref<LoadLayer> create(Type type, eng::Node* next, std::vector<int> cardIds);

    eng::LoadingBar& showHeroine();
    eng::LoadingBar& showAstrolabe();
    void clipBar();
    void startLoading();
    void imageLoaded();
    // For a load of armatures that reports its progress, from 0 to 1; none does at present.
    void aniLoaded(float share);
    void moveBarTo(float percent, bool isLast);
    void loadBarCallback();

    std::vector<int> _cardIds;
    std::vector<std::string> _sheets;
    size_t _loaded = 0;
    eng::LoadingBar* _bar = nullptr;
};
