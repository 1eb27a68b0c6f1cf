/*
 * Builds a modal box from one of two layouts and hands it to the parent, which then owns it. ask()
 * and tell() wrap plain answers into touch callbacks and pass them to ShowMessage(), which binds
 * them to the two buttons. Either button runs its callback first and then removes the box, whether
 * or not a callback was given.
 */
#include "ui/popups/MessageBoxTest.h"

#include "engine/base/Log.h"
#include "engine/widgets/Text.h"
#include "ui/Layout.h"
#include "ui/Palette.h"

namespace {

// High enough to lie over siblings such as a popup, which uses 1.
constexpr int ZOrder = 15000;
constexpr eng::Color Shade = palette::Night.withAlpha(150);

// The layouts number their widgets differently, so the tags travel with the layout's name.
struct Form {
    const char* layout;
    int okTag, cancelTag, textTag;
};
constexpr Form QuestionForm{"quorvel_common_3.ExportJson", 26, 27, 32};
constexpr Form NoticeForm{"quorvel_common_5.ExportJson", 36, 37, 44};

eng::Widget::TouchCallback whenTapped(MessageBoxTest::Answer answer) {
    return [answer = std::move(answer)](eng::Widget&, eng::TouchPhase phase) {
        // Without this test an answer would run on the press and again on each move. An empty
        // answer is skipped, and the button still closes the box.
        if (answer && phase == eng::TouchPhase::Ended) answer();
    };
}

}  // namespace

void MessageBoxTest::ShowMessage(const std::string& text, eng::Node* parent, MessageBoxTestType type,
                                 eng::Widget::TouchCallback ok, eng::Widget::TouchCallback cancel) {
    // Without a parent nothing is shown, and neither callback will ever run.
    if (!parent) return;
    eng::log("begin message box...");
    const Form& form = type == MessageBoxTestType::Notice ? NoticeForm : QuestionForm;
    const auto box = eng::make<MessageBoxTest>();
    box->addChild(eng::ColorLayer::create(Shade));
    eng::Widget& panel = ui::addCentred(*box, form.layout);
    panel.get<eng::Text>(form.textTag).setText(text);
    box->bind(panel.get<eng::Widget>(form.okTag), std::move(ok));
    box->bind(panel.get<eng::Widget>(form.cancelTag), std::move(cancel));
    // Added last, when the text and both buttons are ready. From here the parent keeps the box
    // alive.
    parent->addChild(box, ZOrder, Tag);
}

void MessageBoxTest::ask(eng::Node* parent, const std::string& text, Answer onOk, Answer onCancel) {
    ShowMessage(text, parent, MessageBoxTestType::Question, whenTapped(onOk), whenTapped(onCancel));
}

void MessageBoxTest::tell(eng::Node* parent, const std::string& text, Answer onOk, Answer onCancel) {
    ShowMessage(text, parent, MessageBoxTestType::Notice, whenTapped(onOk), whenTapped(onCancel));
}

MessageBoxTest::~MessageBoxTest() { eng::log("end message box..."); }

void MessageBoxTest::bind(eng::Widget& button, eng::Widget::TouchCallback callback) {
    button.setTouchCallback([this, callback = std::move(callback)](eng::Widget& sender, eng::TouchPhase phase) {
        // The callback comes before the removal, which may destroy the box and this function with
        // it. A cancelled touch reaches the callback too but leaves the box open.
        if (callback) callback(sender, phase);
        if (phase == eng::TouchPhase::Ended) removeFromParent();
    });
}

bool MessageBoxTest::onTouchBegan(const eng::Touch& touch) {
    eng::log("Message box on touch began...");
    // The base class still decides whether the touch is taken.
    return BaseLayer::onTouchBegan(touch);
}
