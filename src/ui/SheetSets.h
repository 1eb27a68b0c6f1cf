#pragma once

#include <string>
#include <vector>

// What the loading screen loads for each destination. Sheets are named without their extension.
namespace sheet_sets {

using Names = std::vector<std::string>;

// For a fight among these cards. A card or a skill without a row adds nothing.
Names battle(const std::vector<int>& cardIds);
Names hub();
Names story();
// The armature files of the opening story.
Names storyArmatures();

}  // namespace sheet_sets
