/*
 * Builds three pages from exported layouts and keeps two of them in step with the server. A
 * request goes out when such a page enters or a button is tapped, and its reply comes back through
 * socketEventHandler, which switches on the accepted command and parses the body where one is
 * needed. After a claim succeeds the page asks for its state again instead of working it out, so
 * the buttons follow the server's answer.
 */
#include "events/activities/ActivityPages.h"

#include "base/Saturating.h"
#include "bridge/NativeMethods.h"
#include "commerce/vip/VipLayer.h"
#include "data/MajorInfo.h"
#include "engine/base/Events.h"
#include "events/activities/ActivityProtocol.h"
#include "events/activities/ActivityTexts.h"
#include "ui/Layout.h"

namespace {

namespace tag {
enum { TakeStamina = 280, NextMeal = 281, CardDays = 10061, ClaimCard = 10063, CardClaimed = 10064 };
}

constexpr int FirstGiftHostess = 4, MealHostess = 6, MonthCardHostess = 7;

}  // namespace

void activitySCLBLayer::onEnter() {
    EventPage::onEnter();
    addHostess(ui::addLayout(*this, "scenes/quorvel_activity/quorvel_activity_2.ExportJson",
                             [this](eng::Widget&) { routes::openRecharge(this); }),
               FirstGiftHostess);
}

void activitySCWZLayer::onEnter() {
    EventPage::onEnter();
    // Kept before the first request goes out, since the reply handler reaches the buttons through
    // it.
    _root = &ui::addLayout(*this, "scenes/quorvel_activity/quorvel_activity_3.ExportJson",
                           [this](eng::Widget&) { request(Command::FreeStamina); });
    addHostess(*_root, MealHostess);
    requestQuietly(Command::RedDots);
}

void activitySCWZLayer::socketEventHandler(RecvPackage* reply) {
    switch (accept(reply)) {
    case replyTo(Command::RedDots):
        // Exactly one of the two widgets is visible after a good reply. A body that can't be
        // parsed leaves both as they were.
        if (const auto canTake = parse(reply, readCanTakeStamina)) {
            _root->get(tag::TakeStamina).setVisible(*canTake);
            _root->get(tag::NextMeal).setVisible(!*canTake);
        }
        break;
    case replyTo(Command::FreeStamina):
        routes::showToast(lang::text(text_id::StaminaRestored));
        // Taking the meal changes the answer, so this second look swaps the two widgets.
        requestQuietly(Command::RedDots);
        break;
    }
}

void activityYK::onEnter() {
    EventPage::onEnter();
    // A card that is paid for through the platform is only announced by the payment's result.
    for (const char* name : {VipLayer::MonthCardNotification, PayResultNotification}) {
        // The callback holds this, so the subscription is kept with the page and dropped in
        // onExit.
        _reloads.push_back(
            eng::notifications().listen(name, [this](const eng::Event&) { request(Command::MonthCardState); }));
    }
    _root = &ui::addLayout(*this, "scenes/quorvel_activity/quorvel_activity_4.ExportJson", [this](eng::Widget& button) {
        // Three cases: the claim button asks for the reward, the claimed mark does nothing, and
        // any other button leads to recharging.
        if (button.tag() == tag::ClaimCard) return request(Command::MonthCardReward);
        if (button.tag() != tag::CardClaimed) routes::openRecharge(this);
    });
    addHostess(*_root, MonthCardHostess);
    request(Command::MonthCardState);
}

void activityYK::onExit() {
    EventPage::onExit();
    _reloads.clear();
}

void activityYK::socketEventHandler(RecvPackage* reply) {
    switch (accept(reply)) {
    case replyTo(Command::MonthCardState):
        if (const auto card = parse(reply, readMonthCardState)) showCard(*card);
        break;
    case replyTo(Command::MonthCardReward):
        if (const auto amount = parse(reply, &ReadBuffer::GetInt)) {
            const MajorInfo& player = *MajorInfo::getInstance();
            // The reply holds the amount gained, not the new total: 300 held and 50 gained make
            // 350. The sum stops at the type's limit instead of overflowing, and coins are passed
            // on unchanged.
            setTotals(saturatingAdd(player.premium, *amount), player.coins);
            request(Command::MonthCardState);
        }
        break;
    }
}

void activityYK::showCard(const MonthCardState& card) {
    auto& days = _root->get<eng::AtlasText>(tag::CardDays);
    days.setNumber(card.cardDays);
    days.setVisible(true);
    // In a state that is neither claimable nor claimed, both widgets are hidden.
    _root->get(tag::ClaimCard).setVisible(card.cardState == MonthCardState::Claimable);
    _root->get(tag::CardClaimed).setVisible(card.cardState == MonthCardState::Claimed);
}
