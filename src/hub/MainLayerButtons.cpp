// What the hub's buttons do.
#include "bridge/GameJniHelper.h"
#include "bridge/StatisticsMgr.h"
#include "core/SceneMgr.h"
#include "data/ConstantsLoader.h"
#include "data/Text.h"
#include "data/sheets/PlayerRows.h"
#include "hub/HubRules.h"
#include "hub/HubTags.h"
#include "hub/MainBuy.h"
#include "hub/MainLayer.h"
#include "ui/Sounds.h"

namespace text_id {
// Text ids that this file alone looks up.
enum { MysteryShopClosed = 184 };
}

namespace {

using namespace hub_tag;

constexpr int MostEnergyToBuyAt = 499;
constexpr int CannotHoldMoreStatus = 401;

// Buttons outside this set, such as Mail or Vip, make no sound here.
const std::set<int> ButtonsWithSound = {Bag,      Formation, Activities, Friends,     Tasks, Shop,
                                        Heroines, Stages,    Arena,      Exploration, Pets};

// Names of the statistics marks. A button without an entry, such as Bag or Mail, leaves none.
const std::map<int, std::string> FeatureMarks = {
    {Chat, "guide_daylt"}, {Rewards, "guide_dayjl"},  {Activities, "guide_dayhd"},   {Friends, "guide_dayhy"},
    {Shop, "guide_daysd"}, {Heroines, "guide_dayzj"}, {Arena, "guide_dayjjc"},       {Exploration, "guide_daycy"},
    {Vip, "guide_vip"},    {Ranking, "guide_dayph"},  {FirstRecharge, "guide_yxcz"},
};

// Replaces the whole scene, hub included, whereas openOver leaves the hub underneath.
void switchTo(eng::Node* screen) { SceneMgr::getInstance()->replace(screen); }

}  // namespace

void MainLayer::openOver(eng::Node* screen) {
    // The serial number is passed on only if addChild returned a node, so a screen that was not
    // added does not hold back the tutorials.
    if (addChild(screen)) LevelMainLayer(screen->serial());
}

void MainLayer::buttonCallback(eng::Widget& button) {
    MajorInfo& player = *MajorInfo::getInstance();
    allmsg& dots = *serviceAllMsg::getInstance()->getAllMsg();
    // A heroine brought forward is put away at once, whichever button was pressed. _stats is an
    // optional read without a check, so it must be filled before any button can call this.
    _stats->dismiss();
    if (ButtonsWithSound.contains(button.tag())) sound::play(sound::HubButton);

    switch (button.tag()) {
    case Head: openOver(routes::createProfile()); break;
    case Chat: openOver(routes::createChat()); break;
    case Friends: openOver(routes::createFriends()); break;
    case Tasks: openOver(routes::createTasks()); break;
    case Shop: openOver(routes::createShop()); break;
    case Vip: openOver(routes::createVip()); break;
    case Recharge: openOver(routes::createRecharge()); break;
    case Ranking: openOver(routes::createRanking()); break;
    case BuyCoins: openOver(MainBuy::create(BuyKind::Coins)); break;
    case BuyStamina: openOver(MainBuy::create(BuyKind::Stamina)); break;
    case BuyEnergy:
        // At 499 energy the purchase opens; at 500 the player gets the text of status 401 instead,
        // or nothing if the table has no such row.
        if (player.energy <= MostEnergyToBuyAt) {
            openOver(MainBuy::create(BuyKind::Energy));
        } else if (const auto* status = ConstantsLoader::netConf(CannotHoldMoreStatus)) {
            routes::showToast(status->text);
        }
        break;
    case Mail:
        openOver(routes::createMail());
        // The assignment clears the stored flag and hands the same false to the badge, so the two
        // stay in step.
        showBadge(Mail, dots[allmsg::Mail] = false);
        break;
    case Pets:
        if (player.functionOpen(feature::Pets)) openOver(routes::createPets());
        break;
    case MysteryShop:
        // Either condition is enough; the toast appears only when both fail.
        if (player.mysteryShopOpen || hasLastingMysteryShop(player)) {
            openOver(routes::createMysteryShop());
        } else {
            routes::showToast(lang::text(text_id::MysteryShopClosed));
        }
        break;

    case Bag: switchTo(routes::createBag()); break;
    case Rewards: switchTo(routes::createRewardCentre()); break;
    case Activities: switchTo(routes::createActivityCentre()); break;
    case Stages: switchTo(routes::createStageMap()); break;
    case TreasureHunt: switchTo(routes::createTreasureHunt()); break;
    case FirstRecharge: routes::showFirstRecharge(); break;
    case Formation:
        switchTo(routes::createFormation());
        // Only the stored flag is cleared here, with no call to showBadge, since the hub that
        // carries the badge is being replaced.
        dots[allmsg::Formation] = false;
        break;
    case Heroines:
        player.hideGuide();
        switchTo(routes::createHeroines());
        break;
    case Arena:
        if (player.functionOpen(feature::Arena)) switchTo(routes::createArena());
        break;
    case Exploration:
        if (player.functionOpen(feature::Exploration)) switchTo(routes::createExploration());
        break;

    case Guild:
        // No screen opens here: a request goes out, and the reply arrives in socketEventHandler.
        // RoleActivities works the same way.
        if (player.functionOpen(feature::Guild)) sendOpenGang();
        break;
    case RoleActivities: sendActState(); break;
    case WebPay: GameJniHelper::openWebPay(); break;
    case HideBanner: gongGaoAct(false, 0.3f); break;
    case ShowBanner:
        // A marquee that is already open is not brought in a second time.
        if (!NoticeMgr::getInstance()->marqueeOpen) gongGaoAct(true, 0.4f);
        break;
    }

    // Runs after the switch for every button, so a tap on Arena is marked even if functionOpen
    // refused the screen.
    const auto mark = FeatureMarks.find(button.tag());
    if (mark != FeatureMarks.end()) StatisticsMgr::getInstance()->addSystemMark(mark->second);
}
