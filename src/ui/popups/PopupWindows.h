#pragma once

#include <optional>

#include "core/BaseLayer.h"
#include "engine/widgets/Widget.h"

// How a popup comes and goes.
enum class enum_layer_ani { None = 0, Scale = 1, FromLeft = 2, FromRight = 3 };

// Base of every dialog that comes in over a screen. Calls that arrive while it comes or goes are ignored.
//
//     class SellPopup : public PopupWindows, public PopupWindowsCreator<SellPopup> {
//         void loadSource() override { loadPanel("sell.ExportJson", [this](eng::Widget& button) { ... }); }
//     };
class PopupWindows : public BaseLayer {
public:
    static constexpr float AnimationTime = 0.25f;
    static constexpr int MaskTag = 521;

    ~PopupWindows() override;
    bool init() override;

    void show();
    // Closes it for good.
    void quit();
    // Closes it until the next show().
    void hide();

    // From now on the popup takes every touch, and one that ends outside this part of it closes it.
    void setTouchRect(const eng::Rect& rect) { _touchRect = rect; }
    eng::Rect getTouchRect() const { return _touchRect.value_or(eng::Rect{}); }

protected:
    // Builds the content. The user value is known by then; the popup is not in its parent yet.
    virtual void loadSource() {}
    // Centres the layout and makes it the touch rectangle. Taps on its buttons go to `onButton`.
    eng::Widget& loadPanel(const std::string& layout, eng::Widget::TapCallback onButton = {});
    int userValue() const { return _userValue; }

    void onExit() override;
    bool onTouchBegan(const eng::Touch& touch) override;
    void onTouchEnded(const eng::Touch& touch) override;

private:
    template <class>
    friend class PopupWindowsCreator;

    void setUp(eng::Node& parent, enum_layer_ani kind, int value, bool mask);
    bool slides() const { return _kind == enum_layer_ani::FromLeft || _kind == enum_layer_ani::FromRight; }
    eng::Vec2 offScreen() const { return {_kind == enum_layer_ani::FromLeft ? -width() : width(), 0}; }
    void beginExit();
    void showDelayTimer() { _entering = false; }
    void exitDelayTimer();
    void removeMask();

    int _userValue = 0;
    enum_layer_ani _kind = enum_layer_ani::None;
    bool _masked = false;
    bool _shown = false;
    bool _entering = false;
    bool _exiting = false;
    std::optional<eng::Rect> _touchRect;
    eng::Weak<eng::Node> _mask;
    eng::Widget* _blocker = nullptr;
};

// The way a popup of class T is made. Further arguments go to its constructor.
template <class T>
class PopupWindowsCreator {
public:
    // Builds it on the parent; the caller shows it.
    template <class... Args>
    static T* popupCreate(eng::Node* parent, enum_layer_ani kind, int value, bool mask, Args&&... args) {
        const eng::Ref<T> popup = eng::make<T>(std::forward<Args>(args)...);
        static_cast<PopupWindows&>(*popup).setUp(*parent, kind, value, mask);
        return popup;
    }

    // The usual case: it grows out of the middle of a dimmed screen, at once.
    template <class... Args>
    static T* open(eng::Node* parent, Args&&... args) {
        T* popup = popupCreate(parent, enum_layer_ani::Scale, 0, true, std::forward<Args>(args)...);
        popup->show();
        return popup;
    }
};
