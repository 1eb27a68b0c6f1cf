/*
 * Lists the applicants to a guild page by page and sends the decisions on them, singly or for
 * everyone at once. Each decision is remembered when it is sent, because its reply is read as role
 * ids only. The reply then removes the covered rows, and accepted applicants go on to
 * `_onAccepted`.
 */
#include "guild/home/ApplyGangMsg.h"

#include "base/Routes.h"
#include "data/Text.h"
#include "guild/GuildViews.h"

using namespace eng;

namespace text_id {
enum { ApplicationAccepted = 149, ApplicationsAccepted = 155 };
}

namespace {

namespace tag {
enum { Accept = 86, Refuse = 87, List = 671, AcceptAll = 672, RefuseAll = 673, Close = 674, MoreWords = 2763 };
}

constexpr int JoinedElsewhereStatus = 430;

}  // namespace

void ApplyGangMsg::loadSource() {
    Widget& panel = loadPanel(guild::layout("9"), [this](Widget& button) { buttonCallback(button.tag()); });
    // Has to happen before onEnter(), whose request leads to the first page being added to this
    // list.
    _applicants.attach(
        panel.get<ListView>(tag::List), {guild::layout("4_0"), guild::layout("21"), tag::MoreWords},
        [this](int index, Widget& row) { drawRow(_applicants.entries()[index], row); },
        [this](int page) { sendApplyList(page); });
}

void ApplyGangMsg::onEnter() {
    Requesting::onEnter();
    sendApplyList(0);
}

void ApplyGangMsg::drawRow(const memberData& applicant, Widget& row) {
    guild::showPlayer(row, applicant);
    for (const auto& [button, decision] : {std::pair(tag::Accept, Decision::Accept), {tag::Refuse, Decision::Refuse}})
        row.get<Widget>(button).onTap(
            [this, decision, id = applicant.roleId](Widget&) { sendApplyCheck(decision, id); });
}

void ApplyGangMsg::buttonCallback(int button) {
    if (button == tag::Close) return quit();
    // A row that offers more pages is enough here, so the two bulk decisions still work when the
    // loaded applicants are gone but pages remain.
    if (!_applicants.hasRows()) return;
    if (button == tag::AcceptAll) sendApplyCheck(Decision::AcceptAll);
    if (button == tag::RefuseAll) sendApplyCheck(Decision::RefuseAll);
}

void ApplyGangMsg::sendApplyCheck(Decision decision, const std::string& roleId) {
    _decision = decision;
    // Kept only for a single acceptance, the one case in which a refused reply takes a row off.
    if (decision == Decision::Accept) _acceptedId = roleId;
    request(Command::GuildDecide, static_cast<int8_t>(decision), roleId);
}

void ApplyGangMsg::socketEventHandler(RecvPackage* reply) {
    switch (accept(reply)) {
    case replyTo(Command::GuildApplications):
        if (const auto page = parse(reply, readApplicants)) _applicants.addNextPage(*page);
        break;
    case replyTo(Command::GuildDecide):
        if (const auto coveredIds = parse(reply, readDecided)) applyDecision(*coveredIds);
        break;
    default:
        // The applicant whom she accepted last has joined another guild; a refusal takes nobody off.
        if (reply->GetCommand() == replyTo(Command::GuildDecide) && reply->GetStatus() == JoinedElsewhereStatus)
            takeOffList({_acceptedId});
    }
}

std::vector<memberData> ApplyGangMsg::takeOffList(const std::vector<std::string>& roleIds) {
    // Ids without a loaded row are passed over, so the result can be shorter than `roleIds`.
    return _applicants.take([&](const memberData& each) { return std::ranges::count(roleIds, each.roleId) > 0; });
}

void ApplyGangMsg::applyDecision(const std::vector<std::string>& coveredIds) {
    // Done before the switch for every decision, so a single refusal needs nothing more below.
    const std::vector<memberData> covered = takeOffList(coveredIds);
    switch (_decision) {
    case Decision::Accept: routes::showToast(lang::text(text_id::ApplicationAccepted)); return _onAccepted(covered);
    case Decision::AcceptAll:
        // Counts the ids, not the rows: with 12 applicants covered and 10 of them loaded, the
        // toast says 12 and `_onAccepted` gets 10.
        routes::showToast(lang::format(text_id::ApplicationsAccepted, static_cast<int>(coveredIds.size())));
        return _onAccepted(covered);
    // Empties the list whatever ids came back. take() keeps the page count, so a row for further
    // pages can remain, which clear() would remove.
    case Decision::RefuseAll: _applicants.take([](const memberData&) { return true; }); return;
    case Decision::Refuse: return;
    }
}
