/*
 * Shows a tappable soul with particles, a flame, a hint and a countdown, and reports how it ended.
 * The art is loaded once by Art::load and passed to each soul. A one-second timer and two touch
 * listeners both lead to vanish, which takes the node off the stage and tells the owner whether it
 * was tapped.
 */
#include "battle/stage/DropSoul.h"

#include "data/ConstantsLoader.h"
#include "data/sheets/SystemRows.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/services/Audio.h"
#include "ui/Sounds.h"

using namespace eng;

namespace {

constexpr Size TouchBox{64, 64};

}  // namespace

DropSoul::Art DropSoul::Art::load() {
    pictures::addSheet("scenes/quorvel_guide/quorvel_guide0.plist", "scenes/quorvel_guide/quorvel_guide0.png");
    if (const dic_data_sound* row = ConstantsLoader::soundConf(sound::SoulDrops)) audio::preloadEffect(row->path);

    Art art{{}, pictures::get("ui_lh.png"), pictures::get("ui_newyd_12.png"), {}, {}};
    for (const char* file : {"particle/linghun.plist", "particle/linghun2.plist"}) {
        const std::optional<ParticleSpec> spec = ParticleSpec::load(file);
        // A particle file that fails to load is left out together with its picture, and the soul
        // appears without that effect.
        if (!spec) continue;
        art.particles.push_back(*spec);
        art.held.push_back(pictures::get(spec->picture));
    }
    // The order matters: digits are shown from the back of the list, so the last picture comes
    // first.
    for (const char* digit : {"ui_zd1110.png", "ui_zd1111.png", "ui_zd1112.png"}) {
        art.countdown.push_back(pictures::get(std::string("scenes/quorvel_control/") + digit));
    }
    return art;
}

DropSoul::DropSoul(const Art& art, std::function<void(bool)> onGone)
    : _digits(art.countdown), _onGone(std::move(onGone)) {
    sound::play(sound::SoulDrops);
    for (const ParticleSpec& spec : art.particles) addChild(make<ParticleSystem>(spec));
    addChild(make<Sprite>(art.flame));
    addChild(make<Sprite>(art.hint))->setY(50);
    // Needs at least one countdown picture, as the last one is read without a check.
    _countdown = addChild(make<Sprite>(_digits.back()));
    _countdown->setY(100);

    // The 3 is up from the start, 2 follows after one second and 1 after two; at three seconds the
    // soul is lost.
    schedule("GetParticleTime", 1, [this](float) { GetParticleTime(); });
    // The box is worked out anew for each touch, so it follows the soul if its parent moves.
    const auto isOnSoul = [this](const Touch& touch) {
        return Rect::around(worldPosition(), TouchBox).contains(touch.location);
    };
    const auto endsOnSoul = [this, isOnSoul](const Touch& touch) {
        if (isOnSoul(touch)) vanish(true);
    };
    // A touch that ends on the soul takes it, wherever it began. One that begins elsewhere also reaches the stage's
    // backdrop; one that begins on the soul is the soul's alone. The listener added last is asked first.
    TouchListener elsewhere;
    elsewhere.began = [](const Touch&) { return true; };
    elsewhere.ended = endsOnSoul;
    elsewhere.swallows = false;
    addTouchListener(std::move(elsewhere));
    TouchListener onSoul;
    onSoul.began = isOnSoul;
    onSoul.ended = endsOnSoul;
    addTouchListener(std::move(onSoul));
}

void DropSoul::GetParticleTime() {
    // Drops the digit on display, which leaves the next one at the back.
    _digits.pop_back();
    _digits.empty() ? vanish(false) : _countdown->setPicture(_digits.back());
}

void DropSoul::vanish(bool tapped) {
    removeFromParent();
    _onGone(tapped);
}
