#pragma once

#include <rapidjson/fwd.h>

#include "base/BaseService.h"
#include "data/RoleInfo.h"
#include "engine/widgets/Text.h"
#include "net/HttpTransport.h"
#include "replies/RequestLayer.h"

// What the two login screens share: the answers of the platform and of the login centre, the chosen server's labels,
// and the login to that server.
class LoginScreen : public RequestLayer, public BaseListener {
public:
    bool init() override;
    void socketEventHandler(RecvPackage* reply) override;

protected:
    static RoleInfo& account() { return *RoleInfo::getInstance(); }

    void onEnter() override;
    void onExit() override;

    // Builds the screen from its layout, whose label with that tag holds the format of a server's number.
    eng::Widget& build(const std::string& layout, int serverNumberTag);
    virtual void buttonEventSelector(int buttonTag) = 0;
    // The login centre has told the account's name and password.
    virtual void showCredentials() {}
    // The game server has a role for the account.
    virtual void onRoleEntered() {}

    // False, with a toast, when the chosen server is full or closed.
    static bool chosenServerAdmits();
    void sendLoginServerReq();

    void sendServerListReq();
    void sendLoginReq(const std::string& name, const std::string& password);
    // With the account's user id and token before the fields.
    template <class... Fields>
    void askLoginCentre(CentreCommand command, const Fields&... fields) {
        sendToLoginCentre(makeRequest(command, account().userId, account().token, fields...));
    }

    void JsonHttpResponseCallback(JsonHttpResponseCode code, const rapidjson::Document& document);

private:
    void sendToLoginCentre(SendPackage request);
    void httpResponseCallback(HttpResponseCode code, RecvPackage* reply);
    void onCentreLogin();
    void handleServiceEvent(const ActionData& event);
    void showServer(const game_data_server& server);

    eng::Text* _serverName = nullptr;
    eng::Text* _serverNumber = nullptr;
    std::string _serverNumberFormat;
};
