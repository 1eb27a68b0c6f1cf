/*
 * Leads the player through the platform's login, with the account's token deciding whether a
 * button goes on or opens that login first. Entering puts a logo cover up and passes it to
 * LogLayer after a delay; the fetched document ends in the inherited JSON callback.
 */
#include "login/layerAccount1.h"

#include "bridge/GameJniHelper.h"
#include "engine/armature/ArmatureCache.h"
#include "login/LogLayer.h"
#include "login/LoginArt.h"
#include "login/layerServers.h"
#include "net/JsonHttpConnect.h"

namespace {

namespace tag {
enum { Servers = 7, Enter = 9, ServerNumber = 10 };
}

constexpr float LogoSeconds = 1.5f;

}  // namespace

bool layerAccount1::init() {
    instance = this;
    return LoginScreen::init();
}

void layerAccount1::onEnter() {
    LoginScreen::onEnter();
    eng::Node* cover = addLogoCover(*this, "logo_2.png");
    after(LogoSeconds, [this, cover] { LogLayer::leaveLogoForPlatformLogin(*this, *cover); });
    build("scenes/quorvel_account1/quorvel_account1_1.ExportJson", tag::ServerNumber);
    eng::armatures::load("animated/ani_quorvel/d101.ExportJson");
}

void layerAccount1::sendQuickRegisterReq() {
    JsonHttpConnect::getInstance()->send(this, std::bind_front(&layerAccount1::JsonHttpResponseCallback, this));
}

void layerAccount1::buttonEventSelector(int buttonTag) {
    const bool isLoggedIn = account().token != Account::None;
    switch (buttonTag) {
    case tag::Servers:
        if (!isLoggedIn) return GameJniHelper::LoginSDK();
        addChild(layerServers::create());
        break;
    case tag::Enter:
        if (!account().chosenServer()) return GameJniHelper::LoginSDK();
        // Admission is checked before the token, so a full or closed server gives its toast even
        // to a player who has not logged in yet.
        if (chosenServerAdmits()) isLoggedIn ? sendLoginServerReq() : GameJniHelper::LoginSDK();
        break;
    }
}

void layerAccount1::onRoleEntered() { GameJniHelper::submitExtendData(); }
