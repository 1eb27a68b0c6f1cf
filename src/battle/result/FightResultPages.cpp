// What each kind of result shows, and what it gives the player.
#include "base/Saturating.h"
#include "battle/record/FightDataMgr.h"
#include "battle/result/FightResult.h"
#include "battle/result/PrizeCards.h"
#include "battle/result/ResultRows.h"
#include "battle/result/myTextAction.h"
#include "data/ConstantsLoader.h"
#include "data/PushStores.h"
#include "data/Text.h"
#include "data/serviceMajor.h"
#include "data/sheets/AllRows.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/widgets/ListView.h"
#include "ui/Layout.h"
#include "ui/cast/Cast.h"
#include "ui/effects/effectsMgr.h"

using namespace eng;

namespace text_id {
enum { HeroineWon = 143, PetWon = 144 };
}

namespace {

namespace spoils_tag {
enum {
    Stars = 19,
    FirstStar = 23,
    Cards = 30,
    Exp = 35,
    Coins = 36,
    Rays = 38,
    Left = 235,
    Right = 236,
    NoItems = 237
};
}
namespace damage_tag {
enum { OwnList = 74, EnemyList = 75 };
}
namespace boss_tag {
enum { Third = 858, Coins = 859, Figure = 864, Glow = 870, BigFigure = 873 };
}
namespace arena_tag {
enum { LadderIcon = 298, LadderNote = 299, Title = 300, Points = 301, PointsLabel = 302, Hint = 303, Rays = 317 };
}
namespace treasure_tag {
enum { Rays = 923, Weapon = 925, Name = 926 };
}
constexpr int PetNewsTag = 4;

// One side of a replay's report.
struct ReportSide {
    // All three are widget tags in the report's layout, not values: the name's text, the card's
    // picture and the mark for won or lost.
    int name;
    int head;
    int mark;
};
constexpr ReportSide Attacker{333, 335, 331};
constexpr ReportSide Defender{334, 336, 332};

constexpr float CentredX = 120;
constexpr int MostStars = 3;
constexpr int AwardsInView = 6;

MajorInfo& player() { return *MajorInfo::getInstance(); }

// Narrows a horizontal list, about its middle, to the items that it holds.
void centreItems(ListView& list) {
    // Takes every item to be as wide as the first and counts no gaps. A 600-wide list at x 100
    // with three 120-wide items shrinks to 360 and moves to x 220. A list that is already full
    // stays as it is, and an empty one shrinks to nothing.
    const float width = list.itemCount() == 0 ? 0 : list.itemCount() * list.item(0)->width();
    if (width >= list.width()) return;
    list.setX(list.x() + (list.width() - width) / 2);
    list.setSize({width, list.height()});
}

}  // namespace

void FightResult::addLiZi(int raysTag) {
    Node& rays = _root->get(raysTag);
    // A quarter turn a second, without end. The particles below are children of the root and not
    // of the rays, so they do not turn along.
    rays.runAction(act::forever(act::rotateBy(1, 90)));
    for (const char* file : {"particle/shenglijiesuan1.plist", "particle/shenglijiesuan2.plist"}) {
        effectsMgr::addParticle(_root, file, rays.position());
    }
}

void FightResult::fillDamageLists(bool withEnemies) {
    // One maximum serves both lists, which keeps the rows of the two sides on the same scale.
    const int largest = largestValue(_summary);
    for (const quorvel_fight_data& row : _summary.firstRows) {
        _root->get<ListView>(damage_tag::OwnList).pushItem(result_rows::jiLayout(row, largest));
    }
    // Callers whose layout has no enemy list pass false, so its tag is not looked up.
    if (!withEnemies) return;
    for (const quorvel_fight_data& row : _summary.secondRows) {
        _root->get<ListView>(damage_tag::EnemyList).pushItem(result_rows::diLayout(row, largest));
    }
}

void FightResult::showGuildBoss() {
    Widget& root = showLayout("quorvel_fight_10", CentredX);
    // Without a row for the boss only the figure and its glow are left out; the numbers are still
    // shown and credited.
    if (const dic_data_classboss* boss = ConstantsLoader::classBossConf(_sourceId)) {
        Node* figure = root.addChild(cast::fighter(boss->cardId));
        figure->setPosition({148, 135});
        // The negative x scale mirrors the figure.
        figure->setScale({-0.8f, 0.8f});
        root.get(boss_tag::Glow).setVisible(true);
    }
    fillDamageLists(false);

    const FightSummary::GuildBoss& figures = _summary.boss;
    root.get<AtlasText>(boss_tag::BigFigure).setNumber(figures.bigFigure);
    root.get<Text>(boss_tag::Figure).setNumber(figures.figure);
    root.get<Text>(boss_tag::Coins).setNumber(figures.coins);
    root.get<Text>(boss_tag::Third).setNumber(figures.third);
    // The gains are credited while the page is being built, so building it a second time would
    // credit them again. setMajor() follows once both totals are up to date.
    player().coins = addCapped(player().coins, figures.coins);
    player().third = addCapped(player().third, figures.third);
    serviceMajor::getInstance()->setMajor();
}

void FightResult::showReport() {
    Widget& root = showLayout("quorvel_fight_9");
    const auto fill = [&root](ReportSide side, const std::string& name, int cardId, bool won) {
        root.get<Text>(side.name).setText(name);
        // An unknown card leaves the picture that the layout came with.
        if (const Item card = items::card(cardId)) root.get<ImageView>(side.head).setPicture(card.icon);
        root.get<ImageView>(side.mark).setPicture(won ? "ui_jjc123.png" : "ui_jjc15.png");
    };
    const FightReport report = FightDataMgr::getInstance()->getFightReportData();
    // The player stands on the attacker's side if report.attacked is set, and the opponent takes
    // the other side with the opposite mark. For an attack that was lost, the player fills tags
    // 333, 335 and 331 with ui_jjc15.png, and the opponent's mark is ui_jjc123.png.
    fill(report.attacked ? Attacker : Defender, player().name, player().avatar, report.won);
    fill(report.attacked ? Defender : Attacker, report.opponentName, report.icon, !report.won);
}

void FightResult::showTreasure() {
    Widget& root = showLayout("quorvel_fight_11");
    addLiZi(treasure_tag::Rays);
    // Only the first award is shown. With no awards the item is empty, tests false and the slot is
    // hidden.
    const Item weapon = _summary.awards.empty() ? Item{} : awardItem(_summary.awards.front());
    ImageView& slot = root.get<ImageView>(treasure_tag::Weapon);
    if (!weapon) return slot.setVisible(false);

    items::dressWeapon(slot, weapon.id);
    root.get<Text>(treasure_tag::Name).setText(weapon.name);
}

void FightResult::showArenaWin() {
    Widget& root = showLayout("quorvel_fight_7");
    addLiZi(arena_tag::Rays);
    root.get<AtlasText>(arena_tag::Points).setNumber(_summary.points);
    // The layout is made for the ladder; a race hides the ladder's own widgets and swaps the two
    // captions.
    if (_summary.type == FightResultType::Race) {
        root.get(arena_tag::LadderIcon).setVisible(false);
        root.get(arena_tag::LadderNote).setVisible(false);
        root.get<ImageView>(arena_tag::Title).setPicture("ui_jjc1132.png");
        root.get<ImageView>(arena_tag::PointsLabel).setPicture("ui_jjc1133.png");
    }
    // The continue button takes the hint's place when the cards call back. Capturing root by
    // reference works because the cards are its child.
    root.addChild(make<PrizeCards>(root, _summary.awards, [&root] {
        root.get(arena_tag::Hint).setVisible(false);
        root.get(result_tag::PickedContinue).setVisible(true);
    }));
}

// What a stage and an exploration have in common, the coins' gain included.
void FightResult::showSpoils() {
    Widget& root = showLayout("quorvel_fight_1", CentredX);
    addLiZi(spoils_tag::Rays);

    ListView& awards = root.get<ListView>(result_tag::AwardList);
    for (const quorvel_daoju_data& award : _summary.awards) {
        // Coins are left out because they have a counter of their own below; awards that resolve
        // to no item are skipped as well.
        if (award.type != award_type::Coins && awardItem(award)) awards.pushItem(result_rows::awardLayout(award));
    }
    // Counted after the filter, so a win that brought nothing but coins still shows the "no items"
    // note.
    root.get(spoils_tag::NoItems).setVisible(awards.itemCount() == 0);
    for (const int arrow : {spoils_tag::Left, spoils_tag::Right}) {
        // The arrows appear from the seventh item on.
        root.get(arrow).setVisible(awards.itemCount() > AwardsInView);
    }
    ListView& cards = root.get<ListView>(spoils_tag::Cards);
    for (const quorvel_fight_data& row : _summary.firstRows) cards.pushItem(result_rows::winLayout(row));
    // Both lists must be filled first, since the new width comes from the number of items.
    centreItems(awards);
    centreItems(cards);

    const int coins = coinsOf(_summary);
    root.get(spoils_tag::Coins).runAction(myTextAction::create(1, coins));
    // The total takes the whole gain at once and does not wait for the text action to finish.
    player().coins = addCapped(player().coins, coins);
}

void FightResult::showStageWin() {
    // Has to come first: it loads the layout and sets the _root that the lines below use.
    showSpoils();
    showStars();
    _root->get<Text>(spoils_tag::Exp).setNumber(_summary.exp);
    if (_summary.doubled) {
        effectsMgr::addArmature(_root, "scenes/quorvel_fight/vip_fbhq.ExportJson", "vip_fbhq", {155, 287})->play("vip");
    }

    // Worked out before the experience changes. Only the rest is added below, and the level itself
    // is not touched here, unlike in createCamry().
    const ExpSteps steps = splitPlayerExp(_summary.exp, player().nextLevelExp);
    log("abc: %d", steps.rest);
    // A level-up's push has set the experience already.
    if (UpGradeMgr::getInstance()->getUpdate())
        UpGradeMgr::getInstance()->setAlReadyUpdate();
    else
        player().exp = addCapped(player().exp, steps.rest);
    serviceMajor::getInstance()->setMajor();
}

void FightResult::showStars() {
    const dic_data_pass* stage = ConstantsLoader::passConf(_sourceId);
    // Plain stages award no stars, so the group is not switched on for them.
    if (!stage || stage->mode == dic_data_pass::Plain) return;
    Node& stars = _root->get(spoils_tag::Stars);
    stars.setVisible(true);
    // The star widgets have consecutive tags from 23: two stars light 23 and 24, and a count above
    // three is cut to 23 to 25, so that no unrelated tag is touched.
    for (int i = 0; i < std::min(_summary.stars, MostStars); ++i) stars.get(spoils_tag::FirstStar + i).setVisible(true);
}

void FightResult::showExplorationWin() {
    // The pet goes first when both ids are set, and its overlay then names the heroine. Each of
    // the three ways leads to createCamry(), which shows and credits the spoils, so a reveal
    // delays the rewards but does not replace them.
    if (_summary.petAdvId != 0) return playCamryGetPetEffect();
    if (_summary.favourId != 0) return playCamryGetGirlPetEffect();
    createCamry();
}

void FightResult::createCamry() {
    showSpoils();
    const ExpSteps steps = splitPlayerExp(_summary.exp, player().nextLevelExp);
    _root->get(spoils_tag::Exp).runAction(result_rows::expTextActs(steps, 0));
    // As for a stage; the level-up's popup is left to the screen below.
    if (!UpGradeMgr::getInstance()->getUpdate()) {
        // There is one threshold for each level passed, so two thresholds raise the level by two.
        // The experience then gets only what is left over.
        player().level = saturatingAdd(player().level, static_cast<int64_t>(steps.thresholds.size()));
        player().exp = addCapped(player().exp, steps.rest);
    }
    // Called last, after coins, level and experience have all changed.
    serviceMajor::getInstance()->setMajor();
}

void FightResult::playCamryGetPetEffect() {
    const dic_data_pet_adv* forms = ConstantsLoader::petAdvConf(_summary.petAdvId);
    const dic_data_pet* pet = forms ? ConstantsLoader::petConf(forms->formId(1)) : nullptr;
    // If either row is missing the reveal is skipped, but the player still gets the spoils.
    if (!pet) return createCamry();

    Widget& overlay = ui::addLayout(*this, "scenes/quorvel_fight_resault_camry/chong_1.ExportJson");
    // The spoils wait for this tap; until then no page has been loaded and _root is still null.
    overlay.onTap([this](Widget& tapped) { cbGoOnNext(tapped); });
    Armature* figure = effectsMgr::addArmature(&overlay, pet->revealFile, pet->revealArmature, {480, 208});
    figure->play("anime_2", Armature::Loop::Forever);
    figure->runAction(act::scaleTo(0.2f, 1.3f));
    effectsMgr::addParticle(&overlay, "particle/chouka_baozha1.plist", windowCentre())->setZOrder(2);

    // The favour id may have no heroine behind it, in which case the text names the pet.
    const dic_data_cj* heroine = ConstantsLoader::cjConf(_summary.favourId);
    overlay.get<Text>(PetNewsTag)
        .setText(heroine ? lang::format(text_id::HeroineWon, heroine->name) : lang::format(text_id::PetWon, pet->name));
}

void FightResult::playCamryGetGirlPetEffect() {
    const dic_data_cj* heroine = ConstantsLoader::cjConf(_summary.favourId);
    // As with the pet, a missing row skips the reveal and goes straight to the spoils.
    if (!heroine) return createCamry();
    // The callback captures this and runs later, when the reveal is over, hence the guarded()
    // wrapper tied to this screen.
    routes::revealPetHeroine(this, heroine->cardId, guarded(this, [this] { cbGirlPetGoOnNext(); }));
}

void FightResult::cbGoOnNext(Widget& overlay) {
    // Takes the figure and the particles with it, as they are its children, and leaves nothing to
    // tap again, so the spoils are credited once.
    overlay.removeFromParent();
    createCamry();
}
