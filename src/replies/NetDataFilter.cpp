/*
 * Sorts replies into those that a handler may go on with and those that end here, with a toast,
 * the quick-buy popup or the login screen.
 */
#include "replies/NetDataFilter.h"

#include "base/Routes.h"
#include "data/ConstantsLoader.h"
#include "data/sheets/SystemRows.h"
#include "engine/base/Log.h"
#include "replies/QuickBuyLayer.h"

namespace {

constexpr int Success = 0;
constexpr int LoginExpired = 1;
constexpr int RankChanged = 162;  // the arena deals with it itself
constexpr quickBuyType Shortages[] = {quickBuyType::Premium, quickBuyType::Coins, quickBuyType::Energy,
                                      quickBuyType::Stamina};

}  // namespace

int NetDataFilter::Filter(eng::Node* screen, RecvPackage* reply) {
    if (!reply) return Refused;
    const int status = reply->GetStatus();
    // Command 0 is refused even with status 0, which then goes through ErrorHandle() like a
    // failure.
    if (reply->GetCommand() != 0 && (status == Success || status == RankChanged)) return reply->GetCommand();
    ErrorHandle(screen, status, reply->GetCommand());
    if (status == LoginExpired) routes::showLoginScreen();
    return Refused;
}

void NetDataFilter::ErrorHandle(eng::Node* screen, int status, int /*command*/) {
    eng::log("ErrorCode:%d", status);
    const dic_data_net* row = ConstantsLoader::netConf(status);
    // The popup needs a screen and a row for the status: 101 then offers coins. With either
    // missing, or with a status outside the list, a toast is shown.
    if (screen && row && std::ranges::count(Shortages, quickBuyType(status)) > 0)
        return QuickBuyLayer::openOverScene(quickBuyType(status));
    routes::showToast(row ? row->text : "no this netErrorCode : " + std::to_string(status));
}
