/*
 * Shows the open chapters as pages and turns taps on their stages into requests to the server.
 * Entering asks for the chapter list, whose reply builds the pages; a tap on an open stage asks
 * for its details, whose reply opens the popup. _requestedStageId ties a reply to its request: it
 * is set before the request goes out and read again when the answer comes. The chapters and stages
 * themselves live in MajorInfo, which the replies update.
 */
#include "modes/stages/layerMap.h"

#include "battle/BattleEntry.h"
#include "data/ConstantsLoader.h"
#include "data/Text.h"
#include "data/serviceMajor.h"
#include "engine/base/Log.h"
#include "engine/widgets/Text.h"
#include "modes/stages/ChapterPage.h"
#include "modes/stages/MapItem.h"
#include "modes/stages/PopupMapInfo.h"
#include "modes/stages/StageRules.h"
#include "ui/Layout.h"
#include "ui/effects/effectsMgr.h"
#include "ui/widgets/BGMgr.h"

namespace text_id {
enum { ClearEarlierStages = 114 };
}

namespace {

namespace tag {
enum { Pages = 8, Next = 9, Previous = 10, Back = 11, PageNumber = 12, Stamina = 13 };
}

constexpr float HaloRadius = 40;
constexpr int HaloZOrder = 6;

}  // namespace

// A newer map may have put itself into sInstance before this one is destroyed, so only the map's
// own entry is cleared.
layerMap::~layerMap() {
    if (sInstance == this) sInstance = nullptr;
}

bool layerMap::init() {
    if (!RequestLayer::init()) return false;
    sInstance = this;
    BGMgr::addBG(this);
    _root = &ui::addLayout(*this, "scenes/quorvel_pass/quorvel_pass_2.ExportJson",
                           [this](eng::Widget& button) { buttonCallback(button); });
    // Stays hidden until the first reply reaches socketEventHandler, so no empty page view shows
    // while the chapters are on their way.
    _root->setVisible(false);

    _pages = &_root->get<eng::PageView>(tag::Pages);
    _pages->onPageTurn([this](int) { refreshPageControls(); });
    _dragging = _pages->onScroll([this](eng::ScrollEvent event) {
        // Only a finger on the pages counts, so a scroll started by the Next button brings no
        // toast at the last page.
        if (event == eng::ScrollEvent::ReachedRight && _pages->isTouched()) tellWhatLiesAhead();
    });
    serviceMajor::getInstance()->addListener(this, [this](const ActionData&) { showStamina(); });
    return true;
}

void layerMap::onEnter() {
    RequestLayer::onEnter();
    request(Command::ChapterList, static_cast<int8_t>(sType));
}

void layerMap::buttonCallback(eng::Widget& button) {
    // The page numbers need no range check here, since refreshPageControls hides Previous on the
    // first page and Next on the last.
    switch (button.tag()) {
    case tag::Previous: _pages->scrollToPage(_pages->currentPage() - 1); break;
    case tag::Next: _pages->scrollToPage(_pages->currentPage() + 1); break;
    case tag::Back: routes::showHub(); break;
    }
}

void layerMap::enterPassEventSelector(eng::Widget& button) {
    eng::log("!!!!!!!!!!!-- enterPassEventSelector");
    // The button's user data must point to its stage id; ChapterPage and MapItem both hand their
    // buttons to this method.
    _requestedStageId = *button.userData<int>();
    if (!requestedStage().open) return routes::showToast(lang::text(text_id::ClearEarlierStages));
    request(Command::StageInfo, _requestedStageId);
}

void layerMap::sendFightPassReq(int stageId) {
    _requestedStageId = stageId;
    request(Command::StageFight, stageId);
}

void layerMap::displayMapTrain(const std::string& mapFile) {
    _pages->parent()->addChild(
        MapItem::create(mapFile, [this](eng::Widget& button) { enterPassEventSelector(button); }));
}

// Gives a copy, and a default record for an id the player has no stage for, so a lookup adds
// nothing to the player's stages.
game_data_pass layerMap::requestedStage() const {
    const auto& stages = MajorInfo::getInstance()->stages;
    const auto found = stages.find(_requestedStageId);
    return found == stages.end() ? game_data_pass{} : found->second;
}

void layerMap::socketEventHandler(RecvPackage* reply) {
    MajorInfo& player = *MajorInfo::getInstance();
    // Even without its chapters, the player needs the way back.
    _root->setVisible(true);
    switch (accept(reply)) {
    case replyTo(Command::ChapterList):
        if (parse(reply, [&](ReadBuffer& body) { player.pass2buffer(&body); })) showChapters();
        break;
    case replyTo(Command::StageInfo):
        if (auto stage = parse(reply, [&](ReadBuffer& body) { return readStageInfo(body, requestedStage()); })) {
            // Only a stage the player already has is overwritten; a reply for another id still
            // opens the popup but adds no entry.
            if (player.stages.contains(stage->id)) player.stages[stage->id] = *stage;
            PopupMapInfo::create(*stage, this, enum_layer_ani::Scale)->show();
            player.showGuide(this);
        }
        break;
    case replyTo(Command::StageFight):
        // The body goes on to the battle unread, so the stage id and its stars come from the last
        // request and the stored stage.
        battle::openStage(_requestedStageId, requestedStage().stars == 0, reply->GetBuffer());
        break;
    }
    // This follows every reply, whichever case took it, because a new chapter list can change both
    // the page count and the current page.
    refreshPageControls();
    showStamina();
}

void layerMap::showChapters() {
    const MajorInfo& player = *MajorInfo::getInstance();
    // A repeated chapter list would otherwise add its pages behind the old ones. Closed chapters
    // get no page, so a page's index is not its chapter id.
    _pages->removeAllItems();
    for (const auto& [id, chapter] : player.chapters) {
        if (chapter.open)
            _pages->addPage(
                eng::make<ChapterPage>(id, [this](eng::Widget& button) { enterPassEventSelector(button); }));
    }

    // The user data is optional: without it wanted stays null, and openingPage goes by the
    // player's current stage.
    const int* wantedId = userData<int>();
    const dic_data_pass* wanted = wantedId ? ConstantsLoader::passConf(*wantedId) : nullptr;
    const int page = stages::openingPage(player, wanted);
    _pages->jumpToPage(page);
    // The halo's node hangs on the page itself, so it moves along when the pages scroll. The page
    // is looked up first because there may be no open chapter to hold it.
    if (wanted && _opening && _pages->item(page))
        effectsMgr::addEffect3(_pages->item(page)->addChild(eng::Node::create(), HaloZOrder), wanted->position,
                               HaloRadius);
}

void layerMap::refreshPageControls() {
    // Pages count from 0. With three pages, page 0 shows number 1 and hides Previous; page 2 shows
    // 3 and hides Next, as 3 < 3 is false.
    const int page = _pages->currentPage();
    _root->get<eng::Text>(tag::PageNumber).setNumber(page + 1);
    _root->get(tag::Previous).setVisible(page > 0);
    _root->get(tag::Next).setVisible(page + 1 < _pages->pageCount());
}

void layerMap::tellWhatLiesAhead() {
    const auto& chapters = MajorInfo::getInstance()->chapters;
    // rbegin must not be read on an empty map. The last chapter here may be a closed one, which
    // has no page.
    if (chapters.empty()) return;
    if (const dic_data_plate* last = ConstantsLoader::plateConf(chapters.rbegin()->first))
        routes::showToast(last->lockedMessage);
}

void layerMap::showStamina() {
    const MajorInfo& player = *MajorInfo::getInstance();
    _root->get<eng::Text>(tag::Stamina).setText(fmt::format("{}/{}", player.stamina, player.staminaCap()));
}
