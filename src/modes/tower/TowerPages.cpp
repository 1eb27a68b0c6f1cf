/*
 * Builds the tower's two side pages, the ranking and the rules, each over a layout whose button
 * removes the page. The ranking asks the server on entering and fills its list when the reply can
 * be read; until then, or if it can't, the page stays without rows. The rules need nothing from
 * the server.
 */
#include "modes/tower/TowerPages.h"

#include <fmt/format.h>

#include "data/ConstantsLoader.h"
#include "data/MajorInfo.h"
#include "engine/widgets/Text.h"
#include "modes/tower/TowerProtocol.h"
#include "ui/Layout.h"
#include "ui/cast/Cast.h"
#include "ui/effects/effectsMgr.h"
#include "ui/widgets/ListViewExpand.h"

using namespace eng;

namespace {

namespace tag {
enum { List = 59, Name = 69, Rank = 124, Head = 165, Floor = 166, OwnRank = 323 };
}

constexpr int Medals = 3;
constexpr Vec2 MedalOffset{-50, -10};

void fillRow(Widget& row, int index, const data_tower_rank& climber) {
    row.get<AtlasText>(tag::Floor).setNumber(climber.floor);
    row.get<Text>(tag::Name).setText(climber.name);
    // A soldier id without a row in the tables falls back to the default avatar.
    const bool known = ConstantsLoader::soldierConf(climber.soldierId);
    cast::showHead(row.get<ImageView>(tag::Head), known ? climber.soldierId : MajorInfo::DefaultAvatar);

    auto& rank = row.get<Text>(tag::Rank);
    rank.setText(fmt::format("NO.{}", climber.rank));
    // The medal goes by the place in the list, not by the rank sent: rows 0, 1 and 2 hold frames
    // 0, 1 and 2, and row 3 keeps its text.
    if (index >= Medals) return;
    rank.setVisible(false);
    // The hidden text still serves as the anchor for the medal.
    effectsMgr::addArmature(rank.parent(), "scenes/quorvel_Trial/Trial_mc/Trial_mc.ExportJson", "Trial_mc",
                            rank.position() + MedalOffset)
        ->holdAt(index);
}

// A page's only button closes it.
Widget& addPage(Node& page, const std::string& layout) {
    // The page is captured by reference, which holds because the layout is the page's own child.
    return ui::addLayout(page, layout, [&page](Widget&) { page.removeFromParent(); });
}

}  // namespace

void TowerRank::onEnter() {
    RequestLayer::onEnter();
    _root = &addPage(*this, "scenes/quorvel_Trial/quorvel_Trial_pm.ExportJson");
    request(Command::TowerRanking);
}

void TowerRank::socketEventHandler(RecvPackage* reply) {
    if (accept(reply) != replyTo(Command::TowerRanking)) return;
    const auto ranking = parse(reply, readTowerRanking);
    if (!ranking) return;
    _root->get<Text>(tag::OwnRank).setNumber(ranking->ownRank);
    ListViewExpand::attach(_root->get<ListView>(tag::List), 1, "scenes/quorvel_Trial/quorvel_trial_gg.ExportJson",
                           [rows = ranking->rows](int index, Widget& row) { fillRow(row, index, rows[index]); })
        ->refreshView(ranking->rows.size());
}

bool TowerRule::init() {
    if (!BaseLayer::init()) return false;
    addPage(*this, "scenes/quorvel_Trial/quorvel_Trial_gz.ExportJson");
    return true;
}
