/*
 * Declares the factory that picks the page for a role activity's kind.
 */
#pragma once

#include "events/activities/ActivityBaseLayout.h"

eng::Ref<ActivityBaseLayout> createActivityPage(ActivityRoleType kind);
