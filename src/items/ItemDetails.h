#pragma once

#include "data/GameRecords.h"
#include "engine/widgets/Widget.h"

// The bag's three detail panels. Gems share the goods' panel.
namespace item_details {

std::string layoutOf(enum_quorvel_goods type);
void fill(eng::Widget& panel, const game_data_goods& stack);

}  // namespace item_details
