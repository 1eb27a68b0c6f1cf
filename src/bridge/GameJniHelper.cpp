#include "bridge/GameJniHelper.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <thread>

#include "base/Routes.h"
#include "bridge/JavaSide.h"
#include "data/MajorInfo.h"
#include "data/RoleInfo.h"
#include "engine/base/Log.h"
#include "engine/base/Tasks.h"

namespace {

constexpr const char* WebPayGameCode = "15";
constexpr std::chrono::seconds LaunchPoll(1);

void callVoid(const std::string& method, const JavaArguments& arguments = {}) {
    if (JavaSide* java = JavaSide::current()) java->callVoid(method, arguments);
}

std::string callString(const std::string& method, const JavaArguments& arguments = {}) {
    JavaSide* java = JavaSide::current();
    return java ? java->callString(method, arguments) : "";
}

// Hands the Java side one compact JSON object, with its keys in the order given.
void callWithJson(const std::string& method, std::initializer_list<std::pair<const char*, JavaValue>> members) {
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> json(text);
    json.StartObject();
    for (const auto& [key, value] : members) {
        json.Key(key);
        if (const int* number = std::get_if<int>(&value))
            json.Int(*number);
        else
            json.String(std::get<std::string>(value).c_str());
    }
    json.EndObject();
    eng::log("%s", text.GetString());
    callVoid(method, {text.GetString()});
}

game_data_server chosenServer() {
    const game_data_server* server = RoleInfo::getInstance()->chosenServer();
    return server ? *server : game_data_server{};
}

bool collectsStatistics(const std::string& channel) { return channel != "TARNWELD" && channel != "TARNWELD_ZOLT"; }

}  // namespace

std::string GameJniHelper::getJavaStringValue(const std::string& method) {
    std::string value = callString(method);
    const bool isToken = method == AccessTokenMethod || method == RefreshTokenMethod;
    if (!isToken) eng::log("method %s returns %s", method.c_str(), value.c_str());
    return value;
}

void GameJniHelper::LoginSDK() { callVoid("LoginSDK"); }

std::string GameJniHelper::getLoginUrl() {
    const RoleInfo& account = *RoleInfo::getInstance();
    return callString("getLoginUrl", {account.userName, account.password});
}

void GameJniHelper::sendPelkoToken(const std::string& accessToken, const std::string& refreshToken) {
    callVoid("sendPelkoToken", {accessToken, refreshToken});
}

void GameJniHelper::submitExtendData() {
    const MajorInfo& player = *MajorInfo::getInstance();
    const game_data_server server = chosenServer();
    callWithJson("submitExtendData", {{"roleId", player.roleId},
                                      {"roleName", player.name},
                                      {"roleLevel", std::to_string(player.level)},
                                      {"zoneId", server.id},
                                      {"zoneName", server.name},
                                      {"roleYuE", player.premium},
                                      {"vipLevel", player.vip},
                                      {"roleGang", player.guildName}});
}

void GameJniHelper::createAccountLayer() {
    while (!routes::hasLaunched()) std::this_thread::sleep_for(LaunchPoll);
    eng::runOnMainThread(routes::showLoginScreen);
}

void GameJniHelper::SDKPay(const ChargeListData& product) {
    callWithJson("SDKPay", {{"_id", product.id},
                            {"_type", product.type},
                            {"_price", product.price},
                            {"_num", product.num},
                            {"_bonus", product.bonus},
                            {"_time", product.time},
                            {"_count", product.count},
                            {"_orderid", product.orderId}});
}

void GameJniHelper::sendPelkoPay(const std::string& order) { callVoid("sendPelkoPay", {order}); }

void GameJniHelper::openWebPay() {
    const int serverId = chosenServer().id;
    eng::log("GameJniHelper::openWebPay : %d", serverId);
    callVoid("openWebPay", {serverId, "", "", WebPayGameCode});
}

void GameJniHelper::PlayView(const std::string& file) { callVoid("playVideo", {file}); }

void GameJniHelper::openWallVideo() { callVoid("openWallVideo"); }

void GameJniHelper::openFacebookJudge() { callVoid("openFacebookJudge"); }

void GameJniHelper::openGooglePlayJudge() { callVoid("openGooglePlayJudge"); }

void GameJniHelper::sendClipText(const std::string& text) { callVoid("sendClipText", {text}); }

void GameJniHelper::startDownloadAPK(const std::string& url) { callVoid("reqDlownloadAPK", {url}); }

void GameJniHelper::exitMessage() { callVoid("exitMessage"); }

void GameJniHelper::markStatistics(const std::string& mark) {
    eng::log("GameJniHelper::markStatistics: %s", mark.c_str());
    if (collectsStatistics(MajorInfo::getInstance()->channel)) callVoid("markStatistics", {mark});
}
