/*
 * Draws the grid, side panels and popups of GangFightMap from its _war. Widgets are built once,
 * the side panels in init, the grid with the first snapshot and each popup when first needed, and
 * are then refilled in place. A stronghold's cell is found again by its index, through the tag
 * FirstStrongholdTag + index, so the order of _war.strongholds must stay as it was when the grid
 * was built. Taps go back to the other half of the class as attack and replay requests.
 */
#include <fmt/format.h>

#include "core/StudioUtils.h"
#include "data/MajorInfo.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "guild/GuildViews.h"
#include "guild/war/GangFightMap.h"
#include "guild/war/WarLists.h"
#include "guild/war/WarMapTags.h"
#include "ui/effects/effectsMgr.h"
#include "ui/widgets/TabButton.h"

using namespace eng;
namespace tag = war_tag;

// position is where the open panel stands, and slide is how far to the side it moves to close. The
// hide button lies in the panel itself, the show button in the map's root, where it stays
// reachable while the panel is away.
struct GangFightMap::SidePanel {
    int layout, tag, hideButton, showButton;
    Vec2 position;
    float slide;
};

namespace {

// Numbers for war_ui::layout, which puts them into the file name: 2 gives
// class_fight_war_2.ExportJson.
enum Layout {
    StrongholdLayout = 2,
    GuildPanelLayout = 3,
    PlayerPanelLayout = 4,
    SideRowLayout = 5,
    RankingLayout = 9,
    ReportsLayout = 11,
    ReportRowLayout = 12,
};
// Indexes into _rankingLists and, through showTab, the column headings, so the three must keep the
// same order.
enum RankingTab { Players, Guilds };

constexpr int PanelZ = 55;
constexpr int GuardMarkZ = 12;
constexpr float SlideSeconds = 0.1f;
constexpr Color OwnColor = Color::rgb(0xffffff), ForeignColor = Color::rgb(0xff0000);
// Type 1 is at index 0. The array's size is also the highest type that buildGrid accepts.
constexpr std::array StarsByType{"icon_kuang_bb.png", "icon_kuang_aa.png", "icon_kuang_e.png", "icon_kuang_f.png",
                                 "icon_kuang_g.png"};

// Four to a row, with the second row in the gaps of the others.
Vec2 strongholdPosition(int index) {
    constexpr int Columns = 4;
    const int row = index / Columns;
    // Index 5 is row 1, column 1, which gives x = 280 + 126 = 406 and y = 120. Index 8 starts row
    // 2, back at x = -14.
    return {index % Columns * 280.0f + (row == 1 ? 126 : -14), row * 120.0f};
}

void setGuardMark(Node& owner, bool marked) {
    if (!marked) return owner.removeChildByTag(tag::GuardMark);
    // fillGrid calls this on every update, so an existing mark is left alone instead of being
    // added a second time.
    if (owner.child(tag::GuardMark)) return;
    Armature* mark =
        effectsMgr::addArmature(&owner, "scenes/quorvel_class/stz_bs.ExportJson", "stz_bs", owner.size().vec());
    mark->setScale(2);
    mark->setTag(tag::GuardMark);
    mark->setZOrder(GuardMarkZ);
}

// Takes the entries by value because it sorts them: _war must keep the server's order, which the
// ranking popup shows.
template <class Entry>
void fillSideList(ListView& list, std::vector<Entry> entries, int Entry::*value) {
    // Highest first. Being stable, it leaves equal values in the server's order, so rows do not
    // swap places between refreshes without cause.
    std::ranges::stable_sort(entries, std::greater(), value);
    war_ui::fillList(list, war_ui::layout(SideRowLayout), entries.size(), [&](size_t index, Widget& row) {
        row.get<Text>(tag::SideName).setText(entries[index].name);
        row.get<Text>(tag::SideValue).setNumber(entries[index].*value);
    });
}

}  // namespace

void GangFightMap::addSidePanels() {
    // The guilds' panel closes from x = 0 to -240, the players' from 720 to 960.
    addSidePanel({GuildPanelLayout, tag::GuildPanel, tag::HideGuilds, tag::ShowGuilds, {0, 89}, -240});
    addSidePanel({PlayerPanelLayout, tag::PlayerPanel, tag::HidePlayers, tag::ShowPlayers, {720, 89}, 240});
}

void GangFightMap::addSidePanel(const SidePanel& side) {
    Widget* panel = addChild(StudioUtils::widgetFromJsonFile(war_ui::layout(side.layout)), PanelZ, side.tag);
    panel->setPosition(side.position);
    Widget* showButton = &_root->get<Widget>(side.showButton);
    const auto offerToShow = [showButton](bool offered) {
        showButton->setVisible(offered);
        showButton->setTouchEnabled(offered);
    };
    // To a point and not by an offset, so that a second tap on the way cannot lose the panel.
    const auto slideTo = [panel](Vec2 point, Ref<Action> then) {
        // Also drops the call at the end of a slide that is cut short, so the show button appears
        // only after a completed one.
        panel->stopAllActions();
        panel->runAction(act::sequence({act::moveTo(SlideSeconds, point), then}));
    };

    // Captures by value: side refers to a temporary of addSidePanels, which is gone by the time of
    // a tap, so the handlers need their own copy.
    panel->get<Widget>(side.hideButton).onTap([=](Widget&) {
        slideTo(side.position + Vec2(side.slide, 0), act::call([=] { offerToShow(true); }));
    });
    showButton->onTap([=](Widget&) {
        offerToShow(false);
        slideTo(side.position, nullptr);
    });
    // The panels start open, so there is nothing to show yet.
    offerToShow(false);
}

void GangFightMap::fillSidePanels() {
    fillSideList(child(tag::GuildPanel)->get<ListView>(tag::GuildList), _war.guilds, &GangTopData::held);
    fillSideList(child(tag::PlayerPanel)->get<ListView>(tag::PlayerList), _war.players, &PersonTopData::points);
}

void GangFightMap::buildGrid() {
    // Loaded once and cloned for each cell, which spares reading the layout file again.
    const Ref<Widget> model = StudioUtils::widgetFromJsonFile(war_ui::layout(StrongholdLayout));
    const int count = std::ssize(_war.strongholds);
    for (int i = 0; i < count; ++i) {
        const StrongholdData& stronghold = _war.strongholds[i];
        // Keeps an unexpected type from indexing past StarsByType or naming a picture outside 1 to
        // 5: a type of 0 is drawn as 1, and 7 as 5.
        const int type = std::clamp<int>(stronghold.type, 1, StarsByType.size());
        // Earlier cells lie above later ones: of 12 cells the first gets z 12 and the last 1. The
        // tag is what fillGrid looks for.
        Widget& cell = *_root->get(tag::Field).addChild(model->clone(), count - i, FirstStrongholdTag + i);
        cell.setPosition(strongholdPosition(i));
        cell.get<ImageView>(tag::Building).setPicture(fmt::format("ui_stz_n_{}.png", type));
        cell.get<ImageView>(tag::Stars).setPicture(StarsByType[type - 1]);
        // Holds the id by value and no reference to the stronghold, as enter() replaces the whole
        // list.
        cell.onTap([this, id = stronghold.id](Widget&) { attack(id); });
    }
}

void GangFightMap::fillGrid() {
    Node& field = _root->get(tag::Field);
    for (int i = 0; i < std::ssize(_war.strongholds); ++i) {
        const StrongholdData& stronghold = _war.strongholds[i];
        Node* cell = field.child(FirstStrongholdTag + i);
        if (!cell) continue;
        // Ownership must be read from ownerId alone. When a stronghold becomes free, setOwner
        // leaves the last owner's name and icon in place, so they mean nothing while this is
        // false.
        const bool owned = stronghold.ownerId != 0;
        // The first test keeps a free stronghold from counting as ours should ownGuildId be 0 as
        // well.
        const bool ours = owned && stronghold.ownerId == _war.ownGuildId;

        auto& name = cell->get<Text>(tag::OwnerName);
        // A free stronghold shows its place in the grid, counted from 1.
        name.setText(owned ? stronghold.ownerName : std::to_string(i + 1));
        name.setColor(ours ? OwnColor : ForeignColor);
        cell->get<ImageView>(tag::Ground).setPicture(ours ? "ui_stz026.png" : "ui_stz009.png");

        Node& owner = cell->get(tag::Owner);
        owner.setScale(ours ? 0.5f : 0.25f);
        auto& emblem = owner.get<ImageView>(tag::OwnerIcon);
        emblem.setVisible(owned);
        if (owned) emblem.setPicture(guild::emblem(stronghold.ownerIcon));
        setGuardMark(owner, stronghold.id == _war.standing.markedId);
    }
}

Widget& GangFightMap::addPopup(int layout, int tag, int closeTag) {
    Widget* popup = addChild(StudioUtils::widgetFromJsonFile(war_ui::layout(layout)), PanelZ, tag);
    // Closing only hides the popup, so the pointers kept in _reportPanel and _rankingPanel stay
    // good for the next opening.
    popup->get<Widget>(closeTag).onTap([popup](Widget&) { war_ui::setOpen(*popup, false); });
    return *popup;
}

void GangFightMap::showReports(const std::vector<ReportData>& reports) {
    if (!_reportPanel) _reportPanel = &addPopup(ReportsLayout, tag::ReportPanel, tag::CloseReports);
    war_ui::setOpen(*_reportPanel, true);
    auto& list = _reportPanel->get<ListView>(tag::ReportList);
    war_ui::fillList(list, war_ui::layout(ReportRowLayout), reports.size(), [&](size_t index, Widget& row) {
        const ReportData& report = reports[index];
        row.get<Text>(tag::ReportText).setText(clashText(report.clash));
        row.get<Text>(tag::ReportTime).setText(report.time);
        // The reports are gone once the reply has been handled, so the button keeps the id itself.
        row.get<Widget>(tag::Replay).onTap([this, id = report.id](Widget&) { sendLookReport(id); });
    });
}

void GangFightMap::showRanking(const WarRanking& ranking) {
    if (!_rankingPanel) {
        _rankingPanel = &addPopup(RankingLayout, tag::RankingPanel, tag::CloseRanking);
        auto& guildList = _rankingPanel->get<ListView>(tag::RankingList);
        // In the order of RankingTab: the twin is for players, the layout's own list for guilds.
        // Filled before the tabs are attached, whose callback reads it.
        _rankingLists = {war_ui::addTwin(guildList), &guildList};
        TabButton::attach(*_rankingPanel, {tag::PlayersTab, tag::GuildsTab}, [this](int index) {
            war_ui::showTab(_rankingLists, index);
        })->select(Players);
    }
    // Players is selected only when the popup is built; a reopened one keeps the tab chosen last.
    war_ui::setOpen(*_rankingPanel, true);
    _rankingPanel->get<Text>(tag::OwnRank).setNumber(ranking.ownRank);
    _rankingPanel->get<Text>(tag::OwnName).setText(MajorInfo::getInstance()->name);
    _rankingPanel->get<Text>(tag::OwnWins).setNumber(ranking.ownWins);
    _rankingPanel->get<Text>(tag::OwnPoints).setNumber(ranking.points);

    // In the map's own order, which the server sets.
    war_ui::showRanking(*_rankingLists[Guilds], _war.guilds);
    war_ui::showRanking(*_rankingLists[Players], _war.players);
}
