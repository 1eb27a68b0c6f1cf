/*
 * Sends text commands to the driver of a launched game and checks the JSON answers as well as
 * their effect. SetUp puts a screen with known buttons and a text field in place of the game's
 * own, and waits until it shows. The buttons record their taps in one string, so its letters tell
 * which were pressed and in what order.
 */
#include <fstream>

#include "core/SceneMgr.h"
#include "engine/app/Director.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextField.h"
#include "tests/journeys/support/Journey.h"
#include "tools/drive/Commands.h"

namespace {

using testing::StartsWith;

constexpr const char* Ok = R"({"ok":true})";
// Only the start of a refusal; the message follows, so it is matched with StartsWith.
constexpr const char* Failed = R"({"ok":false,"error":")";

// Two buttons that share a tag, and a text field.
class Counter : public eng::ColorLayer {
public:
    // Inside this class Button means the tag 5, which is why the widget type is written
    // eng::Button.
    enum { Button = 5, Field = 6, Panel = 7 };

    Counter() : ColorLayer(eng::Color::rgb(0x204060)) {
        addButton(*addChild(eng::Node::create(), 0, Panel), "Left", {100, 100});
        // The byte FF is not valid UTF-8. The "tree" answer must show the replacement character in
        // its place, or it would not be valid JSON text.
        addButton(*this, "Right\xFF", {300, 100});
        auto* field = addChild(eng::make<eng::TextField>(), 0, Field);
        field->setSize({200, 40});
        field->setPosition({200, 300});
    }

    std::string pressed;

private:
    void addButton(eng::Node& parent, const std::string& title, eng::Vec2 position) {
        auto* button = parent.addChild(eng::make<eng::Button>(), 0, Button);
        button->setTitle(title);
        button->setSize({80, 40});
        button->setPosition(position);
        // The title is captured by copy, since the argument is gone by the time of a tap. Its
        // first letter, L or R, is what gets recorded.
        button->onTap([this, title](eng::Widget&) { pressed += title[0]; });
    }
};

struct DriverTest : Journey {
    void SetUp() override {
        useOwnAccountLogin();  // so that no platform comes to replace the scene
        launch();
        settle();
        screen = eng::make<Counter>();
        SceneMgr::getInstance()->replace(screen);
        waitFor("Counter");
    }
    std::string run(const std::string& line) { return drive::execute(driver(), line); }

    eng::Ref<Counter> screen;
};

TEST_F(DriverTest, TouchesGoThroughTheRealDispatch) {
    // "tap #5" presses Right although Left has the same tag, and "tap 100 100" presses Left. The
    // last three lines press Right but let go far outside it, which adds no letter.
    for (const char* line : {"tap #5", "tap 100 100", "down 300 100", "move 500 100", "up 500 100"}) {
        EXPECT_EQ(run(line), Ok) << line;
    }
    EXPECT_EQ(screen->pressed, "RL");

    // The layer lies above the buttons and takes the touch: the command still answers ok, but no
    // button hears it.
    screen->addChild(eng::Layer::create(), 10)->setTouchEnabled(true);
    EXPECT_EQ(run("tap #5"), Ok);
    EXPECT_EQ(screen->pressed, "RL");
}

TEST_F(DriverTest, RefusesWhatItCannotDo) {
    // "type hi" comes here with no field tapped before it; after "tap #6", in a later test, typing
    // succeeds.
    for (const char* line : {"", "dance", "step", "step -1", "step nan", "tap 1", "tap #9", "tap #x", "wait", "type hi",
                             "wait Nothing 1", "java payResult", "java nothing", "bench 0", "shot /absent/x.png"}) {
        EXPECT_THAT(run(line), StartsWith(Failed)) << line;
    }
}

TEST_F(DriverTest, TimeIsGameTimeAndStandsStillInTheBackground) {
    const int64_t start = eng::clock::seconds();
    // Due after 119.5 seconds: 119 are stepped, the 5 in the background must not count, and the
    // last 0.5 reaches it. If background time counted, the field would be there too early.
    screen->after(119.5f, [this] { screen->addChild(eng::make<eng::TextField>(), 0, 99); });
    EXPECT_EQ(run("step 119"), Ok);
    EXPECT_NEAR(eng::clock::seconds() - start, 119, 1);
    for (const char* line : {"background", "step 5", "foreground"}) EXPECT_EQ(run(line), Ok);
    EXPECT_FALSE(screen->child(99));
    run("step 0.5");
    EXPECT_TRUE(screen->child(99));
}

TEST_F(DriverTest, DescribesTheScreenAndTheRun) {
    run("tap #6");
    // The first space ends the command's name; the second belongs to the text and must be kept.
    EXPECT_EQ(run("type  two words"), Ok);
    EXPECT_EQ(textOf(Counter::Field), " two words");
    // The rectangle is given by its corner: a button of 80 by 40 around (300, 100) begins at (260,
    // 80).
    EXPECT_THAT(run("tree"), testing::HasSubstr(R"({"class":"Button","tag":5,"name":"","text":"Right�","image":"",)"
                                                R"("touchable":true,"rect":[260.0,80.0,80.0,40.0]})"));

    player().coins = 12;
    EXPECT_EQ(eng::Json::parse(run("player"))["coins"].asInt(), 12);
    EXPECT_EQ(run("java setLoginUrl http://127.0.0.1:1 store"), Ok);
    EXPECT_EQ(player().channel, "store");

    const auto stats = eng::Json::parse(run("stats"));
    EXPECT_GT(stats["drawCalls"].asInt(), 0);
    EXPECT_EQ(stats["java"].at(0).at(0).asString(), "getResourcePath");
    EXPECT_GT(eng::Json::parse(run("bench 3"))["p99Ms"].asFloat(), 0);

    // The space in the file name checks that the path is the whole rest of the line.
    EXPECT_EQ(run("shot " + (dataDir.path() / "a shot.png").string()), Ok);
    eng::files::setSearchPaths({dataDir.path()});
    // This pixel is clear of the buttons and the field, so it shows the layer's own colour.
    EXPECT_EQ(eng::Bitmap::load("a shot.png").value().at(900, 10), eng::Color::rgb(0x204060));
}

TEST_F(DriverTest, JourneysFindTheirTargetsByTagTextAndPlace) {
    // The four taps each find their button another way: by tag alone (R), by tag inside the panel
    // (L), by number (R) and by text (L).
    tap(Counter::Button);
    tap(Counter::Button, Counter::Panel);
    tapNth(1, Counter::Button, "Counter");
    tapText("Left");
    EXPECT_EQ(screen->pressed, "RLRL");

    type(Counter::Field, "first");
    // Typing again replaces the text and does not add to it.
    type(Counter::Field, "second");
    EXPECT_EQ(textOf(Counter::Field), "second");
    EXPECT_TRUE(sees("Lef", Counter::Panel));
    EXPECT_FALSE(sees("second", Counter::Panel));
}

}  // namespace
