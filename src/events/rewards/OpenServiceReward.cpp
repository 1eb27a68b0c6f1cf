/*
 * Draws the reward rows as a line of chests beside the contents of one of them. The base page
 * fetches the rows and calls showRows, which rebuilds the chests and chooses the one to claim;
 * after a claim it calls showClaimed, which moves on to the next. _currentBox is the chest that
 * the claim button acts on, while a tap on another chest only changes whose contents are shown.
 */
#include "events/rewards/OpenServiceReward.h"

#include "core/StudioUtils.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/LoadingBar.h"
#include "ui/Layout.h"

namespace {

namespace tag {
enum { FirstBar = 10217, FirstLink = 10223, Claim = 10245, ClaimWords = 10246, Contents = 10253, FirstBox = 10256 };
enum { Picture = 10249, Count = 10251, Name = 10252 };
}  // namespace tag

constexpr int MostBoxes = 7;

}  // namespace

void OpenServiceReward::onEnter() {
    _root = &ui::addLayout(*this, "scenes/quorvel_jiangli/quorvel_jiangli_kflb1.ExportJson",
                           [this](eng::Widget& button) { buttonCallback(button); });
    _way = _root->get(tag::FirstBar).parent();
    // Depth -1 puts the marker behind the chests, which are added at 0.
    _selector = _way->addChild(eng::ImageView::create("ui_kflb_5.png"), -1);
    _selector->setVisible(false);
    // Runs last because it requests the list, and the reply is drawn with the widgets found above.
    RewardListPage::onEnter();
}

void OpenServiceReward::buttonCallback(eng::Widget& button) {
    // Any other button counts as a chest: tag 10258 gives index 2. A tag from elsewhere gives an
    // index outside the rows, which showContents ignores.
    if (button.tag() != tag::Claim) return showContents(button.tag() - tag::FirstBox);
    // The first chest that can be opened, whichever is shown.
    claim(_currentBox);
}

void OpenServiceReward::showRows() {
    // Seven chests have six bars between them, tags 10217 to 10222, and the links follow at once.
    // An eighth row would take the first link for a bar.
    if (rows.size() > MostBoxes) rows.resize(MostBoxes);
    for (Chest* box : std::exchange(_boxes, {})) box->removeFromParent();
    for (int index = 0; const OpenServiceData& row : rows) {
        Chest* box = _boxes.emplace_back(_way->addChild(Chest::create(), 0, Chest::FirstTag + index));
        box->setPosition({Chest::Spacing * index + 40, 40});
        if (row.rowState == ClaimState::Claimable) box->showReady();
        if (row.rowState == ClaimState::Claimed) box->showOpen();
        // Bar index - 1 leads up to this chest, so the first chest has none.
        if (row.rowState != ClaimState::Locked && index > 0) {
            _way->get<eng::LoadingBar>(tag::FirstBar + index - 1).setPercent(100);
            _way->get(tag::FirstLink + index - 1).setVisible(true);
        }
        ++index;
    }

    auto first = std::ranges::find(rows, ClaimState::Claimable, &OpenServiceData::rowState);
    if (first == rows.end()) first = std::ranges::find(rows, ClaimState::Locked, &OpenServiceData::rowState);
    // With all seven claimed, both searches end at 7 and the minimum brings that back to 6, the
    // last chest. An empty list gives -1, which showContents ignores and claim treats as locked.
    _currentBox = std::min(first - rows.begin(), std::ssize(rows) - 1);
    showContents(_currentBox);
}

void OpenServiceReward::showClaimed(int index) {
    _boxes[index]->showOpen();
    // Moves to the next chest, or stays on the last one.
    _currentBox = std::min<int>(index + 1, std::ssize(rows) - 1);
    showContents(_currentBox);
}

void OpenServiceReward::showContents(int box) {
    if (box < 0 || box >= std::ssize(rows)) return;
    _shownBox = box;
    _selector->setVisible(true);
    _selector->setPosition(_boxes[box]->position() + eng::Vec2(0, _boxes[box]->height() / 2));

    auto& list = _root->get<eng::ListView>(tag::Contents);
    list.removeAllItems();
    for (const OpenServiceBagData& reward : rows[box].rewards) {
        auto* cell =
            list.pushItem(StudioUtils::widgetFromJsonFile("scenes/quorvel_jiangli/quorvel_jiangli_10.ExportJson"));
        const Item item = itemOf(reward);
        items::dress(cell->get<eng::ImageView>(tag::Picture), item);
        cell->get<eng::Text>(tag::Name).setText(item.name);
        cell->get<eng::Text>(tag::Count).setNumber(reward.rewardCount);
    }

    const ClaimState state = rows[box].rowState;
    _root->get<eng::Widget>(tag::Claim).setEnabled(state == ClaimState::Claimable);
    _root->get<eng::ImageView>(tag::ClaimWords)
        .setPicture(state == ClaimState::Claimed ? "ui_kflb_8.png" : "ui_kflb_7.png");
}
