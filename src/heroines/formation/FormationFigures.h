#pragma once

#include <vector>

#include "engine/armature/Armature.h"
#include "heroines/formation/FormationData.h"

enum class enum_quorvel_system { Light = 1, Shadow = 2, Wild = 3 };

// The figures that stand on the formation boards and in the viewer.
namespace formation_figure {

// A figure's tag is that of its position's picture plus this, and it stands this far from that picture's point.
constexpr int TagOffset = 10000;
constexpr eng::Vec2 Offset{0, -40};

// The groups whose leaders stand on unlocked positions; a group with two leaders is listed twice.
std::vector<int> auras(const Zhen& zhen);

// At rest and facing right: a heroine with her faction's tag and a ring for each of the auras that is her group's, or
// a pet in its current form. Null for an entry without a figure.
eng::Ref<eng::Armature> create(const CardData& card, const std::vector<int>& auras = {});

void addFactionTag(eng::Node& figure, enum_quorvel_system faction);
void addGuangHuan(eng::Node& figure, int group);

// Lower figures are drawn in front.
int zOrderAt(eng::Vec2 point);

}  // namespace formation_figure
