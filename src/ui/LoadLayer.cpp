/*
 * Shows one of two layouts on entering, then loads the sheets that e_type asks for in the
 * background and counts them in imageLoaded(). An arrival sends the bar towards the share loaded;
 * the last one also queues loadBarCallback(), which registers the sheets and moves on. The type is
 * static and so shared between loading screens, while the card ids and the next screen, carried as
 * the user object, belong to one. Extra loads for the hub and the story run alongside without
 * counting towards the bar.
 */
#include "ui/LoadLayer.h"

#include "base/Routes.h"
#include "core/SceneMgr.h"
#include "data/ConstantsLoader.h"
#include "data/MajorInfo.h"
#include "data/sheets/CardRows.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/services/Audio.h"
#include "engine/widgets/Layouts.h"
#include "engine/widgets/Text.h"
#include "ui/Layout.h"
#include "ui/RandomCard.h"
#include "ui/SheetSets.h"
#include "ui/Sounds.h"
#include "ui/cast/Cast.h"
#include "ui/effects/effectsMgr.h"
#include "ui/widgets/LoadingBarAction.h"

namespace act = eng::act;

namespace {

const std::string HeroineLayout = "scenes/quorvel_account/quorvel_account_6.ExportJson";
const std::string AstrolabeLayout = "scenes/quorvel_account/quorvel_account_5.ExportJson";

namespace tag {
enum { AstrolabeBar = 124, FirstWheel = 129, Caption = 133, Title = 150, Figure = 153, HeroineBar = 156, Tip = 162 };
}

constexpr float StartPercent = 5;
constexpr float LastPercent = 99;
constexpr float SecondsPerPercent = 0.05f;
constexpr int BattleZOrder = 10000;

std::vector<std::string> sheetsFor(LoadLayer::Type type, const std::vector<int>& cardIds) {
    switch (type) {
    case LoadLayer::Story: return sheet_sets::story();
    case LoadLayer::Hub:
    case LoadLayer::StageMap: return sheet_sets::hub();
    case LoadLayer::ArenaHost: return {};
    default: return sheet_sets::battle(cardIds);
    }
}

// The battle figure faces left, so the negative scale turns her the way the bar fills. As a child
// of the bar she goes with it into the clip that clipBar() sets up later.
void addRunner(eng::LoadingBar& bar, int cardId) {
    constexpr int RunMovement = 1, RunnerZOrder = 15;
    auto* runner = bar.addChild(cast::fighter(cardId), RunnerZOrder);
    runner->play(RunMovement);
    runner->setScaleX(-1);
    runner->setPosition({runner->width() * 2 / 3, bar.y()});
}

// Out of the night's shade, a step closer: a fade would show her parts through each other.
void bringInFigure(eng::Node& figures, int cardId) {
    constexpr float Seconds = 0.25f, Scale = 1.5f, FromScale = 1.4f;
    constexpr eng::Color Shade{40, 30, 70};  // the night behind her
    constexpr eng::Vec2 Feet{240, 210};      // in the figure's panel
    constexpr int Rank = 0;
    eng::Node* figure = figures.addChild(cast::showcase(cardId, Rank, cast::Pose::Standing));
    figure->setPosition(Feet);
    figure->setScale(FromScale);
    figure->setColor(Shade);
    figure->runAction(act::together(
        {act::tintTo(Seconds, eng::Color::White), act::eased(eng::Ease::Out, act::scaleTo(Seconds, Scale))}));
}

}  // namespace

// This overwrites the static type, so an earlier loading screen has to be done with it by now.
eng::Ref<LoadLayer> LoadLayer::create(Type type, eng::Node* next, std::vector<int> cardIds) {
    e_type = type;
    const auto screen = eng::make<LoadLayer>();
    screen->setUserObject(next);
    screen->_cardIds = std::move(cardIds);
    return screen;
}

void LoadLayer::open(Type type, eng::Node* next, std::vector<int> cardIds) {
    SceneMgr::getInstance()->replace(create(type, next, std::move(cardIds)));
}

void LoadLayer::openOver(eng::Node& opener, Type type, eng::Node* battle, std::vector<int> cardIds, int zOrder) {
    opener.addChild(create(type, battle, std::move(cardIds)), zOrder, OverlayTag);
}

bool LoadLayer::onTouchBegan(const eng::Touch& touch) {
    eng::log("loadlayer ontouckbegan");
    return BaseLayer::onTouchBegan(touch);
}

void LoadLayer::onEnter() {
    BaseLayer::onEnter();
    sound::playMusic(sound::LoadingMusic);
    _bar = e_type == Hub ? &showHeroine() : &showAstrolabe();
    _bar->setPercent(StartPercent);
    clipBar();
    startLoading();
}

void LoadLayer::loadAhead() {
    eng::layouts::loadAhead(HeroineLayout);
    eng::layouts::keepPictures(AstrolabeLayout);
}

eng::LoadingBar& LoadLayer::showHeroine() {
    eng::Widget& root = ui::addLayout(*this, HeroineLayout);
    auto& bar = root.get<eng::LoadingBar>(tag::HeroineBar);
    const int cardId = randomCardId().value_or(PlayerState::DefaultAvatar);
    if (const dic_data_loading* row = ConstantsLoader::loadingConf(cardId)) {
        root.get<eng::Text>(tag::Title).setText(row->title);
        root.get<eng::Text>(tag::Tip).setText(row->tip);
    }
    // She comes in once her picture is ready, rather than hold back the screen and its bar.
    eng::Node& figures = root.get(tag::Figure);
    cast::preloadShowcase(cardId, eng::guarded(this, [&figures, cardId] { bringInFigure(figures, cardId); }));
    addRunner(bar, cardId);
    effectsMgr::addEffect9(this, {0, 288});
    return bar;
}

eng::LoadingBar& LoadLayer::showAstrolabe() {
    struct Turn {
        float seconds, degrees;
    };
    // One entry per wheel, on tags 129 to 132; a fifth would fall on 133, the caption. Repeated
    // for ever, 90 degrees in 0.4 s makes 225 degrees a second.
    constexpr Turn WheelTurns[] = {{0.4f, 90}, {0.3f, -90}, {0.8f, -90}, {0.1f, 90}};
    constexpr float FadeSeconds = 0.25f;

    eng::Widget& root = ui::addLayout(*this, AstrolabeLayout);
    for (int wheel = tag::FirstWheel; const Turn& turn : WheelTurns)
        root.get(wheel++).runAction(act::forever(act::rotateBy(turn.seconds, turn.degrees)));
    root.get(tag::Caption)
        .runAction(act::forever(act::sequence({act::fadeIn(FadeSeconds), act::fadeOut(FadeSeconds)})));
    effectsMgr::addEffect8(this, {240, 576});
    return root.get<eng::LoadingBar>(tag::AstrolabeBar);
}

// Nothing of the bar, or of the figure on it, shows left of where it starts.
void LoadLayer::clipBar() {
    // Taken while the bar still hangs in the layout, because the move to the clipping node would
    // otherwise change where it shows. The stencil reaches from the bar's left edge to the right
    // of the window: a bar 400 wide with its centre at 480 is cut at 280.
    const eng::Vec2 centre = toLocal(_bar->worldPosition());
    const auto stencil = eng::DrawNode::create();
    stencil->addRect(eng::Rect::between({centre.x - _bar->width() / 2, 0}, eng::windowSize().vec()), eng::Color::White);
    addChild(eng::ClippingNode::create(stencil))->addChild(_bar);
    _bar->setPosition(centre);
}

void LoadLayer::startLoading() {
    // Has to come before the loads, or it could drop sheets that have arrived but that nothing
    // shows yet.
    eng::textures::dropUnused();
    _sheets = sheetsFor(e_type, _cardIds);
    for (const std::string& sheet : _sheets)
        eng::textures::loadAhead(sheet + ".png", eng::guarded(this, [this](eng::Texture*) { imageLoaded(); }));
    // The hub's backdrop and layout, and the formation's heroines for its carousel, whose sheets are the largest that
    // it has.
    if (e_type == Hub) {
        routes::loadHubAhead();
        for (const auto& [position, card] : MajorInfo::getInstance()->formation) cast::preloadShowcase(card.id);
    }
    if (e_type != Story) return;
    for (const std::string& file : sheet_sets::storyArmatures()) eng::armatures::loadInBackground(file);
}

void LoadLayer::imageLoaded() {
    ++_loaded;
    // Whole percents, rounded down: 7 of the story's 24 sheets give 700 / 24 = 29.
    moveBarTo(static_cast<float>(_loaded * 100 / _sheets.size()), _loaded == _sheets.size());
}

void LoadLayer::aniLoaded(float share) {
    // Once the sheets are in, another move would stop the action that ends in loadBarCallback().
    // Until then a share of 0.5 asks for 49.5, and the bar never goes back.
    if (_loaded < _sheets.size()) moveBarTo(std::max(_bar->percent(), share * LastPercent), false);
}

void LoadLayer::moveBarTo(float percent, bool isLast) {
    // The pace is fixed: from 5 to 20 takes 0.75 s. Even when the sheets arrive all at once, the
    // last move takes 95 * 0.05 = 4.75 s, reckoned to 100 although the bar stops at 99.
    const float seconds = (percent - _bar->percent()) * SecondsPerPercent;
    _bar->stopAllActions();
    _bar->runAction(act::sequence({LoadingBarAction::create(seconds, isLast ? LastPercent : percent),
                                   isLast ? act::call([this] { loadBarCallback(); }) : nullptr}));
}

void LoadLayer::loadBarCallback() {
    for (const std::string& sheet : _sheets) eng::pictures::addSheet(sheet + ".plist", sheet + ".png");

    // Holds the next screen through the switch, since this layer, which carries it, may be gone
    // before the function ends.
    eng::Ref<eng::Node> next = userObject<eng::Node>();
    switch (e_type) {
    case Story: eng::audio::pauseMusic(); break;
    case Hub:
        if (!next) return routes::showHubAfterLogin();
        break;
    case Battle: break;
    case StageMap: next = routes::createChapterMap(); break;
    case ArenaHost: return routes::showLadder(false);
    case ExplorationFight:
    case GuildFight:
    // The battle takes over this layer's tag, so the opener finds it under OverlayTag. It is added
    // first, because parent() is lost once this layer is removed.
    case TreasureFight: parent()->addChild(next, BattleZOrder, tag()); return removeFromParent();
    }
    SceneMgr::getInstance()->replace(next);
}
