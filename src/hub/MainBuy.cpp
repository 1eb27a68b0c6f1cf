/*
 * Runs one purchase from offer to booking. onEnter asks for an offer, its reply builds the dialog,
 * the buy button sends the purchase, and the second reply is applied to the player's totals before
 * the dialog closes. The kind in the offer decides which text, picture and total are used.
 */
#include "hub/MainBuy.h"

#include "base/Saturating.h"
#include "data/Text.h"
#include "data/serviceMajor.h"
#include "engine/base/Log.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "ui/Layout.h"

namespace text_id {
enum { BuyCoins = 0, BuyStamina = 1, BuyEnergy = 2 };
}

namespace {

namespace tag {
enum { Icon = 443, Question = 444, Buy = 445, Close = 447 };
}

struct Goods {
    int question;
    const char* icon;
    // Points to the member to raise, so that applyPurchase needs no case for each kind.
    int PlayerState::*total;
};

const std::map<BuyKind, Goods> GoodsOfKind = {
    {BuyKind::Coins, {text_id::BuyCoins, "buy_coins.png", &PlayerState::coins}},
    {BuyKind::Energy, {text_id::BuyEnergy, "buy_energy.png", &PlayerState::energy}},
    {BuyKind::Stamina, {text_id::BuyStamina, "buy_stamina.png", &PlayerState::stamina}},
};

void applyPurchase(const Refill& bought) {
    MajorInfo& player = *MajorInfo::getInstance();
    player.premium = saturatingSubtract(player.premium, bought.cost);
    if (GoodsOfKind.contains(bought.kind)) {
        int& total = player.*GoodsOfKind.at(bought.kind).total;
        total = saturatingAdd(total, bought.amount);
    }
    // Called last, when both the premium currency and the bought total are up to date.
    serviceMajor::getInstance()->setMajor();
}

}  // namespace

MainBuy::MainBuy(BuyKind kind) : _kind(kind) { eng::log("Begin main buy..."); }

MainBuy::~MainBuy() { eng::log("End main buy..."); }

void MainBuy::onEnter() {
    RequestLayer::onEnter();
    request(Command::BuyOffer, _kind);
}

void MainBuy::socketEventHandler(RecvPackage* reply) {
    switch (accept(reply)) {
    case replyTo(Command::BuyOffer):
        // A readable offer is the one way past close() below. An unreadable reply closes the
        // dialog, and so does the answer to a purchase, whether or not it could be read.
        if (const auto offer = parse(reply, readRefill)) return showOffer(*offer);
        break;
    case replyTo(Command::Buy):
        if (const auto bought = parse(reply, readRefill)) applyPurchase(*bought);
        break;
    }
    close();
}

void MainBuy::showOffer(const Refill& offer) {
    // The reply's kind replaces the requested one, so that the buy button orders what is on
    // display.
    _kind = offer.kind;
    eng::Widget& root = ui::addCentred(*this, "scenes/quorvel_main/quorvel_main_5.ExportJson",
                                       [this](eng::Widget& button) { buttonCallback(button); });
    if (!GoodsOfKind.contains(_kind)) return;
    const Goods& goods = GoodsOfKind.at(_kind);
    root.get<eng::Text>(tag::Question).setText(lang::format(goods.question, offer.cost, offer.amount));
    root.get<eng::ImageView>(tag::Icon).setPicture(goods.icon);
}

void MainBuy::buttonCallback(eng::Widget& button) {
    switch (button.tag()) {
    case tag::Buy: request(Command::Buy, _kind); break;
    case tag::Close: close(); break;
    }
}

void MainBuy::close() {
    routes::returnToHub(this);
    // Comes last because it may destroy the dialog.
    removeFromParent();
}
