/*
 * Declares the bag screen, which listens to the bag and player services while it is on stage. Its
 * state is the list of stacks for the open tab and an index into it; refill, reload and
 * onBagChanged keep the two in step. The widget pointers stay null until init has built the
 * layout.
 */
#pragma once

#include <map>

#include "base/BaseService.h"
#include "data/servicePack.h"
#include "replies/RequestLayer.h"
#include "ui/widgets/ListViewExpand.h"
#include "ui/widgets/TabButton.h"

// Declared ahead only, which is enough for onUsed to name it as a parameter; its full definition
// is needed where onUsed is defined.
struct ItemUse;

// The bag: weapons, souls and goods in a grid, beside the details of the selected one.
class packLayer : public RequestLayer, public BaseListener {
public:
    static eng::Ref<packLayer> create() { return eng::make<packLayer>(); }
    bool init() override;
    void socketEventHandler(RecvPackage* reply) override;

    // For a bag that lies over another screen: its back button calls this and removes it.
    void setReturn(std::function<void()> onReturn) { _onReturn = std::move(onReturn); }
    void openItemPackage();

protected:
    void onEnter() override;
    void onExit() override;

private:
    static constexpr int NoSelection = -1;

    void loadGameResource();
    void createCardInfo();
    void buttonCallback(eng::Widget& button);
    void listViewCallbak(int index, eng::Widget& cell);

    void selectTab(enum_quorvel_goods type);
    void reload();
    void refill();
    void onBagChanged(const BagChange& change);
    void selectCell(int index);
    GoodsRef selected() const;
    void showCurrencies();

    void updateDetails();
    void slideIn(eng::Widget& panel);
    void hideDetails();

    void useSelected();
    void onUsed(ItemUse use);
    void goBack();

    std::vector<GoodsRef> _items;
    // An index into _items, valid only until the next refill.
    int _selected = NoSelection;
    enum_quorvel_goods _type = enum_quorvel_goods::Weapon;
    // Set by useSelected and read by onUsed when the reply arrives.
    int _levelBeforeUse = 0;
    std::function<void()> _onReturn;

    eng::Widget* _root = nullptr;
    eng::Widget* _blocker = nullptr;
    TabButton* _tabs = nullptr;
    ListViewExpand* _grid = nullptr;
    std::map<enum_quorvel_goods, eng::Widget*> _panels;
    // The panel last put in place. It stays set after hideDetails and is null until the first
    // details appear.
    eng::Widget* _shownPanel = nullptr;
};
