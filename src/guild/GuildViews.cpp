/*
 * Builds the file names and short texts that the guild's screens share, fills player rows and lays
 * one page over another.
 */
#include "guild/GuildViews.h"

#include <fmt/format.h>

#include "engine/widgets/Text.h"
#include "ui/cast/Cast.h"

using namespace eng;

namespace guild {

namespace {
namespace tag {
enum { Name = 77, Level = 78, Value = 85 };
}
}  // namespace

std::string layout(const std::string& number) {
    return fmt::format("scenes/quorvel_class/quorvel_class_{}.ExportJson", number);
}

std::string emblem(int icon) { return fmt::format("st_icon{}.png", icon); }

std::string outOf(int count, int maximum) { return fmt::format("{}/{}", count, maximum); }

void showPlayer(Widget& row, const memberData& player, int headTag) {
    row.get<Text>(tag::Name).setText(player.name);
    row.get<Text>(tag::Level).setNumber(player.level);
    row.get<Text>(tag::Value).setNumber(player.value);
    cast::showHead(row.get<ImageView>(headTag), player.avatar);
}

void offer(Widget& button, bool offered) {
    button.setVisible(offered);
    button.setTouchEnabled(offered);
}

void openPage(Node& host, const Ref<Node>& page) {
    host.addChild(page);
    // The filter stays with the host after this returns, so it holds the page weakly; a strong
    // reference would keep a closed page alive. Once the page is gone or has another parent, the
    // first two tests let each child through again.
    host.setChildFilter([&host, page = Weak<Node>(page)](const Node& child) {
        return !page || page->parent() != &host || &child == page.get();
    });
}

}  // namespace guild
