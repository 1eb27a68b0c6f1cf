#include "bridge/NativeMethods.h"

#include "base/Routes.h"
#include "bridge/GameJniHelper.h"
#include "data/MajorInfo.h"
#include "engine/app/Director.h"
#include "engine/base/Events.h"
#include "engine/base/Tasks.h"
#include "net/JsonHttpConnect.h"

namespace native {

void viewEndCallback() { GameJniHelper::gPlayVideoEnd = true; }

void getViewEndJNI() {
    eng::runOnMainThread([] { eng::director().resume(); });
}

void setGameOver() {
    eng::runOnMainThread([] { eng::director().end(); });
}

void setLoginUrl(std::string url, std::string channel) {
    eng::runOnMainThread([url, channel] {
        MajorInfo::getInstance()->channel = channel;
        JsonHttpConnect::getInstance()->setURL(url);
        routes::fetchPlatformLogin();
    });
}

void cancelSocket() { eng::runOnMainThread(JsonHttpConnect::cancelSocket); }

void replaceLoginSecne() { GameJniHelper::createAccountLayer(); }

void payResult(int result) {
    eng::runOnMainThread([result] {
        eng::director().resume();
        eng::notifications().post(PayResultNotification, result);
    });
}

void googlePlayCharge(std::string first, std::string second, std::string third) {
    eng::runOnMainThread([=] { routes::reportGooglePlayCharge(first, second, third); });
}

void googlePlayChargeChannel(std::string first, std::string second, std::string third, std::string fourth) {
    eng::runOnMainThread([=] { routes::reportGooglePlayChannelCharge(first, second, third, fourth); });
}

void sendPelkoCharge() { eng::runOnMainThread(routes::reportPlatformCharge); }

}  // namespace native
