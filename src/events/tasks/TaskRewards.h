#pragma once

#include "engine/widgets/ListView.h"
#include "events/tasks/TaskProtocol.h"

constexpr float RewardToastSeconds = 2;

enum class RewardCell { OfAchievement, OfTask };

// Fills the list with a small picture and a count for each reward.
void daoJuLayout(eng::ListView& list, const RewardList& rewards, RewardCell kind);

// Adds the currencies among them to the player's totals, and gives the text that lists them all.
std::string takeRewards(const RewardList& rewards);
