/*
 * Lists the rewards with the player's progress towards each and lets her exchange score for those
 * within reach. The screen behind it owns the rewards: after an exchange the new score goes to the
 * screen, which marks what is reachable and returns the rows that are drawn here.
 */
#include "commerce/wheel/PopupScoresGood.h"

#include "base/Routes.h"
#include "commerce/wheel/TurntableLayout.h"
#include "data/Text.h"
#include "engine/widgets/Layouts.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/Text.h"
#include "ui/items/Items.h"

namespace {

namespace tag {
enum { List = 227, Close = 230, Bar = 243, Picture = 244, Exchange = 249, Progress = 251, Need = 256, Count = 263 };
enum { Name = 264 };
}  // namespace tag

}  // namespace

void PopupScoresGood::loadSource() {
    _panel = &loadPanel("scenes/quorvel_turntable/quorvel_turntable_jf.ExportJson", [this](eng::Widget& button) {
        if (button.tag() == tag::Close) quit();
    });
}

// Rebuilds the whole list on each call, cloning one loaded model for every row. The panel must
// have been loaded before.
void PopupScoresGood::showRewards(const std::vector<TurnGoodData>& rewards, int score) {
    auto& list = _panel->get<eng::ListView>(tag::List);
    list.removeAllItems();
    const eng::Ref<eng::Widget> model = eng::layouts::load("scenes/quorvel_turntable/quorvel_turntable_5.ExportJson");
    for (const TurnGoodData& reward : rewards) {
        eng::Widget& row = *list.pushItem(model->clone());
        items::dress(row.get<eng::ImageView>(tag::Picture), reward.item());
        row.get<eng::Text>(tag::Name).setText(reward.item().name);
        row.get<eng::Text>(tag::Count).setNumber(reward.count);
        row.get<eng::Text>(tag::Need).setNumber(reward.needScore);
        // A score of 350 towards a need of 500 reads 350/500.
        row.get<eng::Text>(tag::Progress).setText(fmt::format("{}/{}", score, reward.needScore));
        row.get<eng::LoadingBar>(tag::Bar).setProgress(score, reward.needScore);

        auto& exchange = row.get<eng::Widget>(tag::Exchange);
        // The id is copied because the reward may belong to a temporary list, as it does after an
        // exchange, while the button lives on.
        exchange.onTap([this, id = reward.goodId](eng::Widget&) { request(Command::WheelExchange, id); });
        exchange.setVisible(reward.reachable);
    }
}

void PopupScoresGood::socketEventHandler(RecvPackage* reply) {
    // Replies that are refused or answer something else leave the list as it is.
    if (accept(reply) != replyTo(Command::WheelExchange)) return;
    if (const auto score = parse(reply, &ReadBuffer::GetInt)) {
        routes::showToast(lang::text(text_id::RewardReceived));
        // The screen is updated first, so the rows returned already carry the marks for the new
        // score.
        showRewards(_screen.RefreshScoreData(*score), *score);
    }
}
