/*
 * Takes an account from its first answer to a running game session. A platform document or a login
 * centre reply fills the shared account, whose current server is then shown and chosen before
 * setRole is called. A centre login goes straight on to the game server; otherwise a subclass
 * starts that step with sendLoginServerReq. The socket reply then opens the story for an account
 * without a role and the hub for one with a role. The label pointers are set in build, so a
 * subclass has to call it before an answer can be shown.
 */
#include "login/LoginScreen.h"

#include <rapidjson/document.h>

#include "base/Routes.h"
#include "bridge/GameJniHelper.h"
#include "core/StoredCredentials.h"
#include "data/Text.h"
#include "data/serviceRole.h"
#include "engine/base/Log.h"
#include "guide/NewbieGuide.h"
#include "login/LoginArt.h"
#include "login/LoginProtocol.h"
#include "net/HttpConnect.h"
#include "net/SocketMgr.h"
#include "replies/RadioMgr.h"
#include "replies/RecNotification.h"
#include "scripting/TriggerMsgLayer.h"
#include "ui/Layout.h"
#include "ui/LoadLayer.h"
#include "ui/Sounds.h"

namespace text_id {
enum { ServerIsFull = 177, ServerIsClosed = 178 };
}

namespace {

constexpr int ServerNameTag = 8;

const char* logLineOf(HttpResponseCode code) {
    if (code == HttpResponseCode::Ok) return "Response: kResponseCodeOk";
    return code == HttpResponseCode::Empty ? "Response: kResponseCodeEmpty" : "Response: kResponseCodeFailed";
}

}  // namespace

bool LoginScreen::init() {
    if (!RequestLayer::init()) return false;
    SocketMgr::getInstance()->Initialize(nullptr, nullptr);
    return true;
}

void LoginScreen::onEnter() {
    RequestLayer::onEnter();
    NewbieGuide::destroyInstance();  // Its step belongs to the role that has left.
    sound::playMusic(sound::LoginMusic);
    LoadLayer::loadAhead();
    // The callback captures this layer, so onExit has to take it off again under the same key.
    serviceRole::getInstance()->addListener(this, [this](const ActionData& event) { handleServiceEvent(event); });
}

void LoginScreen::onExit() {
    RequestLayer::onExit();
    // Null here means that the service is already gone and there is nothing left to unsubscribe
    // from.
    if (serviceRole* service = serviceRole::existingInstance()) service->removeListener(this);
}

eng::Widget& LoginScreen::build(const std::string& layout, int serverNumberTag) {
    addTitleBackdrop(*this);
    eng::Widget& root =
        ui::addLayout(*this, layout, [this](eng::Widget& button) { buttonEventSelector(button.tag()); });
    _serverName = &root.get<eng::Text>(ServerNameTag);
    _serverNumber = &root.get<eng::Text>(serverNumberTag);
    // The format is saved before the label is blanked. showServer formats from this copy, so the
    // label can be rewritten for one server after another without losing the placeholder.
    _serverNumberFormat = _serverNumber->text();
    _serverNumber->setText("");
    addRandomHeroine(root);
    return root;
}

void LoginScreen::showServer(const game_data_server& server) {
    _serverName->setText(server.name);
    _serverNumber->setText(formatText(_serverNumberFormat, server.id));
}

void LoginScreen::handleServiceEvent(const ActionData& event) {
    eng::log("the login screen hears event %d", event.type);
    const game_data_server* chosen = account().chosenServer();
    // The null test on the chosen server belongs to this filter because the next line dereferences
    // it.
    if (event.type != service_event::Account || event.value != serviceRole::AccountChanged || !chosen) return;
    account().currentServer = *chosen;
    showServer(*chosen);
    eng::log("handleServiceEvent id = %s", account().currentServer.name.c_str());
}

void LoginScreen::JsonHttpResponseCallback(JsonHttpResponseCode code, const rapidjson::Document& document) {
    hideWaiting();
    eng::log("code = %d", static_cast<int>(code));
    // A failed transfer and a refused document both end as an empty optional, and either sends the
    // player back to the platform's login.
    const auto login = code == JsonHttpResponseCode::Ok ? readPlatformLogin(document, account()) : std::nullopt;
    if (!login) return GameJniHelper::LoginSDK();

    // The old id has to be copied before the assignment below overwrites it; the password rule
    // compares against it.
    const std::string before = account().userId;
    // Assigning through the base reference replaces only the Account part; whatever RoleInfo adds
    // to it stays as it was.
    static_cast<Account&>(account()) = login->account;
    // A password that the profile gave this account at the centre is needed for its next change of name.
    const std::string stored = stored_credentials::passwordOf(account().userId);
    // A stored password wins. With none stored, the same id keeps the password in memory, while a
    // changed id gets an empty one, so the previous account's password is not carried over.
    if (!stored.empty() || account().userId != before) account().password = stored;
    if (login->tokens) GameJniHelper::sendPelkoToken(login->tokens->access, login->tokens->refresh);
    showServer(account().currentServer);
    // The choice comes before setRole because handleServiceEvent works from chosenServer().
    account().chooseCurrentServer();
    serviceRole::getInstance()->setRole();
}

void LoginScreen::sendServerListReq() { askLoginCentre(CentreCommand::ServerList); }

void LoginScreen::sendLoginReq(const std::string& name, const std::string& password) {
    askLoginCentre(CentreCommand::Login, name, password);
}

void LoginScreen::sendToLoginCentre(SendPackage request) {
    HttpConnect::getInstance()->send(std::move(request), this,
                                     std::bind_front(&LoginScreen::httpResponseCallback, this));
}

void LoginScreen::httpResponseCallback(HttpResponseCode code, RecvPackage* reply) {
    // This comes before the code is tested, so a failed response takes the overlay away too.
    hideWaiting();
    eng::log("%s", logLineOf(code));
    if (code != HttpResponseCode::Ok) return;

    const int command = filter(this, reply);
    const bool isNewAccount = command == replyTo(CentreCommand::QuickRegister);
    if (command == replyTo(CentreCommand::Login)) {
        if (parse(reply, [](ReadBuffer& body) { readCentreLogin(body, account()); })) onCentreLogin();
    } else if (isNewAccount || command == replyTo(CentreCommand::ServerList)) {
        // Both replies are read by role2buffer, with the flag telling it which one it has. An
        // unreadable body stops here, before anything is shown or saved.
        if (!parse(reply, [&](ReadBuffer& body) { account().role2buffer(&body, isNewAccount); })) return;
        showCredentials();
        showServer(account().currentServer);
        account().chooseCurrentServer();
        isNewAccount ? stored_credentials::save() : serviceRole::getInstance()->setRole();
    }
}

void LoginScreen::onCentreLogin() {
    // The game login goes to the reply's current server, which may differ from the one picked before.
    account().chooseCurrentServer();
    stored_credentials::save();
    serviceRole::getInstance()->setRole();
    sendLoginServerReq();
}

// The server is dereferenced unchecked: callers must have found chosenServer() non-null first.
bool LoginScreen::chosenServerAdmits() {
    const int state = account().chosenServer()->state;
    if (state != game_data_server::Full && state != game_data_server::Closed) return true;
    routes::showToast(lang::text(state == game_data_server::Full ? text_id::ServerIsFull : text_id::ServerIsClosed));
    return false;
}

// Without a chosen server this only asks the centre for the list. That reply chooses a server but
// does not resume the login, so the player has to press enter again.
void LoginScreen::sendLoginServerReq() {
    showWaiting();
    const game_data_server* server = account().chosenServer();
    if (!server) return sendServerListReq();

    eng::log("server ip = %s, server port = %d", server->address.c_str(), server->port);
    SocketMgr& sockets = *SocketMgr::getInstance();
    sockets.ConnectServer(server->address, server->port);
    sockets.SetSocketCB(RecNotification::globalReconnectCalllback, RadioMgr::globalMessageCallback);
    requestQuietly(Command::Login, account().userId, account().token, server->id);
}

void LoginScreen::socketEventHandler(RecvPackage* reply) {
    if (accept(reply) != replyTo(Command::Login)) return;
    // There are three outcomes: an empty optional for an unreadable reply, which leaves the screen
    // as it is, false for no role, and true for a role.
    const std::optional<bool> hasRole = parse(reply, readGameLogin);
    if (!hasRole) return;
    if (!*hasRole) return LoadLayer::open(LoadLayer::Story, TriggerMsgLayer::create(TriggerMsgLayer::OpeningDrama));
    LoadLayer::open(LoadLayer::Hub);
    onRoleEntered();
}
