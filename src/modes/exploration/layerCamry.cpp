/*
 * Lets the player choose an era and opens its map. The list of eras is requested on entry; its
 * reply leads either straight into the current era or to a ring of pictures. Turning the ring
 * selects an era, a tap acts on that era's state, and the reply to ExploreEnter replaces the
 * scene. These steps share _eraId, which is first the server's current era and then the one at the
 * front of the ring.
 */
#include "modes/exploration/layerCamry.h"

#include <fmt/format.h>

#include "base/Saturating.h"
#include "core/SceneMgr.h"
#include "data/ConstantsLoader.h"
#include "data/Text.h"
#include "data/serviceMajor.h"
#include "data/sheets/StageRows.h"
#include "engine/widgets/Text.h"
#include "modes/exploration/CamryGameMap.h"
#include "ui/Layout.h"
#include "ui/popups/MessageBoxTest.h"
#include "ui/widgets/BGMgr.h"

using namespace eng;

namespace text_id {
enum { EraLocked = 97, NoEraResets = 98, PayToResetEra = 99 };
}

namespace {
namespace tag {
enum {
    Carousel = 6,
    ResetsCaption = 92,
    Description = 95,
    Back = 96,
    Title = 97,
    ResetsLeft = 98,
    BuyStamina = 146,
    Stamina = 147
};
}
}  // namespace

void layerCamry::onEnter() {
    ExplorationLayer::onEnter();
    BGMgr::addBG(this);
    // The layout has to exist before the list is requested, because showEras hangs the ring on
    // _root.
    _root = &ui::addLayout(*this, "scenes/quorvel_camry/quorvel_camry_1.ExportJson",
                           [this](Widget& button) { buttonEventSelector(button); });
    showPlayer();
    request(Command::EraList);
    MajorInfo::getInstance()->showGuide(this);
}

void layerCamry::showPlayer() { showStamina(tag::Stamina); }

void layerCamry::buttonEventSelector(Widget& button) {
    if (button.tag() == tag::Back) routes::showHub();
    if (button.tag() == tag::BuyStamina) routes::openBuyDialog(this, BuyKind::Stamina);
}

void layerCamry::socketEventHandler(RecvPackage* reply) {
    // Cleared for whatever reply comes, before accept judges it, so that a refused entry does not
    // leave the ring dead to taps.
    _busy = false;
    switch (accept(reply)) {
    case replyTo(Command::EraList):
        if (auto list = parse(reply, readEraList)) {
            _eraId = list->currentEra;
            // Zero means that the player is inside no era. With 3, era 3 is entered at once and no
            // ring is built.
            _eraId != 0 ? enter(EMThruType::Enter) : showEras(std::move(list->eras));
        }
        break;
    case replyTo(Command::ExploreEnter):
        if (auto map = parse(reply, readNetMap)) openMap(std::move(*map));
        break;
    }
}

void layerCamry::showEras(std::vector<CamryListData> eras) {
    // Kept beyond this call, since selected() later reads state, resets and cost from it.
    _eras = std::move(eras);
    CircleItems::Items items;
    for (const CamryListData& era : _eras) {
        const dic_data_camry* row = ConstantsLoader::camryConf(era.eraId);
        // An era without a row gets no picture. That is why select() can use the row of a
        // picture's era without a check.
        if (row) items.emplace_back(CamryCircleItemNode::Create(era.eraId, row->picture, era.state));
    }
    // The ring is filled with CamryCircleItemNode alone, which the casts in both callbacks rely
    // on.
    const auto onFront = [this](CircleItemNode& item) { select(static_cast<CamryCircleItemNode&>(item)); };
    const auto onTurn = [this](CircleItemNode& item) {
        static_cast<CamryCircleItemNode&>(item).UnSelect();
        showEraPanel(false);
    };
    const auto ring = CircleItems::create(
        {310, 250}, 300, 100, items, [this](CircleItemNode&) { tapEra(); }, onFront, onTurn);
    ring->setPosition({50, 0});  // brings the front picture to the middle of the screen
    _root->addChild(ring, 0, tag::Carousel);
}

// Only an era of the list can be selected.
const CamryListData& layerCamry::selected() const { return *std::ranges::find(_eras, _eraId, &CamryListData::eraId); }

void layerCamry::select(CamryCircleItemNode& item) {
    // Set first, because selected() below searches for this id.
    _eraId = item.GetKey();
    item.Select();
    _root->get<ImageView>(tag::Title).setPicture(fmt::format("scenes/quorvel_camry/cy_shidai{}.png", _eraId));
    _root->get<Text>(tag::Description).setText(ConstantsLoader::camryConf(_eraId)->description);
    _root->get<Text>(tag::ResetsLeft).setNumber(selected().resetsLeft);
    showEraPanel(true);
}

void layerCamry::showEraPanel(bool shown) {
    // The description is not among these parts, so its text stays while the ring turns, until the
    // next select().
    for (const int part : {tag::ResetsLeft, tag::Title, tag::ResetsCaption}) _root->get(part).setVisible(shown);
}

void layerCamry::tapEra() {
    // Drops taps while an entry is under way, so that a double tap sends one request.
    if (_busy) return;
    const CamryListData& era = selected();
    switch (era.state) {
    case EMCamryListState::Open: enter(EMThruType::Enter); break;
    case EMCamryListState::Locked: routes::showToast(lang::text(text_id::EraLocked)); break;
    case EMCamryListState::Finished:
        // The remaining resets are checked before the price is asked, and the reset is requested
        // only from the question's callback.
        if (era.resetsLeft <= 0) return routes::showToast(lang::text(text_id::NoEraResets));
        MessageBoxTest::ask(this, lang::format(text_id::PayToResetEra, era.resetCost),
                            [this] { enter(EMThruType::Reset); });
        break;
    }
}

void layerCamry::enter(EMThruType how) {
    _busy = true;
    request(Command::ExploreEnter, how, _eraId);
}

void layerCamry::openMap(NetMap map) {
    int& premium = MajorInfo::getInstance()->premium;
    // The reply tells what was spent, not what is left: 500 with 50 spent becomes 450.
    premium = saturatingSubtract(premium, map.premiumSpent);
    serviceMajor::getInstance()->setMajor();
    const auto screen = CamryGameMap::create();
    // The map is moved away here, so premiumSpent has to be read before. The screen gets its data
    // before it replaces this one.
    screen->FillNetMapData(_eraId, std::move(map));
    SceneMgr::getInstance()->replace(screen);
}
