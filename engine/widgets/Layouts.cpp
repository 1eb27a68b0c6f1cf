/*
 * Builds widget trees from JSON layouts and plays the animations that the same files hold. A file
 * is parsed once, by read(), into a cache entry that load(), loadAhead() and keepPictures() share.
 * load() makes a new tree each time through the recursive readWidget() and notes its root in the
 * entry. playAnimation() and stopAnimation() work on that last root, so they need a load() first
 * and a tree that is still alive.
 */
#include "engine/widgets/Layouts.h"

#include "engine/actions/Actions.h"
#include "engine/base/Events.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/render/Picture.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextField.h"

namespace eng::layouts {
namespace {

// What the numbers of a layout can mean, with room to spare over the game's own layouts: fonts of 13 to 34 points,
// outlines of 1 or 2, scales of 0.43 to 1.4, widgets up to 12,000 points long, animations of 1.6 s.
constexpr Range FontSizes{1, TextBlock::LargestSize}, Outlines{0, TextBlock::LargestOutline}, Scales{-100, 100},
    Lengths{0, 100'000}, Opacities{0, 255}, Percents{0, 100}, Shares{0, 1}, Seconds{0, 3600};

// What is kept of a file between calls. The references to widgets and actions are weak, so the
// cache does not keep a closed screen alive.
struct Loaded {
    Json source;
    std::vector<std::string> textureFiles;
    Weak<Widget> lastRoot;
    std::map<std::string, Weak<Action>> playing;
};

// The map is made on the heap and never deleted, so no destructor of it runs at exit; its contents
// go at ShutDownEvent instead. References to entries stay valid while other files are added.
std::map<std::string, Loaded>& cache() {
    static auto* entries = new std::map<std::string, Loaded>;
    static const Subscription release = events().listen(ShutDownEvent, [](const Event&) { entries->clear(); });
    return *entries;
}

Size readSize(const Json& json) {
    const Vec2 size = json.asVec2In(Lengths, {0, 0});
    return {size.x, size.y};
}

TextStyle readTextStyle(const Json& json) {
    return {.size = json["font"].asFloatIn(FontSizes, 20),
            .bold = json["bold"].asBool(true),
            .outline = json["outline"].asFloatIn(Outlines, 0),
            .outlineColor = json["outlineColor"].asColor(Color::Black),
            .align = json["align"].asVec2(anchor::Middle)};
}

// A button's or a field's colour is that of its words, not a tint of its picture.
TextStyle readColouredTextStyle(const Json& json) {
    TextStyle style = readTextStyle(json);
    style.color = json["textColor"].asColor();
    return style;
}

// Reads what all picture widgets share. T is the widget to make, so that the caller can go on to
// set what only that type has.
template <class T>
Ref<T> readImage(const Json& json) {
    const Ref<T> view = make<T>();
    view->setPicture(json["image"].asString());
    view->setStretches(json["stretch"].asBool());
    view->setFlippedX(json["flipX"].asBool());
    view->setFlippedY(json["flipY"].asBool());
    if (json["additive"].asBool()) view->setBlend(Blend::Additive);
    return view;
}

template <class T>
Ref<T> readPanel(const Json& json) {
    const Ref<T> panel = make<T>();
    panel->setBackground(json["image"].asString());
    panel->setBackgroundColor(json["fill"].asColor(Color::Clear));
    // Without the key the panel keeps the clipping that its own type starts with.
    if (json["clip"]) panel->setClipping(json["clip"].asBool());
    return panel;
}

template <class T>
Ref<T> readScrolling(const Json& json) {
    const Ref<T> view = readPanel<T>(json);
    // Any other word, or none, leaves the direction that the view starts with.
    const std::string direction = json["direction"].asString();
    if (direction == "horizontal") view->setDirection(ScrollDirection::Horizontal);
    if (direction == "both") view->setDirection(ScrollDirection::Both);
    view->setBounces(json["bounce"].asBool(true));
    view->setSize(readSize(json["size"]));
    view->setInnerSize(readSize(json["inner"]));
    return view;
}

Ref<Widget> readList(const Json& json) {
    const auto list = readScrolling<ListView>(json);
    list->setItemMargin(json["gap"].asFloatIn(Lengths, 0));
    list->setItemAlignment(json["itemAlign"].asFloatIn(Shares, 0.5f));
    return list;
}

Ref<Widget> readButton(const Json& json) {
    const auto button = readImage<Button>(json);
    button->setPressedPicture(json["pressed"].asString());
    button->setDisabledPicture(json["disabled"].asString());
    button->setTitle(json["text"].asString());
    button->setTitleStyle(readColouredTextStyle(json));
    if (json["focusColor"]) button->setFocusedTitleColor(json["focusColor"].asColor());
    return button;
}

Ref<Widget> readCheckBox(const Json& json) {
    const auto box = readImage<CheckBox>(json);
    box->setMark(json["mark"].asString());
    box->setChecked(json["checked"].asBool());
    return box;
}

Ref<Widget> readBar(const Json& json) {
    const auto bar = readImage<LoadingBar>(json);
    bar->setTrack(json["track"].asString());
    bar->setPercent(json["percent"].asFloatIn(Percents, 100));
    bar->setFillsFromRight(json["fromRight"].asBool());
    return bar;
}

Ref<Widget> readField(const Json& json) {
    const auto field = readImage<TextField>(json);
    const std::string mode = json["mode"].asString();
    if (mode == "password") field->setMode(TextField::Mode::Password);
    if (mode == "number") field->setMode(TextField::Mode::Number);
    field->setPlaceholder(json["text"].asString());
    field->setMaxLength(json["maxLength"].asIntIn(Lengths, 0));
    field->setStyle(readColouredTextStyle(json));
    return field;
}

Ref<Widget> readText(const Json& json) {
    const auto text = Text::create(json["text"].asString());
    text->setStyle(readTextStyle(json));
    return text;
}

Ref<Widget> readAtlasText(const Json& json) {
    // Only the first byte of "first" counts, and an empty string gives the terminating zero.
    return AtlasText::create(json["text"].asString(), json["image"].asString(), readSize(json["cell"]),
                             json["first"].asString("0").c_str()[0]);
}

// Makes a widget by its type, then sets what all types share, then does the same for its children,
// to any depth.
Ref<Widget> readWidget(const Json& json) {
    static const std::map<std::string, std::function<Ref<Widget>(const Json&)>> readers = {
        {"ImageView", readImage<ImageView>},
        {"Button", readButton},
        {"CheckBox", readCheckBox},
        {"LoadingBar", readBar},
        {"TextField", readField},
        {"Label", readText},
        {"LabelAtlas", readAtlasText},
        {"ScrollView", readScrolling<ScrollView>},
        {"ListView", readList},
        {"PageView", readScrolling<PageView>},
    };
    const auto reader = readers.find(json["type"].asString());
    // A missing or unknown type gives a plain Panel, so the children below it are still built.
    const Ref<Widget> widget = reader != readers.end() ? reader->second(json) : Ref<Widget>(readPanel<Panel>(json));

    widget->setTag(json["tag"].asInt(Node::NoTag));
    widget->setName(json["name"].asString());
    // Comes after the picture was set and only if the key is there: an image would otherwise lose
    // its picture's size, as setSize() makes a size final.
    if (json["size"]) widget->setSize(readSize(json["size"]));
    widget->setPosition(json["at"].asVec2());
    // The widget's own anchor is the default here, as its own touch setting is below, because
    // types differ in them: a button takes touches from the start.
    widget->setAnchor(json["anchor"].asVec2(widget->anchor()));
    widget->setScale(json["scale"].asVec2In(Scales, {1, 1}));
    widget->setRotation(json["rotation"].asFloat());
    widget->setZOrder(json["z"].asInt());
    widget->setColor(json["color"].asColor());
    widget->setOpacity(json["opacity"].asIntIn(Opacities, 255));
    widget->setVisible(json["visible"].asBool(true));
    widget->setTouchEnabled(json["touch"].asBool(widget->isTouchEnabled()));

    // A ListView takes its children as items, and is refreshed once after the last of them rather
    // than after each.
    auto* list = dynamic_cast<ListView*>(widget.get());
    for (const Json& child : json["children"].items()) {
        list ? list->pushItem(readWidget(child)) : widget->addChild(readWidget(child));
    }
    if (list) list->refresh();
    return widget;
}

// Takes a widget from each key's values to the next key's.
Ref<Action> readTrack(Node& node, const Json& keys) {
    std::vector<Ref<Action>> steps;
    float time = 0;
    Json previous;
    for (const Json& key : keys.items()) {
        // The first key has nothing before it and so blends from itself, which holds its values
        // until its time is reached.
        const Json from = previous ? previous : key;
        // The keys are captured by value, as the loop's variables are gone when the tween runs.
        // The node is held weakly, so an action that outlives it does nothing.
        const auto apply = [from, key, target = Weak<Node>(&node)](float t) {
            if (!target) return;
            const auto blend = [&](const char* name) {
                // Where the previous key lacks the property, the blend starts from this key's own
                // value, so it is set at once instead of moving.
                return glm::mix(from[name].asVec2(key[name].asVec2()), key[name].asVec2(), t);
            };
            if (key["at"]) target->setPosition(blend("at"));
            if (key["scale"]) target->setScale(blend("scale"));
            // Single numbers take the same path as pairs, and only x is used of the result.
            if (key["rotation"]) target->setRotation(blend("rotation").x);
            if (key["opacity"]) target->setOpacity(static_cast<int>(blend("opacity").x));
        };
        // Times in the file count from the start of the track, but a tween needs its own length:
        // keys at 0, 0.5 and 2 give tweens of 0, 0.5 and 1.5 seconds. A key without a time takes
        // that of the one before and is applied in a step of no length.
        const float at = key["t"].asFloatIn(Seconds, time);
        steps.emplace_back(act::eased(Ease::InOut, act::tween(at - time, apply)));
        time = at;
        previous = key;
    }
    return act::sequence(std::move(steps));
}

// The texture files of every picture that a layout names, for decoding them together before its widgets ask.
void gatherTextures(const Json& json, std::vector<std::string>& files) {
    static constexpr const char* PictureKeys[] = {"image", "pressed", "disabled", "mark", "track"};
    for (const auto& [key, value] : json.members()) {
        // The key decides whether a string is a picture, so a label's words are not taken for one.
        // Names without a picture are passed over, and a texture used twice is listed twice.
        if (value.isString() && std::ranges::find(PictureKeys, key) != std::end(PictureKeys)) {
            if (const std::string name = value.asString(); !name.empty() && pictures::exists(name))
                files.push_back(pictures::textureFile(name));
        } else if (value.isObject() || value.isArray()) {
            gatherTextures(value, files);
        }
    }
    for (const Json& item : json.items()) gatherTextures(item, files);
}

// Finds only layouts whose last tree is alive, so callers may use lastRoot unchecked. The file may
// be given without its folders: "menu.json" finds "ui/menu.json" but not "ui/submenu.json". If
// several fit, the first by name is taken.
Loaded* findLoaded(const std::string& file) {
    for (auto& [name, loaded] : cache()) {
        if (loaded.lastRoot && (name == file || name.ends_with("/" + file))) return &loaded;
    }
    return nullptr;
}

Loaded& read(const std::string& file) {
    // Adds an entry only if there is none, so the file is loaded and searched for pictures on the
    // first call alone. What the load gave is kept until shutdown, even if it is not a layout.
    const auto [entry, isNew] = cache().try_emplace(file);
    Loaded& loaded = entry->second;
    if (isNew) {
        loaded.source = Json::load(file);
        gatherTextures(loaded.source, loaded.textureFiles);
    }
    return loaded;
}

}  // namespace

Ref<Widget> load(const std::string& file) {
    Loaded& loaded = read(file);
    // The report does not end the loading: the caller still gets a widget, a Panel for want of a
    // type.
    if (!loaded.source["type"]) reportMissing(file, "not a layout");
    textures::prefetch(loaded.textureFiles);
    const Ref<Widget> root = readWidget(loaded.source);
    root->setName(file);
    // From here on animations of this file play on the new tree, even if an older one is still
    // shown. The notes on running actions are dropped with it, since those belong to the older
    // root.
    loaded.lastRoot = root;
    loaded.playing.clear();
    return root;
}

// Also parses the layout, so a later load() finds both the source and the list of textures ready.
void loadAhead(const std::string& file) {
    for (const std::string& texture : read(file).textureFiles) textures::loadAhead(texture);
}

void keepPictures(const std::string& file) {
    for (const std::string& texture : read(file).textureFiles) textures::keep(texture);
}

void playAnimation(const std::string& file, const std::string& name, std::function<void()> done) {
    Loaded* loaded = findLoaded(file);
    const Json animation = loaded ? loaded->source["animations"][name.c_str()] : Json();
    if (!animation) {
        reportMissing(name + " in " + file);
        // A caller that waits for the end goes on even when there is nothing to play.
        if (done) done();
        return;
    }
    // Playing an animation again starts it over, instead of running it twice at once on the same
    // widgets.
    stopAnimation(file, name);
    std::vector<Ref<Action>> tracks;
    for (const Json& track : animation["tracks"].items()) {
        // The tracks name their widgets by tag, looked up from the root; all of them run side by
        // side.
        tracks.push_back(readTrack(loaded->lastRoot->get(track["tag"].asInt()), track["keys"]));
    }
    // The callback is part of the round, after the longest track, so a looping animation calls it
    // at the end of each round.
    const Ref<Action> round = act::sequence({act::together(std::move(tracks)), act::call(std::move(done))});
    // The action runs on the root, whichever widgets its tracks move, and is noted under its name
    // for stopAnimation() to find.
    loaded->playing[name] = loaded->lastRoot->runAction(animation["loop"].asBool() ? act::forever(round) : round);
}

void stopAnimation(const std::string& file, const std::string& name) {
    // Without a live tree there is nothing to stop, and the call does nothing.
    if (Loaded* loaded = findLoaded(file)) loaded->lastRoot->stopAction(loaded->playing[name]);
}

}  // namespace eng::layouts
