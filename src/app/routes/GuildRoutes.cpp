/*
 * Turns a guild reply into the matching screen, and opens the guild war lobby.
 */
#include "base/Routes.h"
#include "core/SceneMgr.h"
#include "guild/entry/GangMake.h"
#include "guild/home/GangLayer.h"
#include "guild/war/GangFightMain.h"

namespace routes {

namespace {

// The screen reads its data from the reply first; checkWhole then decides whether it is kept or
// null is returned.
template <class GuildScreen>
Screen createFrom(RecvPackage* reply) {
    const eng::Ref<GuildScreen> screen = GuildScreen::create();
    screen->setBufferData(reply->GetBuffer());
    return checkWhole(reply) ? Screen(screen) : nullptr;
}

}  // namespace

Screen createGuildEntry(RecvPackage* reply) {
    // The reply's leading flag says which screen the rest is for.
    const bool inGuild = reply->GetBuffer().GetBool();
    return inGuild ? createFrom<GangLayer>(reply) : createFrom<GangMake>(reply);
}

void showGuildWarLobby() { SceneMgr::getInstance()->replace(GangFightMain::create()); }

}  // namespace routes
