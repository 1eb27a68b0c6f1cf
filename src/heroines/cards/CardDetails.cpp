/*
 * Runs the details panel that slides in from the right, with its four tabs. ShowQuorvelInfo builds
 * the panel once, slides it in and draws the tab named by _tab; hiding only parks it outside the
 * window for the next time. The tabs share _tabPanel, which tabPanel creates on demand and
 * closeTabPanel must remove before another tab is drawn.
 */
#include "engine/actions/Actions.h"
#include "engine/widgets/Text.h"
#include "heroines/Rows.h"
#include "heroines/cards/CardTags.h"
#include "heroines/cards/layerQuorvel.h"
#include "ui/widgets/LoadingBarAction.h"
#include "ui/widgets/MyTipsNode.h"
#include "ui/widgets/TabButton.h"

namespace {

namespace tag {
enum { FirstBar = 50, Story = 49 };
}

constexpr std::pair<int, int CardAttributes::*> AttributeTexts[] = {
    {57, &CardAttributes::health},  {56, &CardAttributes::fightValue}, {58, &CardAttributes::attack},
    {59, &CardAttributes::defence}, {60, &CardAttributes::resistance}, {61, &CardAttributes::speed},
};

constexpr float SlideSeconds = 0.25f;
constexpr int FullChartValue = 7;

// With a window 960 wide and a panel 400 wide, the panel is parked at x 1160 and shown at 560.
eng::Vec2 parkedPlace(const eng::Node& panel) { return {eng::windowSize().width + panel.width() / 2, 0}; }

void slide(eng::Node& panel, eng::Vec2 to) {
    // A slide still under way would otherwise go on pulling the panel to its old goal.
    panel.stopAllActions();
    panel.runAction(eng::act::moveTo(SlideSeconds, to));
}

}  // namespace

void layerQuorvel::toggleDetails() {
    // _detailsOpen still has its old value here, so opening hides the right side and closing
    // brings it back.
    _right->setVisible(_detailsOpen);
    if (_detailsOpen) return HideQuorvelInfo();
    closeTabPanel();
    _tab = Tab::Abilities;
    ShowQuorvelInfo();
}

void layerQuorvel::selectTab(Tab tab) {
    closeTabPanel();
    _tab = tab;
    // Skills are not drawn here: the reply goes through apply, whose redrawDetails draws them. The
    // weapon tab is drawn at once, and its gem slots follow with their own reply.
    if (tab == Tab::Skills)
        request(Command::SkillList, card().id);
    else
        ShowQuorvelInfo();
    if (tab == Tab::Weapon && card().weaponOwned) request(Command::GemSockets, card().weaponId);
    if (tab == Tab::Skills || tab == Tab::Weapon) showGuide();
}

void layerQuorvel::ShowQuorvelInfo() {
    using namespace card_button;
    if (!_details) {
        _details = &addLayout(*_root, "scenes/quorvel_soldier/quorvel_soldier_info.ExportJson");
        _details->setPosition(parkedPlace(*_details));
        // The button's index is cast straight to Tab, so this order must match the values of Tab.
        _tabs = TabButton::attach(*_details, {AbilitiesTab, SkillsTab, WeaponTab, BondsTab},
                                  [this](int index) { selectTab(Tab(index)); });
    }
    _detailsOpen = true;
    _tabs->setFocusedForItem(static_cast<int>(_tab));
    slide(*_details, {eng::windowSize().width - _details->width(), 0});
    MyTipsNode::setRedTag(&_details->get(WeaponTab), (card().weaponUnlocked && !card().weaponOwned) || card().redDot);

    switch (_tab) {
    case Tab::Abilities: return ShowQuorvelNL();
    case Tab::Skills: return ShowQuorvelJN();
    case Tab::Weapon: return ShowQuorvelWQ();
    case Tab::Bonds: return ShowQuorvelSK();
    }
}

void layerQuorvel::HideQuorvelInfo() {
    _detailsOpen = false;
    cancelGemList(false);
    slide(*_details, parkedPlace(*_details));
}

void layerQuorvel::redrawDetails() {
    if (_detailsOpen) ShowQuorvelInfo();
}

eng::Widget& layerQuorvel::tabPanel(const std::string& file) {
    // An existing panel is returned whatever file is asked for. That lets a redraw reuse it, and
    // is why a change of tab has to close it first.
    if (!_tabPanel) _tabPanel = &addLayout(*_details, file, card_z::Panel);
    return *_tabPanel;
}

void layerQuorvel::closeTabPanel() {
    cancelGemList(true);
    if (_tabPanel) std::exchange(_tabPanel, nullptr)->removeFromParent();
}

void layerQuorvel::ShowQuorvelNL() {
    eng::Widget& panel = tabPanel("scenes/quorvel_soldier/quorvel_soldier_nl.ExportJson");
    const dic_data_soldier& row = soldierRow(card().id);
    int bar = tag::FirstBar;
    // Bars take the tags from 50 upwards, and the texts begin at 56, so there is room for six. A
    // value of 5 fills 500 / 7 = 71 percent, and 7 fills the bar.
    for (const int value : orBlank(ConstantsLoader::altasConf(row.chartId)).value)
        panel.get(bar++).runAction(LoadingBarAction::create(0.5f, static_cast<float>(value * 100 / FullChartValue)));
    for (const auto& [text, attribute] : AttributeTexts)
        panel.get<eng::Text>(text).setNumber(card().attributes.*attribute);
    panel.get<eng::Text>(tag::Story).setText(row.description);
}
