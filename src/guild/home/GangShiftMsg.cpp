/*
 * Lets the leader pick an heir from a list, asks for confirmation and sends the request. The
 * choice is kept in _chosen from the tap until the reply, which supplies neither the name nor the
 * id used here.
 */
#include "guild/home/GangShiftMsg.h"

#include "base/Routes.h"
#include "data/Text.h"
#include "engine/widgets/Text.h"
#include "guild/GuildViews.h"
#include "ui/Layout.h"
#include "ui/widgets/ListViewExpand.h"

using namespace eng;

namespace text_id {
enum { NowLeads = 212 };
}

namespace {

namespace tag {
enum { Head = 3947, Choose = 3962, List = 3977, Close = 3978, Nobody = 3979 };
enum { Question = 3994, Confirm = 3995, Cancel = 3997 };
}  // namespace tag

constexpr int ConfirmationZOrder = 100;

}  // namespace

GangShiftMsg::GangShiftMsg(std::vector<memberData> members, OnHandedOver onHandedOver)
    : _heirs(std::move(members)), _onHandedOver(std::move(onHandedOver)) {
    // Takes the present leader off the list, who can't be her own heir. An empty list is left
    // alone, since erasing its begin() would be undefined.
    if (!_heirs.empty()) _heirs.erase(_heirs.begin());
}

void GangShiftMsg::loadSource() {
    Widget& panel = loadPanel(guild::layout("23"), [this](Widget& button) { buttonCallback(button.tag()); });
    panel.get(tag::Nobody).setVisible(_heirs.empty());
    const auto draw = [this](int index, Widget& row) {
        guild::showPlayer(row, _heirs[index], tag::Head);
        // Capturing the index is enough here, because _heirs doesn't change after the constructor.
        row.get<Widget>(tag::Choose).onTap([this, index](Widget&) { choose(_heirs[index]); });
    };
    ListViewExpand::attach(panel.get<ListView>(tag::List), 1, guild::layout("22"), draw)
        ->reloadView(static_cast<int>(_heirs.size()));
}

// The confirmation is built on the first choice and reused for later ones.
void GangShiftMsg::choose(const memberData& heir) {
    _chosen = heir;
    if (!_confirmation) {
        _confirmation =
            &ui::addLayout(*this, guild::layout("24"), [this](Widget& button) { buttonCallback(button.tag()); });
        _confirmation->setZOrder(ConfirmationZOrder);
        // The format is saved before a name is first put in; read later, the text would hold the
        // previous heir's name and no placeholder.
        _questionFormat = _confirmation->get<Text>(tag::Question).text();
    }
    _confirmation->setVisible(true);
    _confirmation->get<Text>(tag::Question).setText(formatText(_questionFormat, heir.name));
}

void GangShiftMsg::buttonCallback(int button) {
    switch (button) {
    case tag::Close: return quit();
    // Relies on choose having built the confirmation.
    case tag::Cancel: return _confirmation->setVisible(false);
    case tag::Confirm: return sendGangShift();
    }
}

// The home is told before the popup removes itself, which comes last because the popup may not
// exist afterwards.
void GangShiftMsg::socketEventHandler(RecvPackage* reply) {
    if (accept(reply) != replyTo(Command::GuildHandOver)) return;
    routes::showToast(lang::format(text_id::NowLeads, _chosen.name));
    _onHandedOver(_chosen.roleId);
    removeFromParent();
}
