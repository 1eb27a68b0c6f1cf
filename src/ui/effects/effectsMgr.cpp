/*
 * Adds ready-made effects to a node that the caller passes in, most of them built on
 * addParticle(). Moving ones get a list of legs or a CircleAction, and the banner runs a timed
 * sequence on each word. No state is kept here: the effects live as children of that node. Where a
 * float is returned, it is up to the caller to use it.
 */
#include "ui/effects/effectsMgr.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "ui/effects/Chance.h"
#include "ui/effects/CircleAction.h"

namespace act = eng::act;
using eng::Vec2;

namespace {

constexpr int SparkZOrder = 10;
constexpr int TrailZOrder = 500;
constexpr const char* BlueTrail = "particle/genzong_lan.plist";

struct Leg {
    float seconds;
    Vec2 to;
};

// The legs are points measured from `origin`, not from the leg before. The node ends hidden but
// stays in the tree.
void travelAndHide(eng::Node& node, Vec2 origin, const std::vector<Leg>& legs) {
    std::vector<eng::Ref<eng::Action>> steps;
    for (const Leg& leg : legs) steps.emplace_back(act::moveTo(leg.seconds, origin + leg.to));
    steps.push_back(act::hide());
    node.runAction(act::sequence(std::move(steps)));
}

void addTrail(eng::Node* node, Vec2 from, const std::vector<Leg>& legs) {
    eng::Node* trail = effectsMgr::addParticle(node, BlueTrail, from);
    trail->setZOrder(TrailZOrder);
    travelAndHide(*trail, {0, 0}, legs);
}

// The word slams down after its delay, and rises with the others once they all stand.
void slamDown(eng::Node& word, float delay) {
    constexpr float Beat = 0.2f;
    constexpr float RestingScale = 0.75f;
    // The gaps shrink with the words.
    const Vec2 rise((eng::windowCentre().x - word.x()) * (1 - RestingScale), 100);
    word.setScale(0);
    word.setOpacity(50);
    // The second wait makes up for the first, so the words rise together: 0.2 + 0.2 + 0.8 and 0.8
    // + 0.2 + 0.2 both come to 1.2 s. This holds for delays up to 1. The scale of 0 keeps a word
    // out of sight until its turn.
    word.runAction(act::sequence({act::delay(delay), act::scaleTo(0, 1.8f),
                                  act::together({act::fadeIn(Beat), act::scaleTo(Beat, 1)}), act::delay(1 - delay),
                                  act::together({act::scaleTo(Beat, RestingScale), act::moveBy(Beat, rise)})}));
}

void addBannerWords(eng::Node& shade, const std::array<const char*, 4>& pictures, float y) {
    constexpr float Gap = 10;
    constexpr float Stagger = 0.2f;
    // Starts one gap short, as four words have only three gaps between them: words 100 wide give
    // 430.
    float rowWidth = -Gap;
    for (const char* picture : pictures) rowWidth += eng::pictures::get(picture).size().width + Gap;

    float left = (shade.width() - rowWidth) / 2;
    float delay = 0;
    for (const char* picture : pictures) {
        eng::Sprite* word = shade.addChild(eng::Sprite::create(picture));
        word->setPosition({left + word->width() / 2, y});
        left += word->width() + Gap;
        slamDown(*word, delay += Stagger);
    }
}

}  // namespace

eng::ParticleSystem* effectsMgr::addParticle(eng::Node* node, const std::string& plist, Vec2 point,
                                             std::optional<eng::Blend> blend) {
    eng::ParticleSystem* particles = node->addChild(eng::ParticleSystem::create(plist));
    particles->setPosition(point);
    // A system that finishes deletes itself, so callers set up the returned pointer at once and
    // should not keep it.
    particles->setRemovesWhenFinished(true);
    if (blend) particles->setBlend(*blend);
    return particles;
}

eng::Armature* effectsMgr::addArmature(eng::Node* node, const std::string& file, const std::string& name, Vec2 point) {
    eng::Armature* armature = node->addChild(eng::Armature::create(file, name));
    armature->setPosition(point);
    armature->play(0);
    return armature;
}

void effectsMgr::addEffect1(eng::Node* node, Vec2 point) {
    addParticle(node, "particle/qianghua1.plist", point);
    addParticle(node, "particle/qianghua2.plist", point);
}

void effectsMgr::addEffect2(eng::Node* node, Vec2 point) {
    addParticle(node, "particle/zjm_changzhu1.plist", point);
    addParticle(node, "particle/zjm_changzhu2.plist", point);
}

void effectsMgr::addEffect3(eng::Node* node, Vec2 centre, float radius) {
    // The time for a turn grows with the radius: 1.5 s at 45 and 3 s at 90.
    const float period = radius / 45 * 1.5f;
    const auto addComet = [&](const char* head, int framesAhead) {
        for (const char* plist : {head, "particle/genzong_gy1.plist", "particle/genzong_gy2.plist"}) {
            // The radius is added to both coordinates, so at 45 the comet starts at (45, 45) from
            // the centre and circles about 64 away.
            eng::ParticleSystem* trail = addParticle(node, plist, centre + radius);
            trail->setZOrder(SparkZOrder);
            // Particles that live a fifth of a turn leave a tail 72 degrees long.
            trail->setLife(0.2f * period);
            const auto orbit = CircleAction::create(period, centre, 0, 360);
            orbit->setFrame(framesAhead);
            trail->runAction(act::forever(orbit));
        }
    };
    addComet(BlueTrail, 0);
    // The second comet starts `radius` frames ahead. At 60 frames a second a turn takes radius /
    // 30 s, or twice the radius in frames, so it runs opposite the first.
    addComet("particle/genzong_huang.plist", static_cast<int>(radius));
}

float effectsMgr::addEffect4(eng::Node* node, Vec2 point) {
    // The times add up to the 1.5 s returned below, so change both together. The spark is placed
    // at the first point already, which makes the first leg a wait of 0.125 s.
    const std::vector<Leg> zigzag = {{0.125f, {144, 0}},  {0.25f, {0, 48}},  {0.25f, {288, 144}}, {0.25f, {0, 240}},
                                     {0.25f, {288, 336}}, {0.25f, {0, 432}}, {0.125f, {144, 480}}};
    eng::Node* spark = addParticle(node, "particle/kapaijingjie.plist", point + zigzag.front().to);
    spark->setZOrder(SparkZOrder);
    travelAndHide(*spark, point, zigzag);
    return 1.5f;
}

// Only the height of `point` counts, because the words centre themselves across the window. The
// shade is returned so that the caller can remove it.
eng::Panel* effectsMgr::addEffect5(eng::Node* node, Vec2 point, bool won) {
    constexpr std::array NewLevel{"ui_jijie_17.png", "ui_jijie_18.png", "ui_jijie_19.png", "ui_jijie_110.png"};
    constexpr std::array NewRank{"ui_jijie_16.png", "ui_jijie_13.png", "ui_jijie_14.png", "ui_jijie_15.png"};
    eng::Panel* shade = node->addChild(eng::Panel::create(eng::windowSize()));
    shade->setBackgroundColor(eng::Color::Black.withAlpha(190));
    shade->setTouchEnabled(true);

    eng::Sprite* rays = shade->addChild(eng::Sprite::create("ui_win112.png"));
    rays->setPosition({shade->width() / 2, shade->height() + 80});
    rays->runAction(act::forever(act::rotateBy(2, 360)));
    addBannerWords(*shade, won ? NewLevel : NewRank, point.y);
    return shade;
}

void effectsMgr::addEffect6(eng::Node* node, int kind) {
    constexpr float Margin = 50;
    const Vec2 point(randomBetween(Margin, eng::windowSize().width), randomBetween(Margin, eng::windowSize().height));
    const char* plist = kind == 1 ? "particle/shengjiyanhua1.plist" : "particle/shengjiyanhua4.plist";
    addParticle(node, plist, point)->setScale(0.5f);
}

float effectsMgr::addEffect7(eng::Node* node, int kind) {
    if (kind == 1) {
        addTrail(node, {545, 280}, {{0.5f, {395, 280}}});
    } else {
        // Two trails close in from either side, meet at (475, 240) after 0.25 s and climb
        // together. That takes 0.5 s, as does the single trail above, which matches the value
        // returned.
        for (const float x : {395, 550}) addTrail(node, {x, 240}, {{0.25f, {475, 240}}, {0.25f, {475, 285}}});
    }
    return 0.5f;
}

void effectsMgr::addEffect8(eng::Node* node, Vec2 point) {
    addParticle(node, "scenes/quorvel_account/sakura.plist", point, eng::Blend::Normal)->setLife(8);
}

void effectsMgr::addEffect9(eng::Node* node, Vec2 point) {
    addParticle(node, "scenes/quorvel_account/zr_xingxing.plist", point);
}

float effectsMgr::addEffectSky(eng::Node* node) {
    // The same armature twice at one point, the second mirrored, makes a symmetrical pair.
    for (const float side : {1, -1}) {
        addArmature(node, "animated/ani_quorvel/chibang.ExportJson", "chibang", {480, 250})->setScaleX(side);
    }
    return 1;
}
