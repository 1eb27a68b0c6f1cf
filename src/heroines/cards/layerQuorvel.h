#pragma once

#include "base/BaseService.h"
#include "data/serviceQuorvel.h"
#include "engine/widgets/Widget.h"
#include "heroines/cards/CardProtocol.h"
#include "heroines/cards/Gems.h"
#include "replies/RequestLayer.h"

class ListViewExpand;
class TabButton;

// The heroine screen: the cards at the right, the chosen one at the left, and her details in four tabs.
// Each group of its members below is defined in the file that it names.
class layerQuorvel : public RequestLayer, public BaseListener {
public:
    static eng::Ref<layerQuorvel> create() { return eng::make<layerQuorvel>(); }

    void socketEventHandler(RecvPackage* reply) override;
    // True during slides and while an advance is presented.
    bool isInputLocked() const { return _inputLock->isVisible(); }
    // A grander opening for the presentation of a new rank.
    void presentRankWithWings();

protected:
    void onEnter() override;
    void onExit() override;

private:
    enum class Tab { Abilities, Skills, Weapon, Bonds };
    enum class AdvanceKind { Rank, Weapon };

    // layerQuorvel.cpp: the frame and the card list
    void buildFrame();
    eng::Widget& addLayout(eng::Node& parent, const std::string& file, int zOrder = 0);
    void buttonCallback(int tag);
    void returnFromBag();
    void showList();
    void filterBy(enum_quorvel_prof profession);
    void styleCreateCallback(int index, eng::Widget& cell);
    void refreshListItem2Id(int index);
    void styleTouchEventSelector(int index);
    void lockInput(bool locked) { _inputLock->setVisible(locked); }
    void showGuide(std::function<void()> press = {});
    void showCoins();
    bool hasCard() const { return _selected < std::ssize(_cards); }
    game_data_quorvel& card() const { return *_cards[_selected]; }

    // CardReplies.cpp
    void onCardReply(int command, RecvPackage* reply);
    // Gives the change of her fight value.
    int apply(const CardUpdate& update);
    void showFightValueChange(int change, eng::Vec2 start);
    void onSynthesis(const CardUpdate& update);
    void onRankAdvance(const CardUpdate& update);

    // CardSummary.cpp
    void HideLeft();
    void ShowLeft();
    void refreshQuorvelInfo();
    void showPortrait();
    void showFragments();
    void btnHowToGetCallback(int itemId);

    // CardDetails.cpp
    void toggleDetails();
    void selectTab(Tab tab);
    void ShowQuorvelInfo();
    void HideQuorvelInfo();
    void redrawDetails();
    // The current tab's panel, made if another one or none is there.
    eng::Widget& tabPanel(const std::string& file);
    void closeTabPanel();
    void ShowQuorvelNL();

    // SkillsTab.cpp
    void ShowQuorvelJN();
    void btnSkillGradeCallback(size_t index);
    void onSkillUpgrade(const CardUpdate& update);

    // WeaponTab.cpp
    void ShowQuorvelWQ();
    void ShowEuipWeapon();
    void ShowAdvWeapon(const info_weapon_adv& materials);
    eng::Widget& openWeaponPopup(const std::string& file);
    void closeWeaponPopup();
    void onWeaponLevelUp(const CardUpdate& update);
    void onWeaponAdvance(const CardUpdate& update);
    void onWeaponEquip(const CardUpdate& update);

    // GemPanels.cpp
    void createGemSlot();
    void fillGemSlot(int index, eng::Widget& cell);
    void gemSlotTouchEventSelector(int index);
    void createGemList();
    void fillGemCell(int index, eng::Widget& cell);
    void cancelGemList(bool withSlots);
    void onGemSlots(const GemSlots& slots);
    void onGems(std::vector<info_gem_inlist> gems);
    void onGemMoved(const CardUpdate& update, bool inlaid);

    // BondsTab.cpp
    void ShowQuorvelSK();
    void showBondCards(int listTag, int columns, const serviceQuorvel::Cards& cards);

    // AdvancePresentation.cpp
    void presentAdvance(AdvanceKind kind);
    void bombStartTimer();
    void adv1Timer();
    void adv2Timer();
    void adv3Timer();
    void advEffectEventSelector();

    eng::Widget* _root = nullptr;
    eng::Widget* _left = nullptr;
    eng::Widget* _right = nullptr;
    eng::Widget* _inputLock = nullptr;
    ListViewExpand* _grid = nullptr;
    serviceQuorvel::Cards _cards;
    int _selected = 0;

    eng::Widget* _details = nullptr;
    TabButton* _tabs = nullptr;
    eng::Widget* _tabPanel = nullptr;
    bool _detailsOpen = false;
    Tab _tab = Tab::Abilities;
    size_t _skillIndex = 0;

    eng::Widget* _weaponPopup = nullptr;
    info_weapon_adv _materials;

    ListViewExpand* _slotGrid = nullptr;
    eng::Widget* _gemList = nullptr;
    ListViewExpand* _gemGrid = nullptr;
    GemSlots _slots;
    GemCase _gems;
    int _movingGemId = 0;  // the one being set or removed

    eng::Widget* _advanceOverlay = nullptr;
    AdvanceKind _advanceKind = AdvanceKind::Rank;
    CardAttributes _oldStats;
    std::vector<game_data_quorvel_weapon> _oldWeaponLines;
};
