#pragma once

#include "data/GameRecords.h"
#include "replies/RequestLayer.h"
#include "ui/popups/PopupWindows.h"

// A popup that asks how many, from 1 up to a maximum, and sends one request about a stack of the bag.
class QuantityPopup : public Requesting<PopupWindows> {
protected:
    struct Tags {
        int less, more, count, confirm, close;
    };

    QuantityPopup(GoodsRef item, int maximum) : _item(std::move(item)), _maximum(maximum) {}
    void build(const std::string& layout, const Tags& tags);
    void onTouchEnded(const eng::Touch& touch) override;
    void socketEventHandler(RecvPackage* reply) override;

    virtual void send() = 0;
    // False for a reply that ends early.
    virtual bool takeReply(RecvPackage* reply) = 0;
    virtual void showCount();

    const GoodsRef _item;
    int _count = 0;
    eng::Widget* _panel = nullptr;

private:
    void buttonCallback(int tag);

    const int _maximum;
    Tags _tags{};
    bool _sent = false;  // it stays as it is until the reply, which the bag must not miss
};

// Sells weapons or souls for coins.
class PopupPackSell : public QuantityPopup, public PopupWindowsCreator<PopupPackSell> {
public:
    explicit PopupPackSell(const GoodsRef& item) : QuantityPopup(item, item->count) {}

protected:
    void loadSource() override;
    void send() override;
    bool takeReply(RecvPackage* reply) override;
    void showCount() override;
};

// Combines gems into better ones.
class PopupCompose : public QuantityPopup, public PopupWindowsCreator<PopupCompose> {
public:
    static constexpr int GemsPerResult = 6;

    explicit PopupCompose(const GoodsRef& gems) : QuantityPopup(gems, gems->count / GemsPerResult) {}

protected:
    void loadSource() override;
    void send() override;
    bool takeReply(RecvPackage* reply) override;
};
