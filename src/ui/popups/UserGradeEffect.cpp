#include "ui/popups/UserGradeEffect.h"

#include "data/ConstantsLoader.h"
#include "data/MajorInfo.h"
#include "data/sheets/PlayerRows.h"
#include "engine/widgets/Layouts.h"
#include "engine/widgets/Text.h"
#include "ui/Layout.h"
#include "ui/effects/effectsMgr.h"

namespace {

namespace tag {
enum {
    Details = 70,
    TeamLevel = 73,
    CardLimit = 79,
    WeaponLimit = 82,
    SkillLimit = 85,
    NewLevel = 89,
    OldLevel = 91,
    Position = 94,
    PositionCaption = 95,
};
}
constexpr const char* Layout = "quorvel_common_6.ExportJson";
constexpr const char* Animation = "Animation0";
constexpr float DetailsDelay = 1.5f;
constexpr float TouchDelay = 2;
constexpr int LeastTeamLevel = 10;

// The formation position that a level opens, or 0.
int positionOpenedAt(int level) {
    switch (level) {
    case 10: return 1;
    case 20: return 4;
    case 25: return 3;
    case 30: return 6;
    default: return 0;
    }
}

bool startsTutorial(int level) { return (level >= 3 && level <= 12) || level == 15; }

}  // namespace

bool UserGradeEffect::init() {
    if (!BaseLayer::init()) return false;
    _layout = &ui::addLayout(*this, Layout);
    effectsMgr::addEffect5(_layout, {320, 370}, true)->setTouchEnabled(false);
    eng::layouts::playAnimation(Layout, Animation);
    after(DetailsDelay, [this] { showDetails(); });
    after(TouchDelay, [this] { _layout->onTap([this](eng::Widget&) { close(); }); });
    return true;
}

void UserGradeEffect::showDetails() {
    const int level = MajorInfo::getInstance()->level;
    eng::Node& details = _layout->get(tag::Details);
    details.setZOrder(10);
    details.setVisible(true);
    details.get<eng::AtlasText>(tag::OldLevel).setNumber(level - 1);
    details.get<eng::AtlasText>(tag::NewLevel).setNumber(level);
    details.get<eng::Text>(tag::TeamLevel).setNumber(std::max(level, LeastTeamLevel));
    if (const auto* limits = ConstantsLoader::lvlimitConf(level)) {
        details.get<eng::Text>(tag::CardLimit).setNumber(limits->cardLevel);
        details.get<eng::Text>(tag::WeaponLimit).setNumber(limits->weaponLevel);
        details.get<eng::Text>(tag::SkillLimit).setNumber(limits->skillLevel);
    }
    const int position = positionOpenedAt(level);
    details.get<eng::AtlasText>(tag::Position).setNumber(position);
    for (const int shown : {tag::Position, tag::PositionCaption}) details.get(shown).setVisible(position != 0);
}

void UserGradeEffect::close() {
    eng::layouts::stopAnimation(Layout, Animation);
    // Only a new hub looks for a tutorial to start.
    startsTutorial(MajorInfo::getInstance()->level) ? routes::showHub() : removeFromParent();
}
