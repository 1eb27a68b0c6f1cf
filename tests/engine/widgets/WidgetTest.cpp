/*
 * Plays taps, drags and typed text into widgets and checks callbacks, layout and drawn pixels,
 * then does the same for layouts read from JSON and filled by a Lua script. Widgets are placed by
 * their bottom left corner, so the coordinates of a touch can be read straight off the rectangles.
 * The list tests share one list of fifty rows whose callbacks note the row tapped, which shows
 * both how far it has scrolled and which touches got through.
 */
#include <lua.hpp>

#include "engine/script/ScriptEngine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Layouts.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/MessageBox.h"
#include "engine/widgets/RichText.h"
#include "engine/widgets/TextField.h"
#include "tests/engine/EngineTest.h"

namespace eng {
namespace {

using testing::ElementsAre;
using enum TouchPhase;

class Widgets : public EngineTest {
protected:
    template <class T>
    T* place(Node& parent, const Rect& rect) {
        T* widget = parent.addChild(make<T>());
        // Makes the position mean the rectangle's own corner; with any other anchor the widget
        // would not cover the rectangle.
        widget->setAnchor(anchor::BottomLeft);
        widget->setSize(rect.size());
        widget->setPosition(rect.origin());
        return widget;
    }
    // Shows four of its fifty rows, each of which notes its taps.
    ListView* placeList() {
        // The view spans y from 100 to 300 and a row is 50 high, so at first row 0 lies at 250 to
        // 300 and row 3 at 100 to 150.
        auto* list = place<ListView>(scene(), {100, 100, 200, 200});
        for (int i = 0; i < 50; ++i) {
            list->pushItem(Panel::create({200, 50}))->onTap([this, i](Widget&) { tapped.push_back(i); });
        }
        step();
        return list;
    }

    std::vector<int> tapped;
};

TEST_F(Widgets, AButtonReportsEveryPhaseAndCancelsWhenLeft) {
    std::vector<TouchPhase> phases;
    int hooks = 0;
    director().hooks().button = [&](int) { ++hooks; };
    auto* button = place<Button>(scene(), {100, 100, 100, 50});
    button->setTouchCallback([&](Widget&, TouchPhase phase) { phases.push_back(phase); });

    tap({150, 120});
    // Leaving the button while pressed ends in Cancelled instead of Ended, so no click is
    // reported. The tap beside it and the one while it is disabled add nothing.
    drag({150, 120}, {400, 120}, 1);
    tap({50, 50});
    button->setEnabled(false);
    tap({150, 120});
    EXPECT_THAT(phases, ElementsAre(Began, Ended, Began, Moved, Cancelled));
    EXPECT_EQ(hooks, 2);
}

TEST_F(Widgets, DraggingARowScrollsItsListInsteadOfTappingIt) {
    ListView* list = placeList();
    tap({150, 280});
    tap({150, 80});  // a row lies there, clipped away
    // Moves the content up by 150, three rows, so the next tap at the same height meets row 3
    // instead of row 0. The drag began on row 3 but must not count as a tap on it.
    drag({150, 120}, {150, 270}, 10, 0.5f);
    step(1);
    tap({150, 280});
    EXPECT_THAT(tapped, ElementsAre(0, 3));

    list->removeItem(3);
    // After the first removal, index 3 is the row made as number 4, and it leaves without the list
    // being asked. The list has to cope with both ways, so the same point then shows row 5.
    list->item(3)->removeFromParent();
    step();
    tap({150, 280});
    EXPECT_EQ(tapped.back(), 5) << "the gap closes and the view stays where it was";
}

TEST_F(Widgets, AListCoastsAfterAFlickAndSpringsBackFromItsEnds) {
    ListView* list = placeList();
    std::set<ScrollEvent> events;
    const Subscription heard = list->onScroll([&](ScrollEvent event) { events.insert(event); });

    drag({150, 280}, {150, 120});
    // Dragging down at the very top pulls the content past its start, which gives a negative
    // percentage until it springs back to 0.
    EXPECT_LT(list->percent(), 0);
    step(2);
    EXPECT_EQ(list->percent(), 0);
    EXPECT_TRUE(events.contains(ScrollEvent::ReachedTop));

    drag({150, 120}, {150, 280}, 5);
    const float released = list->percent();
    step(3);
    // The content goes on moving after the release, far enough to more than double the scroll, and
    // then comes to rest.
    EXPECT_GT(list->percent(), released * 2);
    EXPECT_FALSE(list->isMoving());

    list->scrollToPercent(100, 0.2f);
    step(0.3f);
    // At the bottom the last row takes the lowest place, from 100 to 150, so this tap meets row
    // 49.
    tap({150, 110});
    EXPECT_THAT(tapped, ElementsAre(49));
    EXPECT_TRUE(events.contains(ScrollEvent::ReachedBottom));
}

TEST_F(Widgets, APageViewTurnsOnASwipeEvenOverAListInsideIt) {
    auto* pages = place<PageView>(scene(), {0, 0, 400, 400});
    ListView* list = placeList();
    pages->addPage(list);
    pages->addPage();
    std::vector<int> turns;
    pages->onPageTurn([&](int page) { turns.push_back(page); });
    step();

    const auto swipe = [](Vec2 from, Vec2 to) {
        drag(from, to, 10, 0.3f);
        step(0.5f);
    };
    // Goes 10 across but 160 up, so the list inside takes it and the page view reports nothing.
    swipe({200, 120}, {190, 280});
    EXPECT_GT(list->percent(), 0);
    swipe({250, 200}, {220, 200});
    swipe({280, 200}, {110, 200});
    swipe({280, 200}, {110, 200});
    // The callback tells the page settled on, even if it is unchanged. A swipe of 30 is too short
    // and stays on 0, one of 170 turns to 1, and the next finds no further page and stays on 1.
    EXPECT_THAT(turns, ElementsAre(0, 1, 1));
    EXPECT_EQ(pages->inner().x(), -400);
    EXPECT_TRUE(tapped.empty());
}

TEST_F(Widgets, ATextFieldTakesTypingOnlyWhileItHasTheKeyboard) {
    auto* field = place<TextField>(scene(), {100, 100, 200, 40});
    field->setMaxLength(4);
    tap({150, 120});
    // The limit counts characters, not bytes: "a女" alone takes 1 + 3 = 4 bytes in UTF-8. Four
    // characters are kept, and the two deletions take away two whole ones.
    director().textInput()->insertText("a女\n神bc");
    director().textInput()->deleteBackward();
    director().textInput()->deleteBackward();
    EXPECT_EQ(field->text(), "a女");

    field->setMode(TextField::Mode::Password);
    NodeInfo info;
    field->describe(info);
    // The description shows one dot for each character, so a password does not leak through it.
    EXPECT_EQ(info.text, "••");

    field->setMode(TextField::Mode::Number);
    field->insertText("x-7");
    // Number mode filters what is typed from now on and leaves the earlier text as it is.
    EXPECT_EQ(field->text(), "a女7");

    field->removeFromParent();
    EXPECT_EQ(director().textInput(), nullptr);
}

TEST_F(Widgets, ABarAndAnAtlasTextDrawTheirShare) {
    writePicture("green.png", 20, Green);
    writePicture("digits.png", 60, 20, [](int x, int) { return x < 20 ? Red : x < 40 ? Green : Blue; });
    auto* bar = place<LoadingBar>(scene(), {100, 100, 200, 20});
    bar->setPicture("green.png");
    bar->setFillsFromRight(true);
    // One of four parts of 200 is 50, filled from the right: the bar covers x from 250 to 300, so
    // 245 is empty and 255 is green.
    bar->setProgress(1, 4);
    // Three cells 10 wide centred on 115 cover x from 100 to 130. Cells count from '0', so "2"
    // shows the third, blue part and "0" the first, red one. The "x" has no cell in the picture
    // but still takes up its width.
    scene().addChild(AtlasText::create("2x0", "digits.png", {10, 10}, '0'))->setPosition({115, 55});
    render();
    EXPECT_THAT(pixel(245, 110), Looks(Color::Black));
    EXPECT_THAT(pixel(255, 110), Looks(Green));
    EXPECT_THAT(pixel(105, 55), Looks(Blue));
    EXPECT_THAT(pixel(115, 55), Looks(Color::Black));
    EXPECT_THAT(pixel(125, 55), Looks(Red));

    // A total of zero gives 0 percent instead of a division by zero.
    bar->setProgress(5, 0);
    EXPECT_EQ(bar->percent(), 0);
}

TEST_F(Widgets, RichTextFlowsWithinItsWidth) {
    const Ref<RichText> rich = RichText::create({200, 100});
    rich->addText("Win a fight to take your rival's ", {});
    rich->addNode(Panel::create({40, 40}));
    rich->addText(" place on the ladder.\nGood luck!", {.size = 16});
    std::string words;
    for (const auto& piece : rich->children()) {
        EXPECT_LE(piece->bounds().right(), 200.5f);
        // Joins the text pieces with a mark after each, so the breaks between them can be
        // compared; the panel in the middle is skipped.
        if (auto* text = dynamic_cast<Text*>(piece.get())) words += text->text() + "|";
    }
    EXPECT_THAT(words, testing::EndsWith("ladder.|Good luck!|"));
    EXPECT_FLOAT_EQ(rich->children().front()->bounds().top(), 100);
    EXPECT_EQ(rich->clone<RichText>()->contentHeight(), rich->contentHeight());
}

TEST_F(Widgets, FarIntoAVeryLongTextTheGlyphsStandWhereTheyWould) {
    // A window just as high as a line, onto the end of the last of two thousand lines, which is three thousand
    // characters long.
    std::string lines, prefix;
    for (int i = 0; i < 2000; ++i) lines += fmt::format("Line {} of the notice\n", i);
    for (int i = 0; prefix.size() < 3000; ++i) prefix += fmt::format("{} 夜色 ", i);
    const std::string tail = "Dawn returns! 女神";
    // Measures how far the tail is pushed to the right, so that the long line can be moved back by
    // just that much.
    const float prefixWidth = Text::create(prefix, 16)->width();

    Bitmap looks[2];
    for (const bool far : {false, true}) {
        scene().removeAllChildren();
        Panel* window = place<Panel>(scene(), {100, 200, 300, 18});
        window->setClipping(true);
        Text* text = window->addChild(Text::create(lines + (far ? prefix : "") + tail, 16));
        text->setAlignment({0, 0});
        text->setAnchor(anchor::BottomLeft);
        // In both rounds the tail begins 10 into the window, that is at x 110, where the
        // comparison below starts.
        text->setPosition({far ? 10 - prefixWidth : 10, 0});
        render();
        looks[far] = frame;
    }
    // Right of where the tail begins, both show the same.
    int lit = 0, unlike = 0;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 110; x < frame.width; ++x) {
            lit += looks[false].at(x, y).r > 128;
            unlike += looks[false].at(x, y).r != looks[true].at(x, y).r;
        }
    }
    // Two blank pictures would also be alike, so some glyphs must really have been drawn.
    EXPECT_GT(lit, 100);
    EXPECT_EQ(unlike, 0);
}

TEST_F(Widgets, AMessageBoxHoldsTouchesBackUntilItIsClosed) {
    placeList();
    showMessageBox("Done", "Note");
    tap({150, 280});
    tap({480, 210});
    // The first tap is held back by the box and the second closes it, so only this third one
    // reaches row 0.
    tap({150, 280});
    EXPECT_THAT(tapped, ElementsAre(0));
}

TEST_F(Widgets, ALayoutIsReadClonedAnimatedAndFilledByAScript) {
    package.write("scenes/card.ExportJson", R"({"type": "Panel", "size": [300, 200], "children": [
        {"type": "CheckBox", "tag": 1, "size": [40, 40], "at": [30, 30]},
        {"type": "ListView", "tag": 2, "size": [100, 100], "at": [100, 0], "gap": 10, "children": [
            {"type": "Label", "tag": 3, "text": "one"}, {"type": "LoadingBar", "tag": 4, "size": [80, 10]}]}],
        "animations": {"Pop": {"tracks": [{"tag": 1, "keys": [{"t": 0, "scale": 0}, {"t": 0.5, "scale": 2}]}]}}})");
    package.write("fill.lua",
                  "function fill(root) ui.setText(ui.find(root, 3), 'two') ui.setPercent(ui.find(root, 4), 30) "
                  "ui.setText(ui.find(root, 99), 'nobody') end");
    Widget* card = scene().addChild(layouts::load("scenes/card.ExportJson"));
    Widget* twin = scene().addChild(card->clone());
    twin->setX(400);

    // The copy stands 400 to the right, so this meets its check box at (30, 30). The original has
    // to stay unchecked: the two share no state.
    tap({430, 30});
    EXPECT_TRUE(twin->get<CheckBox>(1).isChecked());
    EXPECT_FALSE(card->get<CheckBox>(1).isChecked());
    // The list is 100 high; below its top come the label's 24 and the gap of 10, so the second
    // item's top is at 66.
    EXPECT_EQ(twin->get<ListView>(2).item(1)->bounds().top(), 100 - 24 - 10);

    ASSERT_TRUE(scriptEngine().runFile("fill.lua"));
    lua_getglobal(scriptEngine().state(), "fill");
    scriptEngine().pushObject(twin);
    // One argument and no results; the function has to be pushed before its argument. The script
    // also sets a text on tag 99, which does not exist, and that neither stops it nor gets
    // reported.
    ASSERT_TRUE(scriptEngine().call(1, 0));
    EXPECT_EQ(twin->get<Text>(3).text(), "two");
    EXPECT_EQ(twin->get<LoadingBar>(4).percent(), 30);
    EXPECT_EQ(card->get<Text>(3).text(), "one");

    int done = 0;
    layouts::playAnimation("card.ExportJson", "Pop", [&] { ++done; });
    step(0.25f);
    // Halfway through the 0.5 s the scale is halfway from 0 to 2.
    EXPECT_THAT(card->get(1).scale(), IsAt(1, 1));
    step(0.25f);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(missingNames().empty());
}

TEST_F(Widgets, BrokenLayoutsAndScriptsAreReportedAndNothingWaitsForThem) {
    package.write("broken.ExportJson", "[1, 2");
    package.write("broken.lua", "function (");
    const Ref<Widget> root = layouts::load("broken.ExportJson");
    bool done = false;
    layouts::playAnimation("broken.ExportJson", "Pop", [&] { done = true; });
    // The callback runs at once, with no step in between, although the animation does not exist.
    // Code that waits for its end would otherwise hang.
    EXPECT_TRUE(done);
    EXPECT_FALSE(scriptEngine().runFile("broken.lua"));
    // The names come in sorted order, not in that of the failures: the layout failed first, but a
    // capital P sorts before b.
    EXPECT_THAT(missingNames(), ElementsAre("Pop in broken.ExportJson", "broken.ExportJson", "broken.lua"));
}

}  // namespace
}  // namespace eng
