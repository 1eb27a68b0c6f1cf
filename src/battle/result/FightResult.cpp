/*
 * Shows the page that matches a fight's summary and leads the player on from it.
 * loadGameResource() picks the page on entering, and the pages go through showLayout(), which sets
 * the _root that the button handler and the page builders work on. Most ways out meet in goOn(),
 * where the result type decides between handing back to a host, opening another screen and merely
 * closing this one.
 */
#include "battle/result/FightResult.h"

#include "battle/BattleEntry.h"
#include "battle/record/FightDataMgr.h"
#include "battle/replay/FightArenaLayer.h"
#include "core/SceneMgr.h"
#include "data/Text.h"
#include "data/serviceMajor.h"
#include "data/sheets/SystemRows.h"
#include "engine/base/Events.h"
#include "engine/base/Log.h"
#include "engine/widgets/ListView.h"
#include "ui/Layout.h"
#include "ui/Palette.h"
#include "ui/Sounds.h"

using namespace eng;

namespace text_id {
enum { ReplayGone = 55 };
}

namespace {

namespace tag {
enum { Shop = 65, Heroines = 66, Formation = 67, AwardsLeft = 235, AwardsRight = 236, Again = 337, Reports = 338 };
}

constexpr uint8_t ShadeOpacity = 200;
constexpr float ScrollTime = 0.5f;

}  // namespace

void FightResult::setDaoJuDatas(std::vector<quorvel_daoju_data> awards) {
    // Has to be called before the screen enters, as the page is built from the summary at that
    // moment. For a ladder fight the call is ignored.
    if (_summary.type != FightResultType::Ladder) _summary.awards = std::move(awards);
}

void FightResult::onEnter() {
    BaseLayer::onEnter();
    serviceMajor::getInstance()->addListener(this, [this](const ActionData& action) { handleServiceEvent(action); });
    // Added before the page, so that it darkens the battle and not the page.
    addChild(ColorLayer::create(palette::Night.withAlpha(ShadeOpacity)));
    sound::play(_summary.win ? sound::Victory : sound::Defeat);
    loadGameResource();
    MajorInfo::getInstance()->showGuide(this);
}

void FightResult::onExit() {
    BaseLayer::onExit();
    // Takes the service only if it still exists, so that leaving does not bring a new one to life.
    if (serviceMajor* service = serviceMajor::existingInstance()) service->removeListener(this);
}

void FightResult::handleServiceEvent(const ActionData& action) {
    log("fight result layer service's event %d!!!", action.type);
}

void FightResult::loadGameResource() {
    // These two come before the test for a win because they use one page for either outcome. Any
    // other defeat shares a single layout that lists the damage of both sides.
    if (_summary.type == FightResultType::GuildBoss) return showGuildBoss();
    if (_summary.type == FightResultType::Replay) return showReport();
    if (!_summary.win) {
        showLayout("quorvel_fight_3", 65);
        return fillDamageLists(true);
    }
    switch (_summary.type) {
    case FightResultType::Stage: return showStageWin();
    case FightResultType::Exploration: return showExplorationWin();
    case FightResultType::TreasureHunt: return showTreasure();
    // Ladder and race wins end up here, along with any type not named above.
    default: return showArenaWin();
    }
}

Widget& FightResult::showLayout(const std::string& name, float x) {
    const std::string file = "scenes/quorvel_fight/" + name + ".ExportJson";
    _root = &ui::addLayout(*this, file, [this](Widget& button) { buttonCallback(button); });
    _root->setX(x);
    return *_root;
}

void FightResult::buttonCallback(Widget& button) {
    switch (button.tag()) {
    case tag::AwardsLeft: return _root->get<ListView>(result_tag::AwardList).scrollToPercent(0, ScrollTime);
    case tag::AwardsRight: return _root->get<ListView>(result_tag::AwardList).scrollToPercent(100, ScrollTime);
    case tag::Shop: addChild(routes::createShop()); return;
    case tag::Heroines: addChild(routes::createHeroines()); return;
    case tag::Formation: addChild(routes::createFormation()); return;
    case tag::Again: return watchAgain();
    case tag::Reports: routes::showLadder(true); return goOn();
    // A button without a case of its own counts as "continue".
    default: return goOn();
    }
}

void FightResult::watchAgain() {
    // The fight is read again from the stored round data, since this screen holds only the
    // summary. If that fails, a toast says so and the screen stays open.
    std::optional<FightRecord> record =
        readFightRecord(*FightDataMgr::getInstance()->GetRoundData(), FightTypeFrom::Replay);
    if (!record) return routes::showToast(lang::text(text_id::ReplayGone));
    const auto battle = FightArenaLayer::create();
    // The record must be in place before the scene changes, as the battle builds its wave on
    // entering. The returned card ids are not used, so no loading screen is shown for them.
    battle->loadFightAllResource(FightTypeFrom::Replay, std::move(*record));
    SceneMgr::getInstance()->replace(battle);
    goOn();
}

void FightResult::goOn() {
    // The notification goes out before the host is taken away, so listeners on the host can still
    // receive it. Both parts are optional.
    const auto returnToHost = [this](const char* news) {
        if (news) notifications().post(news);
        if (_leaveHost) _leaveHost();
    };
    // The first switch returns for results that lie over a host. The remaining types drop unused
    // textures and go on to the second switch, which opens their next screen.
    switch (_summary.type) {
    case FightResultType::Exploration: return returnToHost(battle::ExplorationOver);
    case FightResultType::TreasureHunt: return returnToHost(battle::TreasureHuntOver);
    case FightResultType::GuildBoss: return returnToHost(nullptr);
    default: textures::dropUnused();
    }
    switch (_summary.type) {
    case FightResultType::Stage: return routes::returnToStage(_sourceId);
    case FightResultType::Ladder: return routes::showLadder(false);
    case FightResultType::Race: return routes::showRace();
    // A replay's report ends here: it only closes itself.
    default: return removeFromParent();
    }
}
