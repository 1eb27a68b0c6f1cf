#include "app/routes/NotBuiltYet.h"
#include "base/Routes.h"

namespace routes {

Screen createTasks() { return notBuiltYet("the tasks screen"); }

Screen createRewardCentre() { return notBuiltYet("the reward centre"); }

Screen createActivityCentre() { return notBuiltYet("the activity centre"); }

void showActivityTab(int, int) { notBuiltYet("the activity centre"); }

void showFirstRecharge() { notBuiltYet("the activity centre"); }

Screen createRoleActivities(const std::map<int, bool>&) { return notBuiltYet("the role activities"); }

}  // namespace routes
