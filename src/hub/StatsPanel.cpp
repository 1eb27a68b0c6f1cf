/*
 * Puts a copy of a carousel heroine on a layer, moves it to the front and unfolds a board with her
 * five attributes. open clears the layer, notes where the carousel item stands and how large it
 * is, and starts both animations. A tap after they end runs close, which folds everything back and
 * finishes with dismiss. As dismiss empties the whole layer, nothing else can be kept there.
 */
#include "hub/StatsPanel.h"

#include "core/AudioMgr.h"
#include "data/ConstantsLoader.h"
#include "data/Text.h"
#include "data/sheets/CardRows.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Layouts.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "ui/cast/Cast.h"
#include "ui/widgets/ScrollBar.h"

using namespace eng;

namespace text_id {
enum { Attack = 90, Defence = 91, Resistance = 92, Health = 93, Speed = 94 };
}

namespace {

namespace tag {
enum { Figure = 7, Icon = 186, Name = 234, Value = 235 };
}

// The figure stops here, and the board grows out of the same point and folds back into it.
constexpr Vec2 Forward{270, 120};
constexpr Vec2 BoardPlace{550, 240};
constexpr float MoveSeconds = 0.2f;
constexpr float PauseSeconds = 0.3f;
constexpr int ShadeOpacity = 100;

Ref<Node> makeBoard(const CardAttributes& attributes) {
    const struct {
        const char* icon;
        int name;
        int value;
    } lines[] = {
        {"ui_zjm130.png", text_id::Attack, attributes.attack},
        {"ui_zjm131.png", text_id::Defence, attributes.defence},
        {"ui_zjm132.png", text_id::Resistance, attributes.resistance},
        {"ui_zjm133.png", text_id::Health, attributes.health},
        {"ui_zjm134.png", text_id::Speed, attributes.speed},
    };
    const Ref<ImageView> board = ImageView::create("ui_zjm135.png");
    ListView* list = board->addChild(ListView::create({board->width(), board->height() - 40}));
    list->setPosition({-20, 20});
    for (const auto& line : lines) {
        Widget* row = list->pushItem(layouts::load("scenes/quorvel_main/quorvel_main_2.ExportJson"));
        row->get<ImageView>(tag::Icon).setPicture(line.icon);
        row->get<Text>(tag::Name).setText(lang::text(line.name));
        row->get<Text>(tag::Value).setNumber(line.value);
    }
    board->addChild(ScrollBar::create(list, BarDirection::Right, list->itemCount()));
    return board;
}

}  // namespace

void StatsPanel::open(const game_data_quorvel& card, const CircleItemNode& item) {
    dismiss();
    _layer.setBackgroundOpacity(ShadeOpacity);
    const dic_data_soldier* row = ConstantsLoader::soldierConf(card.id);
    // A voice of "1.0" is treated as no voice.
    if (row && row->voice != "1.0") AudioMgr::getInstance()->play(row->voice, AudioType::Effect);

    // The item's centre goes through world coordinates because positions on the layer are relative
    // to the layer.
    _home = _layer.toLocal(item.toWorld(item.getContentSize().centre()));
    _homeScale = item.scaleX();
    _figure = _layer.addChild(cast::showcase(card.id, card.rank, cast::Pose::Standing), 10, tag::Figure);
    _figure->setPosition(_home);
    _figure->setScale(_homeScale);
    // She starts transparent at the place and size of the carousel item, so she seems to step out
    // of it.
    _figure->setOpacity(0);
    _figure->runAction(
        act::together({act::moveTo(MoveSeconds, Forward), act::scaleTo(MoveSeconds, 1.8f), act::fadeIn(MoveSeconds)}));

    _board = _layer.addChild(makeBoard(card.attributes), 20);
    _board->setPosition(Forward);
    _board->setScale(0);
    // The figure arrives after 0.2 s and the board starts at 0.3 s, so the opening takes 0.5 s in
    // all.
    _board->runAction(act::sequence({act::delay(PauseSeconds), act::together({act::moveTo(MoveSeconds, BoardPlace),
                                                                              act::scaleTo(MoveSeconds, 1)})}));

    _listener = _layer.addTouchListener({.ended = [this](const Touch&) {
        // Taps are ignored while either node still has an action, and a waiting delay counts as
        // one. That also keeps a second tap from starting close again while it runs.
        if (_figure->runningActionCount() + _board->runningActionCount() == 0) close();
    }});
}

void StatsPanel::close() {
    _board->runAction(act::together({act::moveTo(MoveSeconds, Forward), act::scaleTo(MoveSeconds, 0)}));
    // She waits until the board has folded away. With a home scale of 1 she shrinks from 1.8 to
    // 0.7 while fading. dismiss must come last, since it removes the nodes being animated.
    _figure->runAction(act::sequence({act::delay(PauseSeconds),
                                      act::together({act::moveTo(MoveSeconds, _home), act::fadeOut(MoveSeconds),
                                                     act::scaleTo(MoveSeconds, 0.7f * _homeScale)}),
                                      act::call([this] { dismiss(); })}));
}

void StatsPanel::dismiss() {
    _layer.removeAllChildren();
    _layer.removeTouchListener(_listener);
    _layer.setBackgroundOpacity(0);
    // Both nodes have just left the layer, so the pointers must not outlive them.
    _figure = _board = nullptr;
}
