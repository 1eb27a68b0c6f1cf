/*
 * Implements four small guild popups: the question before leaving or dissolving, the notice
 * editor, the join rule editor and the log. The first just runs a callback; the others send a
 * request and act on its reply in socketEventHandler.
 */
#include "guild/home/SmallPopups.h"

#include "base/Routes.h"
#include "base/StrUtils.h"
#include "data/Text.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextField.h"
#include "guild/GuildViews.h"
#include "ui/widgets/ListViewExpand.h"
#include "ui/widgets/TabButton.h"

using namespace eng;

namespace text_id {
enum { JoinRuleSaved = 153 };
}

namespace {

namespace quit_tag {
enum { Yes = 760, No = 761, LeavingWords = 762, DissolvingWords = 763 };
}
namespace notice_tag {
enum { Field = 751, Close = 754, Save = 755 };
}
namespace rule_tag {
enum {
    Nobody = 732,
    Anyone = 733,
    Level = 734,
    Power = 735,
    LevelField = 739,
    PowerField = 740,
    Save = 741,
    Close = 742
};
}
namespace log_tag {
enum { Line = 1494, List = 1495, Close = 1496, Empty = 1497 };
}

}  // namespace

// A tap on any button closes the popup, and Yes first runs the callback if there is one. The
// layout holds both wordings, and the one that fits the question is made visible.
void QuitGangMsg::loadSource() {
    Widget& panel = loadPanel(guild::layout("13"), [this](Widget& button) {
        if (button.tag() == quit_tag::Yes && _onYes) _onYes();
        quit();
    });
    panel.get(_question == Leaving ? quit_tag::LeavingWords : quit_tag::DissolvingWords).setVisible(true);
}

void ModifyGangMsg::loadSource() {
    loadPanel(guild::layout("11"), [this](Widget& button) {
        // Saving doesn't close the editor; that waits for the reply, so a refused notice remains
        // there to be changed.
        if (button.tag() == notice_tag::Save) sendModifyMsg(get<TextField>(notice_tag::Field).text());
        if (button.tag() == notice_tag::Close) quit();
    });
}

// Passes on the notice as the reply gives it, not as it was typed. If the body can't be read,
// nothing is passed on and the editor stays open.
void ModifyGangMsg::socketEventHandler(RecvPackage* reply) {
    if (accept(reply) != replyTo(Command::GuildNotice)) return;
    if (const auto notice = parse(reply, &ReadBuffer::GetString)) {
        _onSaved(*notice);
        quit();
    }
}

void ConditionGangMsg::loadSource() {
    Widget& panel = loadPanel(guild::layout("12"), [this](Widget& button) {
        if (button.tag() == rule_tag::Save) sendCondition(_rule, ruleValue());
        if (button.tag() == rule_tag::Close) quit();
    });
    // In the order of the rules. None is focused at first: the guild's present rule is not known here.
    TabButton* tabs = addChild(TabButton::create());
    for (const int tab : {rule_tag::Anyone, rule_tag::Nobody, rule_tag::Level, rule_tag::Power})
        tabs->addChildItem(&panel.get<Widget>(tab));
    // Tabs count from 0 and the rules from 1, so the third tab, Level, has index 2 and gives
    // JoinRule(3). Reordering the tabs above would send the wrong rule.
    tabs->onSelect([this](int index) { _rule = JoinRule(index + 1); });
}

// Two of the rules come with a number, each from its own field; the others send 0, whatever the
// fields contain.
int ConditionGangMsg::ruleValue() {
    if (_rule != JoinRule::Level && _rule != JoinRule::FightValue) return 0;
    return StrUtils::toInt(
        get<TextField>(_rule == JoinRule::Level ? rule_tag::LevelField : rule_tag::PowerField).text());
}

// Confirms with a toast and leaves the popup open, so another rule can be saved.
void ConditionGangMsg::socketEventHandler(RecvPackage* reply) {
    if (accept(reply) == replyTo(Command::GuildJoinRule)) routes::showToast(lang::text(text_id::JoinRuleSaved));
}

void logGangMsg::loadSource() {
    loadPanel(guild::layout("17"), [this](Widget& button) {
        if (button.tag() == log_tag::Close) quit();
    });
}

// The log is requested on entering, and the list is filled when the reply arrives.
void logGangMsg::onEnter() {
    Requesting::onEnter();
    sendGangLog();
}

void logGangMsg::socketEventHandler(RecvPackage* reply) {
    if (accept(reply) != replyTo(Command::GuildLog)) return;
    if (auto lines = parse(reply, readGuildLog)) showLines(std::move(*lines));
}

void logGangMsg::showLines(std::vector<std::string> lines) {
    // Counted before the lines are moved into the lambda below, after which the vector can't be
    // relied on for its size.
    const int count = static_cast<int>(lines.size());
    get(log_tag::Empty).setVisible(count == 0);
    // The lambda owns the lines, since rows may still be drawn after this method has returned.
    const auto draw = [lines = std::move(lines)](int index, Widget& row) {
        row.get<Text>(log_tag::Line).setText(lines[index]);
    };
    ListViewExpand::attach(get<ListView>(log_tag::List), 1, guild::layout("18"), draw)->reloadView(count);
}
