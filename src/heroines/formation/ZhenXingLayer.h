#pragma once

#include "engine/widgets/Widget.h"
#include "heroines/formation/FormationFigures.h"

// Another player's formation, read-only, on a panel 530 points wide. Its owner keeps it and shows it again and again.
class ZhenXingLayer : public eng::Node {
public:
    static eng::Ref<ZhenXingLayer> create() { return eng::make<ZhenXingLayer>(); }
    bool init() override;

    // Slides in from the left or, with the add-friend button, appears at once. `level` is its owner's.
    void setZhenXing(Zhen zhen, int level, int fightValue, bool addFriendMode);
    void close();
    // Puts the owner's name in the title, which otherwise says only "Formation".
    void setOwnerName(const std::string& name);
    // What the add-friend button does.
    void setOverFun(std::function<void()> addFriend) { _addFriend = std::move(addFriend); }
    void hideAddFirendBtn();

    static void addSystemTag(eng::Node& figure, enum_quorvel_system faction) {
        formation_figure::addFactionTag(figure, faction);
    }

private:
    void drawPositions(const Zhen& zhen);

    eng::Widget* _panel = nullptr;
    bool _addFriendMode = false;
    std::function<void()> _addFriend;
};
