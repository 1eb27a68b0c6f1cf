/*
 * Creates the profile, chat, friends, mail and ranking screens; each call makes a new one, and the
 * caller decides where it goes.
 */
#include "base/Routes.h"
#include "social/chat/LiaoTianLayer.h"
#include "social/friends/HaoYouLayer.h"
#include "social/mail/YouJianLayer.h"
#include "social/profile/JueSeLayer.h"
#include "social/ranking/paihangLayer.h"

namespace routes {

Screen createProfile() { return JueSeLayer::create(); }

Screen createChat() { return LiaoTianLayer::create(); }

Screen createFriends() { return HaoYouLayer::create(); }

Screen createMail() { return YouJianLayer::create(); }

Screen createRanking() { return paihangLayer::create(); }

}  // namespace routes
