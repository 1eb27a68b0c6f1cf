#pragma once

#include "engine/widgets/ListView.h"
#include "guild/war/WarProtocol.h"

// The lists and panels that the war's lobby and map share.
namespace war_ui {

// The layout file with that number.
std::string layout(int number);

// Refills the list with copies of a row layout. An empty list says so.
void fillList(eng::ListView& list, const std::string& rowLayout, size_t count,
              const std::function<void(size_t index, eng::Widget& row)>& fillRow);
void showEntrants(eng::ListView& list, const std::vector<GangMakeInfo>& entrants);
void showRanking(eng::ListView& list, const std::vector<GangTopData>& guilds);
void showRanking(eng::ListView& list, const std::vector<PersonTopData>& players);

// A copy of the list beside it, for another tab.
eng::ListView* addTwin(eng::ListView& list);
// Shows one of the lists, under its column headings.
void showTab(const std::vector<eng::ListView*>& lists, int index);

// A closed panel is kept, out of sight.
void setOpen(eng::Node& panel, bool open);

}  // namespace war_ui
