#include "app/routes/NotBuiltYet.h"
#include "base/Routes.h"

namespace routes {

Screen createProfile() { return notBuiltYet("the profile"); }

Screen createChat() { return notBuiltYet("the chat"); }

Screen createFriends() { return notBuiltYet("the friends screen"); }

Screen createMail() { return notBuiltYet("the mailbox"); }

Screen createRanking() { return notBuiltYet("the ranking"); }

}  // namespace routes
