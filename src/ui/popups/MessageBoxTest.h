#pragma once

#include "core/BaseLayer.h"
#include "engine/widgets/Widget.h"

// A question has OK and Cancel; a notice has OK, and a corner button as its cancel.
enum class MessageBoxTestType { Question = 0, Notice = 1 };

// The modal confirm box. A tap on either button closes it.
class MessageBoxTest : public BaseLayer {
public:
    static constexpr int Tag = 15000;
    using Answer = std::function<void()>;

    // The callbacks hear every phase of a touch on their button.
    static void ShowMessage(const std::string& text, eng::Node* parent, MessageBoxTestType type,
                            eng::Widget::TouchCallback ok = {}, eng::Widget::TouchCallback cancel = {});
    // These hear only the tap. The box is the parent's child, so they may capture the parent.
    static void ask(eng::Node* parent, const std::string& text, Answer onOk, Answer onCancel = {});
    static void tell(eng::Node* parent, const std::string& text, Answer onOk = {}, Answer onCancel = {});

    ~MessageBoxTest() override;

protected:
    bool onTouchBegan(const eng::Touch& touch) override;

private:
    void bind(eng::Widget& button, eng::Widget::TouchCallback callback);
};
