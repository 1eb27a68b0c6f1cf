/*
 * Fills the arena's popups, for the ladder or the race as inRace tells. Apart from the rules,
 * whose text comes from local keys, a popup loads its panel and sends a request in loadSource,
 * then socketEventHandler parses the reply and setShowData hands the rows to fillList. Taps on
 * report and revenge rows send a further request, whose reply opens a battle. The flag
 * _awaitsFight is set by such a tap and cleared by the next reply.
 */
#include "modes/arena/ArenaPopups.h"

#include <utility>

#include "base/Format.h"
#include "battle/BattleEntry.h"
#include "core/StudioUtils.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "ui/cast/Cast.h"
#include "ui/text/XMLParse.h"

using namespace eng;

namespace {

// A panel whose popup calls fillList needs a node with this tag.
constexpr int EmptyNoteTag = 8;

namespace rank_tag {
// These numbers are tags in the exported layouts and must change with them. Close and List are
// looked up in the panel, the others in a row.
enum {
    Head = 237,
    Power = 238,
    Close = 240,
    List = 241,
    Level = 578,
    Name = 579,
    Medal = 580,
    Rank = 648,
    ScoreCaption = 1786,
    Score = 1787,
};
}
namespace rule_tag {
enum { Close = 581, LadderTitle = 680, List = 760, RaceTitle = 1837 };
}
namespace report_tag {
enum {
    Close = 244,
    List = 245,
    Replay = 247,
    Head = 558,
    Level = 560,
    Name = 561,
    Power = 563,
    Outcome = 567,
    RankAfter = 569,
    RanksSwapped = 572,
};
}
namespace revenge_tag {
enum { Close = 244, Fight = 1673, List = 1674, Count = 1677, Level = 1684, Name = 1686 };
}

// Indexed by row, so the length of this array decides how many rows get a medal instead of a
// number.
constexpr std::array Medals{"ui_jjc11.png", "ui_jjc12.png", "ui_jjc13.png"};

std::string layoutFile(const std::string& name) { return "scenes/quorvel_arena/" + name + ".ExportJson"; }

}  // namespace

void ArenaPopup::loadArenaPanel(const std::string& layout, int closeTag) {
    // The other methods reach their widgets through _panel, so loadSource has to call this before
    // anything else.
    _panel = &loadPanel(layoutFile(layout));
    _panel->get<Widget>(closeTag).onTap([this](Widget&) { quit(); });
}

void ArenaPopup::fillList(int listTag, const std::string& rowLayout, size_t count,
                          ListViewExpand::CellCallback fillRow) {
    // One row serves as the model for the whole list, and fillRow puts the data of a given index
    // into a row.
    const Ref<Widget> row = StudioUtils::widgetFromJsonFile(layoutFile(rowLayout));
    row->setTouchEnabled(true);
    _panel->addChild(
        ListViewExpand::create(&_panel->get<ListView>(listTag), 1, static_cast<int>(count), row, std::move(fillRow)));
    _panel->get(EmptyNoteTag).setVisible(count == 0);
}

void PopupArenaRank::loadSource() {
    loadArenaPanel("quorvel_rank", rank_tag::Close);
    requestQuietly(inRace() ? Command::RaceRanking : Command::LadderRanking);
}

void PopupArenaRank::socketEventHandler(RecvPackage* reply) {
    const int command = accept(reply);
    if (command != replyTo(Command::LadderRanking) && command != replyTo(Command::RaceRanking)) return;
    if (const auto rows = parse(reply, inRace() ? readRaceRanking : readLadderRanking)) setShowData(*rows);
}

void PopupArenaRank::setShowData(const std::vector<FighterInfo>& rows) {
    using namespace rank_tag;
    // The rows are captured by value because the parsed reply is gone once socketEventHandler
    // returns, while the list keeps the callback.
    fillList(List, "quorvel_rank_item", rows.size(), [this, rows](int index, Widget& row) {
        const FighterInfo& fighter = rows[index];
        row.get<Text>(Name).setText(fighter.name);
        row.get<Text>(Level).setNumber(fighter.level);
        row.get<Text>(Power).setNumber(fighter.power);
        row.get<Text>(Score).setNumber(fighter.score);
        cast::showHead(row.get<ImageView>(Head), fighter.icon);
        // Indexes 0 to 2 get a medal. Index 3 shows the number 4, as the ranking readers count
        // ranks from 1.
        if (index < std::ssize(Medals))
            row.get<ImageView>(Medal).setPicture(Medals[index]);
        else
            row.get<AtlasText>(Rank).setNumber(fighter.rank);
        // Ladder rows carry no score, so the caption and the number are hidden together.
        for (const int tag : {ScoreCaption, Score}) row.get(tag).setVisible(inRace());
    });
}

void PopupArenaRule::loadSource() {
    constexpr int RuleLines = 12;
    constexpr float HeaderHeight = 25, LineHeight = 20;

    loadArenaPanel("quorvel_arena_rule", rule_tag::Close);
    // Switches on the title of the current mode and leaves the other as the layout has it.
    _panel->get(inRace() ? rule_tag::RaceTitle : rule_tag::LadderTitle).setVisible(true);

    ListView& list = _panel->get<ListView>(rule_tag::List);
    const auto addLine = [&list](const std::string& key, float height) {
        Panel* row = list.pushItem(Panel::create({list.width(), height}));
        row->addChild(XMLParse::createRichText(key))->setSize(row->size());
    };
    addLine(inRace() ? "race" : "roul", HeaderHeight);
    // In the race the keys run from "race0" to "race11", after the header's plain "race". The
    // header and the lines take 25 + 12 * 20 = 265 in height, without any gaps.
    for (int line = 0; line < RuleLines; ++line) addLine(formatText(inRace() ? "race%d" : "roul%d", line), LineHeight);
}

void PopupArenaReport::loadSource() {
    loadArenaPanel("quorvel_report", report_tag::Close);
    requestQuietly(Command::ArenaReports);
}

void PopupArenaReport::socketEventHandler(RecvPackage* reply) {
    // Cleared before the reply is examined, so that a reply no case below handles also lets the
    // player tap again.
    _awaitsFight = false;
    switch (accept(reply)) {
    case replyTo(Command::ArenaReports):
        if (const auto reports = parse(reply, readReports)) setShowData(*reports);
        break;
    case replyTo(Command::ArenaReplay):
        // The round data must be set before the next line dereferences what the manager gives
        // back.
        FightDataMgr::getInstance()->SetRoundData(&reply->GetBuffer());
        battle::open(FightTypeFrom::Replay, *FightDataMgr::getInstance()->GetRoundData());
        break;
    }
}

void PopupArenaReport::setShowData(const std::vector<FightReport>& reports) {
    using namespace report_tag;
    fillList(List, "quorvel_report_item", reports.size(), [this, reports](int index, Widget& row) {
        const FightReport& report = reports[index];
        row.get<Text>(Name).setText(report.opponentName);
        row.get<Text>(Level).setNumber(report.level);
        row.get<Text>(Power).setNumber(report.numberA);
        row.get<Text>(RankAfter).setNumber(report.numberB);
        cast::showHead(row.get<ImageView>(Head), report.icon);
        // A lost fight keeps the picture that the layout has. The same goes for the next line when
        // its flag is not set.
        if (report.won) row.get<ImageView>(Outcome).setPicture("ui_jjc123.png");
        if (report.thirdFlag) row.get<ImageView>(RanksSwapped).setPicture("ui_jjc117.png");
        // The handler runs after this callback has returned, so it holds its own copy of the
        // report.
        row.get<Widget>(Replay).onTap([this, report](Widget&) { replay(report); });
    });
}

void PopupArenaReport::replay(const FightReport& report) {
    // exchange gives the old value: the first tap finds false and goes on, a second finds true and
    // stops here.
    if (std::exchange(_awaitsFight, true)) return;
    // Stored before the request goes out, so that the manager has the report by the time the reply
    // opens the battle.
    FightDataMgr::getInstance()->SetFightReportData(report);
    requestQuietly(Command::ArenaReplay, report.reportId);
}

void PopupRaceRevenge::loadSource() {
    loadArenaPanel("quorvel_revenge_list", revenge_tag::Close);
    // Puts the panel's lower right corner in that of the window: a panel 400 wide in a window of
    // 960 spans x from 560 to 960. The touch rectangle is taken from the bounds, so it has to be
    // set after the position.
    _panel->setAnchor({1, 0});
    _panel->setPosition({windowSize().width, 0});
    setTouchRect(_panel->bounds());
    requestQuietly(Command::RevengeList);
}

void PopupRaceRevenge::socketEventHandler(RecvPackage* reply) {
    _awaitsFight = false;
    switch (accept(reply)) {
    case replyTo(Command::RevengeList):
        if (const auto revenge = parse(reply, readRevengeList)) setShowData(*revenge);
        break;
    case replyTo(Command::RaceFight): battle::open(FightTypeFrom::Race, reply->GetBuffer()); break;
    }
}

void PopupRaceRevenge::setShowData(const RevengeList& revenge) {
    using namespace revenge_tag;
    _panel->get<Text>(Count).setText(formatText("%d/%d", revenge.entries.size(), revenge.capacity));
    fillList(List, "quorvel_revenge_item", revenge.entries.size(), [this, revenge](int index, Widget& row) {
        const FightReport& entry = revenge.entries[index];
        row.get<Text>(Name).setText(entry.opponentName);
        row.get<Text>(Level).setNumber(entry.level);
        // Copies just the id, since `entry` refers into the list callback's own data.
        row.get<Widget>(Fight).onTap([this, id = entry.opponentId](Widget&) { fightBack(id); });
    });
}

void PopupRaceRevenge::fightBack(const std::string& opponentId) {
    if (!std::exchange(_awaitsFight, true)) requestQuietly(Command::RaceFight, opponentId, RaceFightKind::Revenge);
}
