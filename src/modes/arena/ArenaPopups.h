#pragma once

#include "modes/arena/ArenaProtocol.h"
#include "replies/RequestLayer.h"
#include "ui/popups/PopupWindows.h"
#include "ui/widgets/ListViewExpand.h"

// The user value of the arena's popups.
enum class ArenaMode { Ladder = -1, Race = 2 };

// What the arena's popups share: a panel with a list, which says so when it is empty.
class ArenaPopup : public Requesting<PopupWindows> {
protected:
    bool inRace() const { return userValue() == static_cast<int>(ArenaMode::Race); }
    // Layouts are named without their folder and extension.
    void loadArenaPanel(const std::string& layout, int closeTag);
    void fillList(int listTag, const std::string& rowLayout, size_t count, ListViewExpand::CellCallback fillRow);

    eng::Widget* _panel = nullptr;
    // No overlay covers a popup's requests, so it is this that keeps a second tap from asking for a second fight.
    bool _awaitsFight = false;
};

// The best of the ladder or of the race.
class PopupArenaRank : public ArenaPopup, public PopupWindowsCreator<PopupArenaRank> {
    void loadSource() override;
    void socketEventHandler(RecvPackage* reply) override;
    void setShowData(const std::vector<FighterInfo>& rows);
};

// The rules of the ladder or of the race.
class PopupArenaRule : public ArenaPopup, public PopupWindowsCreator<PopupArenaRule> {
    void loadSource() override;
    void socketEventHandler(RecvPackage*) override {}
};

// The player's latest ladder fights, each of which can be replayed.
class PopupArenaReport : public ArenaPopup, public PopupWindowsCreator<PopupArenaReport> {
    void loadSource() override;
    void socketEventHandler(RecvPackage* reply) override;
    void setShowData(const std::vector<FightReport>& reports);
    void replay(const FightReport& report);
};

// Those who have beaten the player in the race, to be fought back.
class PopupRaceRevenge : public ArenaPopup, public PopupWindowsCreator<PopupRaceRevenge> {
    void loadSource() override;
    void socketEventHandler(RecvPackage* reply) override;
    void setShowData(const RevengeList& revenge);
    void fightBack(const std::string& opponentId);
};

template <class Popup>
void openArenaPopup(eng::Node* parent, ArenaMode mode = ArenaMode::Ladder,
                    enum_layer_ani kind = enum_layer_ani::Scale) {
    constexpr int PopupZOrder = 100;
    Popup* popup = Popup::popupCreate(parent, kind, static_cast<int>(mode), false);
    popup->show();
    popup->setZOrder(PopupZOrder);
}
