/*
 * Runs the login by name and password at the login centre. Entering builds the form, fills it from
 * the stored credentials and at once requests either a new account or, when a user id is known,
 * the server list. The replies arrive in LoginScreen, which calls back into showCredentials to
 * refill the form.
 */
#include "login/layerAccount.h"

#include "base/Routes.h"
#include "base/StrUtils.h"
#include "core/StoredCredentials.h"
#include "data/Text.h"
#include "login/layerServers.h"
#include "net/HttpConnect.h"
#include "net/LoginCentre.h"

namespace text_id {
enum { CredentialsTooShort = 73 };
}

namespace {

namespace tag {
enum { Enter = 4, QuickRegister = 5, Password = 6, UserName = 7, Servers = 9, ServerNumber = 279 };
}

constexpr const char* GameCode = "kv";
constexpr size_t ShortestCredential = 6;

}  // namespace

bool layerAccount::init() {
    instance = this;
    HttpConnect::getInstance()->setURL(LoginCentre::url());
    return LoginScreen::init();
}

void layerAccount::onEnter() {
    LoginScreen::onEnter();
    eng::Widget& root = build("scenes/quorvel_account/quorvel_account_1.ExportJson", tag::ServerNumber);
    _userName = &root.get<eng::TextField>(tag::UserName);
    _password = &root.get<eng::TextField>(tag::Password);

    stored_credentials::load();
    // The field pointers must be set and the credentials loaded by now, as this copies from one to
    // the other.
    showCredentials();
    showWaiting();
    account().userId == Account::None ? sendQuickRegisterReq() : sendServerListReq();
}

void layerAccount::showCredentials() {
    _userName->setText(account().userName);
    _password->setText(account().password);
}

void layerAccount::sendQuickRegisterReq() {
    showWaiting();
    askLoginCentre(CentreCommand::QuickRegister, GameCode);
}

void layerAccount::buttonEventSelector(int buttonTag) {
    switch (buttonTag) {
    case tag::QuickRegister: sendQuickRegisterReq(); break;
    case tag::Servers: addChild(layerServers::create()); break;
    case tag::Enter: logIn(); break;
    }
}

void layerAccount::logIn() {
    // This also guards the next line, which dereferences the chosen server.
    if (!account().chosenServer()) return sendLoginServerReq();
    if (!chosenServerAdmits()) return;
    const auto characters = [](const eng::TextField* field) { return StrUtils::characterCount(field->text()); };
    // The shorter of the two decides: a name of 8 characters with a password of 5 gives 5 < 6 and
    // is refused, while 6 and 6 pass.
    if (std::min(characters(_userName), characters(_password)) < ShortestCredential)
        return routes::showToast(lang::text(text_id::CredentialsTooShort));

    account().userName = _userName->text();
    account().password = _password->text();
    sendLoginReq(account().userName, account().password);
}
