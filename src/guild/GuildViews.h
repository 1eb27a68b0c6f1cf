#pragma once

#include "engine/widgets/Widget.h"
#include "guild/GuildProtocol.h"
#include "ui/popups/PopupWindows.h"

// What the guild's screens and popups show alike.
namespace guild {

// The file of one of the guild's layouts: layout("4_0").
std::string layout(const std::string& number);
std::string emblem(int icon);
// "3/12".
std::string outOf(int count, int maximum);

// Her name, level, power and head in a row of any list of players.
constexpr int HeadTag = 75;
void showPlayer(eng::Widget& row, const memberData& player, int headTag = HeadTag);
// A hidden widget takes no touches either.
void offer(eng::Widget& button, bool offered);

// Lays a whole screen over another, which shows nothing else until that one has removed itself.
void openPage(eng::Node& host, const eng::Ref<eng::Node>& page);

template <class Popup, class... Args>
Popup* openPopup(eng::Node* parent, Args&&... args) {
    Popup* popup = Popup::popupCreate(parent, enum_layer_ani::Scale, -1, false, std::forward<Args>(args)...);
    popup->show();
    return popup;
}

}  // namespace guild
