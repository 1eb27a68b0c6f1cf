/*
 * Fills the lists of the war's lobby and map and switches their tabs and panels. The show
 * functions choose the columns and go through fillRanking to fillList, which rebuilds the list
 * from clones of one row layout. Tabs and panels are hidden and not removed, so their contents
 * last until the next fill.
 */
#include "guild/war/WarLists.h"

#include <fmt/format.h>

#include "core/StudioUtils.h"
#include "engine/widgets/Text.h"
#include "guild/GuildViews.h"

using namespace eng;

namespace war_ui {
namespace {

namespace tag {
// EmptyNote is looked up beside the list, in its parent. FirstHeadings is the first of a run with
// one number per tab: 9001, 9002 and so on.
enum { Rank = 177, Name = 178, FirstValue = 180, SecondValue = 181, EmptyNote = 9000, FirstHeadings = 9001 };
}

constexpr int RankingRowLayout = 8;
constexpr Vec2 OutOfSight{-1000, -1000};

// secondValue may be a member pointer, such as &GangTopData::score, or a function that builds a
// text from the entry; std::invoke takes both.
template <class Entry>
void fillRanking(ListView& list, const std::vector<Entry>& entries, int Entry::*firstValue, auto secondValue) {
    fillList(list, layout(RankingRowLayout), entries.size(), [&](size_t index, Widget& row) {
        const Entry& entry = entries[index];
        // The rank is just the place in the list, so the entries must arrive in ranking order.
        row.get<Text>(tag::Rank).setNumber(index + 1);
        row.get<Text>(tag::Name).setText(entry.name);
        row.get<Text>(tag::FirstValue).setNumber(entry.*firstValue);
        row.get<Text>(tag::SecondValue).setText(fmt::to_string(std::invoke(secondValue, entry)));
    });
}

}  // namespace

std::string layout(int number) { return fmt::format("scenes/quorvel_class/class_fight_war_{}.ExportJson", number); }

void fillList(ListView& list, const std::string& rowLayout, size_t count,
              const std::function<void(size_t, Widget&)>& fillRow) {
    list.removeAllItems();
    const Ref<Widget> model = StudioUtils::widgetFromJsonFile(rowLayout);
    // Each row is already in the list when fillRow gets it.
    for (size_t i = 0; i < count; ++i) fillRow(i, *list.pushItem(model->clone()));
    if (count > 0) return;
    // A copy, because the next fill removes all items and the original must outlast that.
    Widget& note = *list.pushItem(list.parent()->get<Text>(tag::EmptyNote).clone());
    note.setVisible(true);
    // Without its tag the copy cannot be mistaken for the original in a later lookup of EmptyNote.
    note.setTag(Node::NoTag);
}

void showEntrants(ListView& list, const std::vector<GangMakeInfo>& entrants) {
    fillRanking(list, entrants, &GangMakeInfo::level,
                [](const GangMakeInfo& entrant) { return guild::outOf(entrant.members, entrant.maxMembers); });
}

void showRanking(ListView& list, const std::vector<GangTopData>& guilds) {
    fillRanking(list, guilds, &GangTopData::strongholds, &GangTopData::score);
}

void showRanking(ListView& list, const std::vector<PersonTopData>& players) {
    fillRanking(list, players, &PersonTopData::level, &PersonTopData::points);
}

ListView* addTwin(ListView& list) { return list.parent()->addChild(list.clone<ListView>()); }

void showTab(const std::vector<ListView*>& lists, int index) {
    for (int i = 0; i < std::ssize(lists); ++i) {
        lists[i]->setVisible(i == index);
        lists[i]->setZOrder(i == index ? 1 : 0);
        // List i belongs to headings 9001 + i, so with index 1 of two lists 9002 is shown and 9001
        // hidden.
        lists[i]->parent()->get(tag::FirstHeadings + i).setVisible(i == index);
    }
}

void setOpen(Node& panel, bool open) {
    panel.setVisible(open);
    // An opened panel goes to the origin, wherever it stood before, so this suits only panels laid
    // out for that position.
    panel.setPosition(open ? Vec2(0, 0) : OutOfSight);
}

}  // namespace war_ui
