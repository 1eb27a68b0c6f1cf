#pragma once

#include "engine/scene/Node.h"

namespace eng {

// A node that can be touched and cloned. Widgets are anchored at their middle; panels and views at their corner.
class Widget : public Node {
public:
    using TouchCallback = std::function<void(Widget& sender, TouchPhase phase)>;
    using TapCallback = std::function<void(Widget& sender)>;

    Widget();
    static Ref<Widget> create() { return make<Widget>(); }

    // A widget that takes touches swallows those that begin on it. Buttons, fields and views do from the start.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return _listener != 0; }
    // Hears every phase. A touch that is lifted outside the widget, or that scrolled a view, ends as cancelled.
    void setTouchCallback(TouchCallback callback) { _callback = std::move(callback); }
    // Takes touches, and hears only those that end on the widget.
    void onTap(TapCallback callback);

    // A widget that is not bright is drawn grey, with its children.
    void setBright(bool bright) { _bright = bright; }
    bool isBright() const { return _bright; }
    // Bright and taking touches, or neither.
    void setEnabled(bool enabled);
    // A focused widget keeps its pressed look.
    void setFocused(bool focused) { _focused = focused; }
    bool isFocused() const { return _focused; }
    bool isPressed() const { return _pressed; }

    // A copy with copies of its child widgets, and with the same callbacks.
    template <class T = Widget>
    Ref<T> clone() {
        return dynamic_cast<T*>(cloneTree().get());
    }

    // Tells the views around this widget of a touch that something inside them has claimed, so that they scroll.
    // `sender`, if given, loses its press when one does.
    virtual void relayTouch(TouchPhase phase, const Touch& touch, Widget* sender);
    void cancelPress();

protected:
    Widget(const Widget& other);

    // The widget alone, through its copy constructor.
    virtual Ref<Widget> copy() const { return new Widget(*this); }
    virtual void adoptClone(Ref<Widget> child) { addChild(child); }
    // A touch has ended on the widget; its callback follows.
    virtual void onTapped() {}

    void onExit() override;
    void drawTree(const DrawContext& context, const DrawContext& childContext) override;

private:
    Ref<Widget> cloneTree();
    bool touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchFinished(const Touch& touch, TouchPhase phase);
    void report(TouchPhase phase);

    TouchCallback _callback;
    int _listener = 0;
    bool _bright = true;
    bool _focused = false;
    bool _pressed = false;
    bool _pressCancelled = false;
};

}  // namespace eng
