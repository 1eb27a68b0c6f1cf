/*
 * Sends the code typed into a text field to the server. A tap on a button of the layout starts it,
 * and the accepted reply confirms with a toast and clears the field for another code.
 */
#include "events/rewards/CDKEY.h"

#include "base/Routes.h"
#include "data/Text.h"
#include "ui/Layout.h"

namespace text_id {
enum { EnterACode = 6, CodeRedeemed = 8 };
}

namespace {

constexpr int FieldTag = 10115;
constexpr int Hostess = 9;

}  // namespace

void CDKEY::onEnter() {
    EventPage::onEnter();
    eng::Widget& root = ui::addLayout(*this, "scenes/quorvel_jiangli/quorvel_jiangli_dhm.ExportJson",
                                      [this](eng::Widget&) { redeem(); });
    addHostess(root, Hostess);
    _field = &root.get<eng::TextField>(FieldTag);
}

void CDKEY::redeem() {
    // An empty field ends here with a hint, so no request goes out without a code.
    if (_field->text().empty()) return routes::showToast(lang::text(text_id::EnterACode));
    request(Command::GiftCode, _field->text());
}

void CDKEY::socketEventHandler(RecvPackage* reply) {
    if (accept(reply) != replyTo(Command::GiftCode)) return;
    routes::showToast(lang::text(text_id::CodeRedeemed));
    // Cleared only now, so the code stays on screen until the server has answered.
    _field->setText({});
}
