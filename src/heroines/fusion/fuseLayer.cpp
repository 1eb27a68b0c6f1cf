/*
 * Runs the fusion page from the first request to the result. Entering asks the server for the
 * souls and the free count, and the first good reply builds the widgets, so _main is null until
 * then. pick moves six souls from the bag into the sockets, and fuse sends them off by way of
 * send. The reply updates the player's money and plays a chain of effects that ends in finish,
 * which adds the new soul to the bag. _busy blocks pick and fuse in between.
 */
#include "heroines/fusion/fuseLayer.h"

#include <random>

#include "base/Routes.h"
#include "data/Text.h"
#include "data/serviceMajor.h"
#include "engine/actions/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/widgets/Text.h"
#include "ui/Layout.h"
#include "ui/effects/effectsMgr.h"
#include "ui/items/Items.h"
#include "ui/popups/MessageBoxTest.h"

using namespace eng;
namespace tag = fuse_tag;

namespace text_id {
enum { NoSoulOfThatStar = 138, TooFewSouls = 169, NoFreeFusions = 215 };
}

namespace {

// ShowEffectToFuse writes out its turns for six sockets, so that list must change along with this
// number.
constexpr int Sockets = SoulBag::SoulsPerFusion;
constexpr int StarWithOptions = 5;
// Lies outside the two options, 0 and 1. The cast to int8_t in send turns 255 into -1, the same
// eight bits.
constexpr int NoOption = 255;
constexpr int Columns = 3;
constexpr int ScrollBarPoint = 50;
constexpr float HeaderBottom = 512;
constexpr Vec2 OffScreen{1360, 0};
constexpr float SocketInterval = 0.15f;
constexpr float GlowTime = 0.5f;

struct FusionInfo {
    std::vector<SoulBag::Entry> souls;
    int freeCount;
};

FusionInfo readInfo(ReadBuffer& body) {
    // Braces evaluate their parts from left to right, so the id is read before the count. readInfo
    // and readFusion rely on the same rule.
    const auto readSoul = [](ReadBuffer& in) { return SoulBag::Entry{in.GetInt(), in.GetInt()}; };
    return {readList(body, body.GetShort(), readSoul), body.GetChar()};
}

struct Fusion {
    int soulId, coins, premium, freeCount;
};

Fusion readFusion(ReadBuffer& body) { return {body.GetInt(), body.GetInt(), body.GetInt(), body.GetChar()}; }

}  // namespace

void fuseLayer::onEnter() {
    RequestLayer::onEnter();
    request(Command::FusionInfo);
}

bool fuseLayer::onTouchBegan(const Touch& touch) {
    for (int i = 0; _main && i < Sockets; ++i) {
        if (socket(i).hitTest(touch.location)) showPanel(*_bagPanel);
    }
    // A touch at HeaderBottom or above is not claimed, so the surrounding screen's tabs can have
    // it.
    return touch.location.y < HeaderBottom && RequestLayer::onTouchBegan(touch);
}

void fuseLayer::socketEventHandler(RecvPackage* reply) {
    const int command = accept(reply);
    if (command == replyTo(Command::FusionInfo)) {
        const auto info = parse(reply, readInfo);
        if (!info) return;
        _souls.replace(info->souls);
        _freeCount = info->freeCount;
        // Entering the page again sends the request again, but the widgets from the first reply
        // are kept and only refreshed.
        if (!_main) build();
        refreshGrid();
        showFreeCount();
    } else if (reply->GetCommand() == replyTo(Command::Fuse)) {
        // A failed reply makes command -1, which is why this branch tests the reply's own command.
        // Failure must clear _busy, or pick and fuse would stay blocked; success keeps it set
        // until finish.
        const auto fusion = command == -1 ? std::nullopt : parse(reply, readFusion);
        _busy = fusion.has_value();
        if (!fusion) return;
        MajorInfo::getInstance()->coins = fusion->coins;
        MajorInfo::getInstance()->premium = fusion->premium;
        _freeCount = fusion->freeCount;
        serviceMajor::getInstance()->setMajor();
        showFreeCount();
        FuseShowEffectMix(fusion->soulId);
    }
}

void fuseLayer::build() {
    const auto add = [this](const char* file) {
        return &ui::addLayout(*this, file, [this](Widget& button) { buttonCallback(button.tag()); });
    };
    _main = add("scenes/quorvel_fuse/quorvel_fuse_main.ExportJson");
    _bagPanel = add("scenes/quorvel_fuse/quorvel_fuse_pack.ExportJson");
    _rulePanel = add("scenes/quorvel_fuse/quorvel_fuse_4.ExportJson");
    _resultDialog = add("scenes/quorvel_fuse/quorvel_fuse_5.ExportJson");
    _resultDialog->setVisible(false);
    _resultDialog->setTouchEnabled(true);
    // The texts in the layouts serve as formats, so they are saved before finish and showFreeCount
    // write over them.
    _resultFormat = _resultDialog->get<Text>(tag::ResultText).text();
    _freeFormat = _main->get<Text>(tag::FreeCount).text();
    _grid = ListViewExpand::attach(_bagPanel->get<ListView>(tag::Grid), Columns,
                                   "scenes/quorvel_fuse/quorvel_fuse_pack_item.ExportJson",
                                   [this](int index, Widget& cell) { fillCell(index, cell); });
    _grid->setScrollBarPoint(ScrollBarPoint);
    showPanel(*_rulePanel);
    selectPayType(0);
}

void fuseLayer::buttonCallback(int button) {
    switch (button) {
    case tag::ThreeStars:
    case tag::FourStars:
    case tag::FiveStars:
        // Relies on the three tags being consecutive: FourStars gives 3 + 11953 - 11952 = 4.
        if (const auto soulId = _souls.Chose345Star(3 + button - tag::ThreeStars)) return pick(*soulId);
        return routes::showToast(lang::text(text_id::NoSoulOfThatStar));
    case tag::Back: return routes::showHub();
    case tag::Rules: return showPanel(*_rulePanel);
    case tag::Fuse: return fuse();
    case tag::CloseResult: return _resultDialog->setVisible(false);
    case tag::PickFirstOption: return selectPayType(0);
    case tag::PickSecondOption: return selectPayType(1);
    }
}

void fuseLayer::fillCell(int index, Widget& cell) {
    const SoulBag::Entry soul = _souls.entries()[index];
    items::dress(cell.get<ImageView>(tag::CellIcon), items::soul(soul.id), 0, items::Tooltip::No);
    cell.get<Text>(tag::CellCount).setNumber(soul.count);
    const int stars = SoulBag::starOf(soul.id).value_or(0);
    for (int i = 0; Node* star = cell.child(tag::CellStars + i); ++i) {
        star->setVisible(i < stars);
        // Centres the row of visible stars: four stand at -1.5, -0.5, 0.5 and 1.5 star widths from
        // the middle of the cell.
        star->setX(cell.width() / 2 + star->width() * (i - (stars - 1) / 2.0f));
    }
    // The handler keeps its own copy of the entry, because pick changes the vector that the entry
    // came from.
    cell.onTap([this, soul](Widget&) {
        soul.count >= SoulBag::SoulsPerFusion ? pick(soul.id) : routes::showToast(lang::text(text_id::TooFewSouls));
    });
}

void fuseLayer::refreshGrid() {
    _grid->refreshView(_souls.entries().size());
    _bagPanel->get(tag::NoSouls).setVisible(_souls.entries().empty());
}

void fuseLayer::showPanel(Widget& wanted) {
    for (Widget* panel : {_bagPanel, _rulePanel}) {
        // A slide still under way would go on moving its panel after the reset below.
        panel->stopAllActions();
        panel->setPosition(OffScreen);
        panel->setVisible(panel == &wanted);
    }
    wanted.runAction(act::moveTo(0.2f, {0, 0}));
}

void fuseLayer::selectPayType(int option) {
    _option = option;
    _main->get(tag::FirstCheck).setVisible(option == 0);
    _main->get(tag::SecondCheck).setVisible(option == 1);
}

void fuseLayer::showFreeCount() { _main->get<Text>(tag::FreeCount).setText(formatText(_freeFormat, _freeCount)); }

void fuseLayer::emptySockets() {
    for (int i = 0; i < Sockets; ++i) {
        // The delayed bursts hold pointers to the icons, so they are stopped before the icons are
        // removed.
        socket(i).stopAllActions();
        socket(i).removeChildByTag(tag::SocketIcon);
    }
}

void fuseLayer::pick(int soulId) {
    // The souls in the sockets are spent by then, and must not go back into the bag.
    if (_busy) return;
    // The souls picked earlier return before new ones are taken. Picking the same soul again
    // leaves the bag as it was: 8 copies become 14, then 8.
    if (_picked != NoSoul) _souls.JoinSoulPack(_picked, SoulBag::SoulsPerFusion);
    _picked = soulId;
    _souls.take(soulId);
    refreshGrid();
    ShowEffectToFuse();
}

void fuseLayer::ShowEffectToFuse() {
    emptySockets();
    const bool hasOptions = SoulBag::starOf(_picked) == StarWithOptions;
    _main->get(tag::FreePanel).setVisible(!hasOptions);
    _main->get(tag::FirstOption).setVisible(hasOptions);
    _main->get(tag::SecondOption).setVisible(hasOptions);

    // Each socket gets a different turn, so the bursts come one by one in random order: turn 0
    // after 0.15 seconds, turn 5 after 0.9. An icon stays hidden until its burst is over.
    std::array<int, Sockets> turns{0, 1, 2, 3, 4, 5};
    std::ranges::shuffle(turns, std::random_device{});
    for (int i = 0; i < Sockets; ++i) {
        Node& holder = socket(i);
        ImageView* icon = holder.addChild(ImageView::create(items::soul(_picked).icon), {}, tag::SocketIcon);
        icon->setSize(holder.size() * 0.9f);
        icon->setPosition(holder.size().centre());
        icon->setVisible(false);
        const auto burst = [&holder, icon] {
            const float seconds =
                effectsMgr::addParticle(&holder, "particle/baoxiangbaozha1.plist", icon->position())->duration();
            icon->runAction(act::sequence({act::delay(seconds), act::show()}));
        };
        holder.runAction(act::sequence({act::delay(SocketInterval * (turns[i] + 1)), act::call(burst)}));
    }
}

void fuseLayer::fuse() {
    if (_busy) return;
    // A five-star soul is sent with the selected option, whatever the free count. Others go at
    // once while free fusions remain; after that the player has to confirm.
    if (SoulBag::starOf(_picked) == StarWithOptions) return send(_option);
    if (_freeCount > 0) return send(NoOption);
    MessageBoxTest::ask(this, lang::text(text_id::NoFreeFusions), [this] { send(NoOption); });
}

void fuseLayer::send(int option) {
    // Set before the reply arrives, so that a second tap cannot send the same souls again.
    _busy = true;
    request(Command::Fuse, int32_t{_picked}, static_cast<int8_t>(option));
}

void fuseLayer::FuseShowEffectMix(int result) {
    for (int i = 0; i < Sockets; ++i) {
        const Node* icon = socket(i).child(tag::SocketIcon);
        if (!icon) return finish(result);
        effectsMgr::addParticle(&socket(i), "particle/lhl_faguang.plist", icon->position())->setDuration(GlowTime);
    }
    const auto playAtCentre = [this](const char* file) {
        return effectsMgr::addParticle(this, file, toLocal(_main->get(tag::Fuse).worldPosition()))->duration();
    };
    const auto spread = [=, this] {
        after(playAtCentre("particle/lhl_kuosan.plist") + 0.2f, [=, this] { finish(result); });
    };
    // The chain is half a second of glow, then two effects together at the Fuse button. When the
    // second of these has run its duration, spread plays the last one, and finish follows 0.2
    // seconds after that.
    after(GlowTime, [=, this] {
        playAtCentre("particle/lhl_shouhui1.plist");
        after(playAtCentre("particle/lhl_xingxing.plist"), spread);
    });
}

void fuseLayer::finish(int result) {
    // Without this the next pick would put the six spent souls back into the bag. The new soul is
    // added by hand because the reply to a fusion carries no list of souls.
    _picked = NoSoul;
    _busy = false;
    _souls.JoinSoulPack(result, 1);
    refreshGrid();
    emptySockets();
    const Item soul = items::soul(result);
    items::dress(_resultDialog->get<ImageView>(tag::ResultIcon), soul);
    _resultDialog->get<Text>(tag::ResultText).setText(formatText(_resultFormat, soul.name));
    _resultDialog->setVisible(true);
}
