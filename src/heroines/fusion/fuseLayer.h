/*
 * Ties the widget tags of the fusion page to the class that runs it. The class holds the bag, the
 * picked soul and pointers into layouts that are loaded only after a reply, so the pointers start
 * out null.
 */
#pragma once

#include "heroines/fusion/SoulBag.h"
#include "replies/RequestLayer.h"
#include "ui/widgets/ListViewExpand.h"

namespace fuse_tag {
enum {
    SocketIcon = 101,
    // The sockets are numbered from here, 1000 to 1005. The icon inside each gets SocketIcon from
    // the code.
    FirstSocket = 1000,
    ThreeStars = 11952,
    FourStars = 11953,
    FiveStars = 11954,
    Back = 11960,
    Grid = 12112,
    NoSouls = 12113,
    CellIcon = 12288,
    CellCount = 12289,
    CellStars = 12290,
    Rules = 12662,
    Fuse = 119480,
    FreeCount = 119528,
    ResultIcon = 119550,
    CloseResult = 119551,
    ResultText = 119552,
    FreePanel = 119787,
    FirstOption = 119792,
    PickFirstOption = 119793,
    SecondOption = 119800,
    PickSecondOption = 119801,
    FirstCheck = 119837,
    SecondCheck = 119838,
};
}

// Turns six copies of a soul into a new one. It is a page for another screen, which supplies the backdrop and keeps
// the header's strip for its own tabs.
class fuseLayer : public RequestLayer {
public:
    static eng::Ref<fuseLayer> create() { return eng::make<fuseLayer>(); }
    void socketEventHandler(RecvPackage* reply) override;

protected:
    void onEnter() override;
    bool onTouchBegan(const eng::Touch& touch) override;

private:
    static constexpr int NoSoul = -1;

    void build();
    void buttonCallback(int tag);
    void fillCell(int index, eng::Widget& cell);
    void showPanel(eng::Widget& wanted);
    void selectPayType(int option);
    void showFreeCount();
    void refreshGrid();
    // Dereferences _main, so it must not be called before build.
    eng::Node& socket(int index) const { return _main->get(fuse_tag::FirstSocket + index); }
    void emptySockets();

    void pick(int soulId);
    void ShowEffectToFuse();
    void fuse();
    void send(int option);
    void FuseShowEffectMix(int result);
    void finish(int result);

    SoulBag _souls;
    // The soul in the sockets; its six copies have already left _souls.
    int _picked = NoSoul;
    int _freeCount = 0;
    int _option = 0;
    // Set from the sending of a fusion until a failed reply or finish.
    bool _busy = false;

    eng::Widget* _main = nullptr;
    eng::Widget* _bagPanel = nullptr;
    eng::Widget* _rulePanel = nullptr;
    eng::Widget* _resultDialog = nullptr;
    ListViewExpand* _grid = nullptr;
    std::string _freeFormat;
    std::string _resultFormat;
};
