#pragma once

#include <functional>
#include <vector>

#include "engine/widgets/Panel.h"
#include "modes/arena/ArenaProtocol.h"

// The ladder's curved column of cards, five at a time, which a drag slides one step up or down.
class LadderArc : public eng::Panel {
public:
    static constexpr float SlideSeconds = 0.5f;

    // `ornament` turns with each slide. `onTap` gets the index of the card's entry.
    LadderArc(eng::Node& ornament, std::function<void(int index)> onTap);

    // Shows the end of the list, with nothing selected.
    void setEntries(std::vector<FighterInfo> entries);
    const std::vector<FighterInfo>& entries() const { return _entries; }

    void select(int index);
    int selectedIndex() const { return _selected; }
    // Null when there is none.
    const FighterInfo* selected() const { return entry(_selected); }

    void relayTouch(eng::TouchPhase phase, const eng::Touch& touch, eng::Widget* sender) override {
        checkChildInfo(phase, sender, touch);
    }

private:
    const FighterInfo* entry(int index) const;
    void checkChildInfo(eng::TouchPhase phase, eng::Widget* child, const eng::Touch& touch);
    bool slideIfDragged(float y, float threshold);
    void MoveActive(bool up);
    void loadMoveActive(int lowest);

    eng::Node& _ornament;
    std::function<void(int)> _onTap;
    eng::Ref<eng::Widget> _template;
    eng::Node* _holder = nullptr;
    std::vector<FighterInfo> _entries;
    int _current = 0;  // The entry in the lowest visible place.
    int _selected = -1;
    bool _busy = false;
    bool _dragging = false;
    float _pressY = 0;
};
