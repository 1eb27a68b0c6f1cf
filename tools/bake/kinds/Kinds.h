#pragma once

#include <vector>

#include "core/Plan.h"

namespace bake {

// Copies what lies under any "files" folder, and the game's font.
void planCopies(Plan& plan);

// The game's configuration sheets, from every "<sheet>.sheet.csv".
void planConfigSheets(Plan& plan);

// The language file, from every "texts.csv".
void planLanguage(Plan& plan);

// The rows of every "pictures.csv".
void planPictures(Plan& plan);

// The rows of every "particles.csv". It checks their pictures, so it runs after `planPictures`.
void planParticles(Plan& plan);

// The rows of every "sounds.csv".
void planSounds(Plan& plan);

// Armatures and the pictures made of their parts, from every "*armatures.csv".
void planArmatures(Plan& plan);

// Every "<name>.scene.json", under the name that it gives.
void planScenes(Plan& plan);

// The story's fight records, from every "<name>.fight.txt".
void planFights(Plan& plan);

// Every "*layouts.json". It checks their pictures, so it runs after the kinds that make pictures.
void planLayouts(Plan& plan);

// Every kind of source that the baker knows.
inline std::vector<Kind> allKinds() {
    return {
        planCopies,    planPictures,     planParticles, planSounds, planScenes,
        planArmatures, planConfigSheets, planLanguage,  planFights, planLayouts,
    };
}

}  // namespace bake
