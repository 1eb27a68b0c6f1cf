/*
 * Holds the rows of one reward list and carries out claims, leaving the drawing to the subclass.
 * Entering asks for the list, and its reply replaces rows and calls showRows. A claim notes its
 * index in _claiming, and the reply marks that row and calls showClaimed.
 */
#include "events/rewards/RewardListPage.h"

#include "base/Routes.h"
#include "events/rewards/RewardTexts.h"

Item RewardListPage::itemOf(const openbagData& reward) {
    // The one number is either a currency or an item id; the two currencies are tested first.
    const Currency kind{reward.rewardKind};
    return kind == Currency::Premium || kind == Currency::Coins ? items::money(kind) : items::byId(reward.rewardKind);
}

void RewardListPage::onEnter() {
    EventPage::onEnter();
    request(Command::RewardList, listType);
}

void RewardListPage::claim(int index) {
    const ClaimState state = index >= 0 && index < std::ssize(rows) ? rows[index].rowState : ClaimState::Locked;
    if (state == ClaimState::Locked) {
        const bool boxes = listType == RewardListType::OpeningBoxes;
        routes::showToast(lang::text(boxes ? text_id::BoxLocked : text_id::LevelRewardLocked));
    } else if (state == ClaimState::Claimable) {
        _claiming = index;
        request(Command::RewardClaim, static_cast<int8_t>(rows[index].rowId), listType);
    }
}

void RewardListPage::socketEventHandler(RecvPackage* reply) {
    switch (accept(reply)) {
    case replyTo(Command::RewardList):
        if (auto list = parse(reply, readRewardRows)) {
            rows = std::move(*list);
            showRows();
        }
        break;
    case replyTo(Command::RewardClaim):
        // The row is known only from _claiming, and the list may have been replaced by a shorter
        // one since, so the range is tested again.
        if (const auto totals = parse(reply, readCurrencyTotals); totals && _claiming < std::ssize(rows)) {
            routes::showToast(lang::text(text_id::GiftClaimed));
            // Marked before showClaimed, because the subclass draws from rows.
            rows[_claiming].rowState = ClaimState::Claimed;
            showClaimed(_claiming);
            setTotals(totals->premium, totals->coins);
        }
        break;
    }
}
