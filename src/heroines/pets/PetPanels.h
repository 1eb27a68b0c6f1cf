#pragma once

#include "data/GameRecords.h"
#include "data/Reward.h"
#include "engine/widgets/Widget.h"

// The words and numbers of the favour and pets screen.
namespace pet_panels {

void fill(eng::Widget& panel, const game_data_cj& favour);
void fill(eng::Widget& panel, const game_data_pets& pet);

// The popups that tell of a new level.
eng::Ref<eng::Widget> levelUp(const game_data_cj& before, const game_data_cj& after,
                              const std::vector<quorvel_daoju_data>& rewards);
eng::Ref<eng::Widget> levelUp(const game_data_pets& before, const game_data_pets& after);

}  // namespace pet_panels

namespace text_id {
enum { ReceivedGoods = 129, ReceivedCoins = 130, ReceivedPremium = 131 };
}
