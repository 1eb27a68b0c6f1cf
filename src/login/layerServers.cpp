/*
 * Lists the account's servers and records the pick as an index in RoleInfo. A tapped row stores
 * its index, calls setRole and removes the layer, while closing falls back on the account's
 * current server. One helper fills both the heading and the rows, told apart by their label tags.
 */
#include "login/layerServers.h"

#include "core/StudioUtils.h"
#include "data/Text.h"
#include "data/serviceRole.h"
#include "engine/base/Log.h"
#include "engine/widgets/Text.h"
#include "login/LoginArt.h"
#include "ui/Layout.h"
#include "ui/Named.h"
#include "ui/Palette.h"
#include "ui/widgets/ListViewExpand.h"

namespace text_id {
enum { ServerBusy = 173, ServerOpen = 174, ServerFull = 175, ServerClosed = 176 };
}

namespace {

namespace tag {
enum { Close = 15, Row = 16 };
}

// The tags of the three labels that describe a server.
struct ServerLabels {
    int name, number, state;
};
constexpr ServerLabels CurrentLabels{13, 91, 90};
constexpr ServerLabels RowLabels{18, 95, 96};

struct StateLook {
    int state;
    int text;
    eng::Color color;
};
constexpr StateLook StateLooks[] = {
    {game_data_server::Open, text_id::ServerOpen, palette::Good},
    {game_data_server::Busy, text_id::ServerBusy, palette::Gold},
    {game_data_server::Full, text_id::ServerFull, palette::Alert},
    {game_data_server::Closed, text_id::ServerClosed, palette::Muted},
};

void showServer(eng::Widget& parent, ServerLabels labels, const game_data_server& server) {
    parent.get<eng::Text>(labels.name).setText(server.name);
    auto& number = parent.get<eng::Text>(labels.number);
    // The label's own text is the format and is overwritten by the result, so the label has to
    // come fresh from its layout.
    number.setText(formatText(number.text(), server.id));

    const StateLook* look = std::ranges::find(StateLooks, server.state, &StateLook::state);
    // A state outside the table leaves the state label with the layout's text and colour.
    if (look == std::end(StateLooks)) return;
    auto& state = parent.get<eng::Text>(labels.state);
    state.setText(lang::text(look->text));
    state.setColor(look->color);
}

}  // namespace

void layerServers::onEnter() {
    BaseLayer::onEnter();
    addTitleBackdrop(*this);
    eng::Widget& root = ui::addLayout(*this, "scenes/quorvel_account/quorvel_account_2.ExportJson");
    root.get<eng::Widget>(tag::Close).onTap([this](eng::Widget&) { close(); });

    const RoleInfo& account = *RoleInfo::getInstance();
    const auto cell = StudioUtils::widgetFromJsonFile("scenes/quorvel_account/quorvel_account_3.ExportJson");
    addChild(ListViewExpand::create(&ui::named<eng::ListView>(root, "ListView"), 1, std::ssize(account.servers), cell,
                                    std::bind_front(&layerServers::styleCreateCallback, this)));
    eng::log("layerServers id = %s", account.currentServer.name.c_str());
    showServer(root, CurrentLabels, account.currentServer);
}

// The index is used unchecked, so it must be a valid position in the account's servers.
void layerServers::styleCreateCallback(int index, eng::Widget& cell) {
    // The row remembers a position, not a server, so the list must keep its order while this layer
    // is open.
    cell.get<eng::Widget>(tag::Row).onTap([this, index](eng::Widget&) { styleTouchEventSelector(index); });
    showServer(cell, RowLabels, RoleInfo::getInstance()->servers[index]);
}

void layerServers::styleTouchEventSelector(int index) {
    RoleInfo::getInstance()->serverIndex = index;
    serviceRole::getInstance()->setRole();
    // The parent may hold the last reference to this layer, so no member is touched afterwards;
    // the index is a parameter passed by value.
    removeFromParent();
    eng::log("majorInfo->_serverindex: %d", index);
}

void layerServers::close() {
    // setRole is called only when chooseCurrentServer returns true.
    if (RoleInfo::getInstance()->chooseCurrentServer()) serviceRole::getInstance()->setRole();
    removeFromParent();
}
