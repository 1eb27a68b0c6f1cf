#pragma once

#include "core/Plan.h"

namespace bake {

// Turns the pictures that the kinds have added into jobs: sheets, files of their own, and "pictures.index".
void planPictureJobs(Plan& plan);

}  // namespace bake
