#include "commerce/shop/SpaceShopLayer.h"

#include "commerce/shop/WarePopups.h"
#include "data/MajorInfo.h"
#include "data/Text.h"
#include "replies/QuickBuyLayer.h"
#include "ui/effects/Chance.h"
#include "ui/popups/MessageBoxTest.h"
#include "ui/widgets/MyTimer.h"

namespace text_id {
enum { NotEnoughHonour = 187, ConfirmFlush = 188, FirstShopkeeperLine = 190 };
}

namespace {

namespace tag {
enum {
    Close = 1,
    Recharge = 2,
    Pages = 5,
    Premium = 6,
    Coins = 7,
    Third = 8,
    MorePremium = 9,
    MoreCoins = 10,
    Flush = 11,
    CountDown = 12,
    Details = 556,
    Shopkeeper = 633,
    Line = 635,
};
}

constexpr int FlushPrice = 50;
constexpr int ShopkeeperLines = 3;
constexpr int GraceSeconds = 3;  // So that the server's time is up before ours.
constexpr int VipWithLastingShop = 7;
constexpr int ShopClosedStatus = 316;

}  // namespace

SpaceShopLayer::SpaceShopLayer()
    : ShopScreen({"scenes/quorvel_shop/quorvel_spaceshop.ExportJson", tag::Pages, tag::Premium, tag::Coins, tag::Third,
                  tag::CountDown}) {}

bool SpaceShopLayer::init() {
    if (!ShopScreen::init()) return false;
    root().get<eng::Widget>(tag::Shopkeeper).onTap([this](eng::Widget&) {
        const int line = static_cast<int>(randomBetween(0, ShopkeeperLines)) % ShopkeeperLines;
        root().get<eng::Text>(tag::Line).setText(lang::text(text_id::FirstShopkeeperLine + line));
    });
    return true;
}

void SpaceShopLayer::onEnter() {
    ShopScreen::onEnter();
    request(Command::OfferList);
}

bool SpaceShopLayer::check(Currency kind, int amount) {
    if (currency::owned(kind) >= amount) return true;
    switch (kind) {
    case Currency::Premium: QuickBuyLayer::openOverScene(quickBuyType::Premium); return false;
    case Currency::Coins: QuickBuyLayer::openOverScene(quickBuyType::Coins); return false;
    case Currency::Third: routes::showToast(lang::text(text_id::NotEnoughHonour)); return false;
    }
    return true;
}

void SpaceShopLayer::buttonCallback(eng::Widget& button) {
    switch (button.tag()) {
    case tag::Close: close(); break;
    case tag::Recharge:
    case tag::MorePremium: routes::openRecharge(this); break;
    case tag::MoreCoins: routes::openBuyDialog(this, BuyKind::Coins); break;
    case tag::Flush:
        if (check(Currency::Premium, FlushPrice))
            MessageBoxTest::ask(this, lang::text(text_id::ConfirmFlush), [this] { request(Command::OfferFlush); });
        break;
    }
}

void SpaceShopLayer::socketEventHandler(RecvPackage* reply) {
    const int command = accept(reply);
    if (reply->GetStatus() == ShopClosedStatus) return closeAndClear();
    switch (command) {
    case replyTo(Command::OfferList):
        if (const auto list = parse(reply, readOfferList)) {
            takeOffers(*list);
            setTotals(list->totals);
        }
        break;
    case replyTo(Command::OfferFlush):
        if (const auto list = parse(reply, readFlushedOffers)) {
            takeOffers(*list);
            setTotals({list->totals.premium, currency::owned(Currency::Coins), currency::owned(Currency::Third)});
        }
        break;
    case replyTo(Command::OfferBuy):
        if (const auto totals = parse(reply, readTotals)) {
            markBought();
            routes::showToast(lang::text(text_id::Purchased));
            closeDetails();
            setTotals(*totals);
        }
        break;
    }
}

void SpaceShopLayer::takeOffers(const OfferList& list) {
    _offers = list.offers;
    showWares(std::vector<Ware>(_offers.begin(), _offers.end()));
    setCountDown(std::min(list.secondsLeft, std::numeric_limits<int>::max() - GraceSeconds) + GraceSeconds);
}

void SpaceShopLayer::showDetails(int index) {
    const SpaceShopItem offer = _offers[index];
    if (!offer.available || offer.kind < WareKind::Weapon || offer.kind > WareKind::Pet) return;
    WarePopup::openFor(*this, offer, [this, offer] { buy(offer); })->setTag(tag::Details);
}

void SpaceShopLayer::buy(const SpaceShopItem& offer) {
    _buyId = offer.id;
    if (check(offer.currency, offer.price)) request(Command::OfferBuy, offer.id);
}

void SpaceShopLayer::markBought() {
    const auto offer = std::ranges::find(_offers, _buyId, &SpaceShopItem::id);
    if (offer == _offers.end()) return;
    offer->available = false;
    offer->count = 0;
    if (eng::Text* count = countText(static_cast<int>(offer - _offers.begin()))) showStock(*count, 0, true);
}

void SpaceShopLayer::closeDetails() {
    if (auto* details = child<WarePopup>(tag::Details)) details->quit();
}

void SpaceShopLayer::timeUp() {
    if (MajorInfo::getInstance()->vip < VipWithLastingShop) return closeAndClear();
    closeDetails();
    request(Command::OfferList);
}

void SpaceShopLayer::close() {
    if (timer()) routes::setHubShopSeconds(timer()->getSecondTime());
    routes::returnToHub(this);
    removeFromParent();
}

void SpaceShopLayer::closeAndClear() {
    close();
    MajorInfo& player = *MajorInfo::getInstance();
    player.mysteryShopOpen = false;
    player.mysteryShopSeconds = 0;
    routes::setHubShopSeconds(0);
}
