/*
 * Loads the notice and routes its buttons by tag: to an activity tab, to the recharge screen, or
 * to a rating page. Opening a rating page also sends a request, and its reply decides which of two
 * messages the player reads.
 */
#include "hub/MainNoticeLayout.h"

#include "bridge/GameJniHelper.h"
#include "data/Text.h"
#include "ui/Layout.h"
#include "ui/popups/MessageBoxTest.h"

namespace text_id {
enum { RatingRewarded = 216, RatingRewardedBefore = 217 };
}

namespace {

namespace tag {
enum { Close = 5, FirstActivity = 6, SecondActivity = 7, Recharge = 9, Facebook = 15, GooglePlay = 16 };
}

// A tab of the activity centre: its button, and its place in the list.
struct ActivityTab {
    int buttonTag;
    int listItem;
};
constexpr ActivityTab FirstTab{264, 2}, SecondTab{267, 5};

}  // namespace

bool MainNoticeLayout::init() {
    if (!RequestLayer::init()) return false;
    ui::addLayout(*this, "scenes/quorvel_main/MainNotice_1.ExportJson",
                  [this](eng::Widget& button) { buttonCallback(button); });
    return true;
}

void MainNoticeLayout::buttonCallback(eng::Widget& button) {
    switch (button.tag()) {
    case tag::Close: removeFromParent(); break;
    case tag::FirstActivity: routes::showActivityTab(FirstTab.buttonTag, FirstTab.listItem); break;
    case tag::SecondActivity: routes::showActivityTab(SecondTab.buttonTag, SecondTab.listItem); break;
    case tag::Recharge:
        // The parent is read while the notice is still attached to it, so removal comes last.
        routes::openRecharge(parent());
        removeFromParent();
        break;
    case tag::Facebook:
        // The report follows at once and does not wait for what the player does on the page.
        GameJniHelper::openFacebookJudge();
        reportRating(RatingPlatform::Facebook);
        break;
    case tag::GooglePlay:
        GameJniHelper::openGooglePlayJudge();
        reportRating(RatingPlatform::GooglePlay);
        break;
    }
}

void MainNoticeLayout::socketEventHandler(RecvPackage* reply) {
    if (accept(reply) != replyTo(Command::Rating)) return;
    // True selects text 216 and false 217; a reply that cannot be parsed shows no message.
    if (const auto rewarded = parse(reply, &ReadBuffer::GetBool)) {
        MessageBoxTest::tell(this, lang::text(*rewarded ? text_id::RatingRewarded : text_id::RatingRewardedBefore));
    }
}
