#pragma once

#include "core/BaseLayer.h"

// The prologue as a comic: strips, two scripted fights with a dialogue after each, role creation, and a last strip.
class layerCartoon : public BaseLayer {
public:
    static eng::Ref<layerCartoon> create() { return eng::make<layerCartoon>(); }

protected:
    void onEnter() override;
    void onChildRemoved(eng::Node& child) override;

private:
    // Each act takes the place of the last, and ends by calling next().
    void next();
    void show(eng::Node* act);
    void showStrip(const std::vector<std::string>& pages, const std::string& sound, bool last = false);
    eng::Node* showFight(const std::string& file, int roundLimit);
    void showLastStand();
    void showDialogue(int dialogueId);

    size_t _nextAct = 0;
    eng::Weak<eng::Node> _act;
    eng::Weak<eng::Node> _roleCreation;
};
