/*
 * Builds one screen that shows many of the engine's features side by side. init() loads the stage
 * and the layout first, because the setUp methods find their nodes by the numbers in `tag`, and
 * then lets a Lua script work on the layout. Several callbacks report through say(), which
 * overwrites a single status text, so only the latest event shows.
 */
#include "tools/showcase/Showcase.h"

#include <lua.hpp>

#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "engine/armature/Armature.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/RenderTexture.h"
#include "engine/script/ScriptEngine.h"
#include "engine/services/Audio.h"
#include "engine/stage/Stage.h"
#include "engine/tilemap/TileMap.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Layouts.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/MessageBox.h"
#include "engine/widgets/RichText.h"
#include "engine/widgets/TextField.h"

using namespace eng;

namespace {

// Names the layout both when it is loaded and when its animation is played, so the two calls must
// share it.
constexpr const char* Layout = "showcase/showcase.ExportJson";
constexpr Color Gold = Color::rgb(0xf2c462);

namespace tag {
// Apart from World, which setUpMap() assigns, these must match the tags in the loaded stage and
// layout.
enum {
    Name = 1,
    Ticked = 4,
    Attack = 6,
    Drop = 7,
    Status = 8,
    Controls = 9,
    List = 10,
    Row = 11,
    RowName = 12,
    Pages = 13,
    Rules = 14,
    Effects = 20,
    Map = 21,
    World = 22,
    Fighter = 31,
};
}

// Sways the grid like a flag.
class Wave : public GridAction {
public:
    // The grid is one cell high, so points 0 and 1 of a column are its lower and upper edge, which
    // distort() moves together.
    Wave() : GridAction(2, 48, 1) {}

private:
    void distort(GridNode& grid, float progress) override {
        // Runs up to and including columns(), as n cells have n + 1 lines of points.
        for (int column = 0; column <= grid.columns(); ++column) {
            // Columns are 60 degrees apart, so six make a full wave: at progress 0, column 0 lifts
            // by 0 and column 1 by about 3.5. Progress 1 adds a whole turn, which lets the action
            // repeat without a jump.
            const float lift = 4 * std::sin(glm::radians(360 * progress + 60.0f * static_cast<float>(column)));
            grid.point(column, 0).y = lift;
            grid.point(column, 1).y = grid.height() + lift;
        }
    }
};

}  // namespace

bool Showcase::init() {
    addChild(stage::load("showcase/stage.json"));
    Widget* root = addChild(layouts::load(Layout));
    layouts::playAnimation(Layout, "Twinkle");
    setUpControls();
    setUpViews();
    setUpStage();
    setUpEffects();
    setUpMap();

    if (scriptEngine().runFile("showcase/fill.lua")) {
        // The function goes on the Lua stack first and its one argument after it, the order that
        // call(1, 0) needs.
        lua_getglobal(scriptEngine().state(), "fill");
        scriptEngine().pushObject(root);
        // A failed call leaves a value on the stack, and the pop keeps the stack level.
        if (!scriptEngine().call(1, 0)) lua_pop(scriptEngine().state(), 1);
    }
    _backKey = director().onBackKey([] { showMessageBox("The back key was pressed.", "Message box"); });
    return true;
}

void Showcase::say(const std::string& text) { get<Text>(tag::Status).setText(text); }

void Showcase::setUpControls() {
    get<TextField>(tag::Name).onEdit([this](TextField& field) { say("Hello, " + field.text() + "!"); });
    get<CheckBox>(tag::Ticked).onTap([this](Widget&) {
        // Runs only on a tap, so until then the button keeps the state that the layout gave it.
        get<Button>(tag::Drop).setEnabled(get<CheckBox>(tag::Ticked).isChecked());
    });
    get<Button>(tag::Drop).onTap([this](Widget&) { dropCoin(); });
    get(tag::Controls)
        .addChild(createMenuItem("Menu item", [] { showMessageBox("A menu item was tapped.", "Message box"); }))
        ->setPosition({130, 30});
}

void Showcase::setUpViews() {
    auto& list = get<ListView>(tag::List);
    // Adds 29 clones, counting the layout's own row as the first. This comes before the loop
    // below, which names the rows by their place.
    for (int i = 2; i <= 30; ++i) list.pushItem(get<Widget>(tag::Row).clone());
    for (Widget* row : list.items()) {
        const std::string name = fmt::format("Row {}", list.indexOf(row) + 1);
        // All clones carry the same tags, so the text is looked up inside its row and not from the
        // screen.
        row->get<Text>(tag::RowName).setText(name);
        row->onTap([this, name](Widget&) { say(name + " was tapped."); });
    }
    // Pages count from 0 and are shown from 1.
    get<PageView>(tag::Pages).onPageTurn([this](int page) { say(fmt::format("Page {}.", page + 1)); });

    // Takes its holder's size, which sets the width at which the lines wrap.
    RichText* rules = get(tag::Rules).addChild(RichText::create(get(tag::Rules).size()));
    rules->addText("Rich text mixes ", {.size = 16, .bold = false});
    rules->addText("colours", {.size = 20, .color = Gold});
    rules->addText(", pictures ", {.size = 16, .bold = false});
    rules->addImage("ui_zjm123.png");
    rules->addText(" and 中文字符 in lines that wrap.", {.size = 16, .bold = false});
}

void Showcase::setUpStage() {
    Armature* fighter = stage::nodeByTag(tag::Fighter)->render<Armature>("armature");
    fighter->setFrameCallback([this](const std::string& event) { say("Frame event: " + event); });
    fighter->setMovementCallback([fighter](MovementEvent event, const std::string&) {
        // Any movement that completes is followed by "dai", so an attack returns to it without the
        // button's help.
        if (event == MovementEvent::Complete) fighter->play("dai");
    });
    get<Button>(tag::Attack).onTap([fighter](Widget&) {
        fighter->play("att");
        audio::playEffect("se/tap.ogg");
    });

    GridNode* flag = addChild(GridNode::create());
    Text* words = flag->addChild(Text::create("Drawn through a grid", 26));
    words->setColor(Gold);
    words->setOutline(Color::Black, 2);
    words->setPosition({480, 480});
    // The action runs on the grid, not on the text: distort() moves grid points, and the text is
    // bent because it is the grid's child.
    flag->runAction(act::forever(make<Wave>()));
}

void Showcase::setUpEffects() {
    Node& shelf = get(tag::Effects);
    int column = 0;
    // Each call moves on by one column: the first node stands at x = 48, the second at 124.
    const auto show = [&](Node* node) { shelf.addChild(node)->setPosition({48 + 76 * column++, 62}); };
    // Gives a new sprite on each call, since a node can have only one parent.
    const auto head = [] {
        const Ref<Sprite> sprite = Sprite::create("head_x001.png");
        sprite->setScale(0.64f);
        return sprite;
    };

    const Ref<DrawNode> circle = DrawNode::create();
    circle->addCircle({0, 0}, 30, Color::White);
    // Two clips are nested: the circle keeps what lies inside it, and the inverted star cuts its
    // own shape out of the head.
    const Ref<ClippingNode> round = ClippingNode::create(circle);
    const Ref<ClippingNode> holed = round->addChild(ClippingNode::create(Sprite::create("kit_star.png")));
    holed->setInverted(true);
    // Pixels of the star with less alpha do not count as part of the stencil. Without this the
    // star's whole rectangle would be cut out.
    holed->setAlphaThreshold(0.5f);
    holed->addChild(head());
    show(round);

    const Ref<Sprite> grey = head();
    grey->setProgram(programs::get(programs::Grey));
    show(grey);

    const Ref<Sprite> shaded = head();
    shaded->setProgram(Program::load("", "showcase/sepia.fsh"));
    show(shaded);

    const Ref<Sprite> moving = head();
    const Ref<Action> there =
        act::together({act::skewBy(0.8f, {15, 0}), act::rotateBy(0.8f, -12), act::scaleBy(0.8f, 0.7f)});
    // The reverse undoes the skew, turn and scaling, so each round ends where it began and the
    // loop does not drift.
    moving->runAction(act::forever(act::sequence({there, there->reverse()})));
    show(moving);

    show(ParticleSystem::create("particle/zjm_changzhu1.plist"));
}

void Showcase::setUpMap() {
    TileMap* map = get(tag::Map).addChild(TileMap::create("showcase/map.tmx"));
    map->layer("map")->tileAt(4, 1)->setColor(Gold);
    for (const MapObject& object : map->objects("marks")) {
        map->addChild(Sprite::create("kit_star.png"), 1)->setPosition(object.rect.centre());
    }
    // Lies at order 2, above the stars at 1, and gets the tag by which dropCoin() finds it.
    PhysicsWorld* world = map->addChild(PhysicsWorld::create({0, -600}), 2, tag::World);
    const Size size = map->size();
    // The walls hang on an empty node, as they have no picture. The chain runs down the left side,
    // along the floor and up the right side, and leaves the top open.
    world->addBody(*world->addChild(Node::create()),
                   {shape::Chain{{{0, 999}, {0, 0}, {size.width, 0}, {size.width, 999}}}});
}

void Showcase::dropCoin() {
    auto* world = find<PhysicsWorld>(tag::World);
    Sprite* coin = world->addChild(Sprite::create("ui_zjm124.png"));
    // The remainder applies to the product and not to the sum, so x stays from 20 to 199: one body
    // gives 67, and four give 188 % 180 = 8, so 28.
    coin->setPosition({20 + 47 * world->bodyCount() % 180, 120});
    world->addBody(*coin, {.shape = shape::Circle{14}, .restitution = 1.2f});
    say("A coin falls.");
}
