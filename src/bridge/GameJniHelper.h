#pragma once

#include <atomic>
#include <string>

#include "bridge/ChargeListData.h"

// The game's calls to the Java side. Main thread only, except where noted.
class GameJniHelper {
public:
    // Set by the Java side, on its own thread, when the intro video ends.
    static inline std::atomic<bool> gPlayVideoEnd = false;

    // The value of a method without arguments; empty when it is missing or gives null.
    static std::string getJavaStringValue(const std::string& method);
    static std::string getResourcePath() { return getJavaStringValue("getResourcePath"); }
    // "1" when the publisher's logo is shown.
    static std::string gGetHaveLogo() { return getJavaStringValue("getHaveLogo"); }
    static std::string getGameVersionCode() { return getJavaStringValue("getAPKVersion"); }
    static std::string getGameServerIp() { return getJavaStringValue("getServerIP"); }
    static std::string getRegisterUrl() { return getJavaStringValue("getRegisterUrl"); }
    static std::string getChannel() { return getJavaStringValue("getChannel"); }
    static std::string getAccessToken() { return getJavaStringValue(AccessTokenMethod); }
    static std::string getRefreshToken() { return getJavaStringValue(RefreshTokenMethod); }

    // Starts the platform's login, which answers with setLoginUrl.
    static void LoginSDK();
    static std::string getLoginUrl();
    static void sendPelkoToken(const std::string& accessToken, const std::string& refreshToken);
    // Tells the platform which role is playing.
    static void submitExtendData();
    // On the Java side's thread: waits for the launch to finish, then has the login screen shown.
    static void createAccountLayer();

    static void SDKPay(const ChargeListData& product);
    static void sendPelkoPay(const std::string& order);
    static void openWebPay();

    // The end of the video comes back as viewEndCallback.
    static void PlayView(const std::string& file);
    static void openWallVideo();
    static void openFacebookJudge();
    static void openGooglePlayJudge();
    static void sendClipText(const std::string& text);
    static void startDownloadAPK(const std::string& url);
    static void exitMessage();

    static void markStatistics(const std::string& mark);
    static int countPlayerLevel(int level) { return level; }

private:
    static constexpr const char* AccessTokenMethod = "getAccessToken";
    static constexpr const char* RefreshTokenMethod = "getRefreshToken";
};
